#pragma once

#include <windows.h>

namespace zef::win32 {

// The window's fonts, made for the screen's DPI: "MS Sans Serif" 8 pt for every control, bold for
// the counts and the menu bar (whose bold "MS Sans Serif" shows at its smallest size, 8 pt), and
// "Palatino Linotype" 10 pt for the site button, each with a fallback where the face is not
// installed; and the font of the help windows' multi-line text.
class WindowFonts {
public:
    explicit WindowFonts(int dpi);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    HFONT Normal() const { return normal_; }
    HFONT Bold() const { return bold_; }
    HFONT Site() const { return site_; }
    // The help windows' text: "MS Sans Serif" 8 pt as every control on Windows. Under Wine, whose
    // text layout crashes on some fonts' mark positioning in a multi-line edit box (Liberation
    // Sans 2, which the font mapper takes for "MS Sans Serif" where LibreOffice is installed, with
    // a lowercase "ж" starting a line), a face measured to lay out the help texts safely.
    HFONT MultiLineText() const { return multiLineText_; }

private:
    HFONT normal_;
    HFONT bold_;
    HFONT site_;
    HFONT multiLineText_;
};

}  // namespace zef::win32
