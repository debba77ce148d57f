#pragma once

class QWidget;

namespace zef {

// Escape closes `window` (a help window, the room volume window) wherever its focus is, as the
// close button of its caption does.
void CloseOnEscape(QWidget& window);

}  // namespace zef
