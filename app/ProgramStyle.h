#pragma once

class QApplication;

namespace zef {

// The program-wide look: "MS Sans Serif" 8 pt for every window, "Tahoma" 8 pt for hints and
// "Palatino Linotype" for the site button, each with metric-compatible installed fonts in its
// place where the font itself is missing (Liberation Sans or PT Sans, P052); and the icon.
void ApplyProgramStyle(QApplication& application);

}  // namespace zef
