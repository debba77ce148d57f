#pragma once

#include <QColor>

namespace zef::palette {

// The colours of the program: its panels, fields and the controls it draws itself.
inline const QColor kWhite(255, 255, 255);
inline const QColor kLightBlue(166, 202, 240);
inline const QColor kLightCream(255, 251, 240);
inline const QColor kLightGreen(192, 220, 192);
inline const QColor kNavy(0, 0, 128);
inline const QColor kDarkBlue(16, 52, 90);  // light blue less 150 in each channel
// The classic system colour for inactive caption text, the far end of a highlighted menu item's
// gradient.
inline const QColor kInactiveCaptionText(212, 208, 200);

}  // namespace zef::palette
