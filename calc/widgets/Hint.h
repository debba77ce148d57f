#pragma once

#include <QString>

class QWidget;

namespace zef {

// How a control's hint is shown when the pointer comes to rest on it.
enum class HintStyle {
    Balloon,  // source data panel: after 1000 ms, for 6000 ms
    Plain,    // every other control: after 500 ms, for 5000 ms
};

// Gives `widget` the hint `text`, shown with the delays of `style`. The text is also the widget's
// tool tip property, so that it can be read back; the program's own timing replaces Qt's.
void AttachHint(QWidget* widget, const QString& text, HintStyle style);

}  // namespace zef
