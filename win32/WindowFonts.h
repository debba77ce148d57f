#pragma once

#include <windows.h>

namespace zef::win32 {

// The window's fonts, made for the screen's DPI: "MS Sans Serif" 8 pt for every control, bold for
// the counts and the menu bar (whose bold "MS Sans Serif" shows at its smallest size, 8 pt), and
// "Palatino Linotype" 10 pt for the site button, each with a fallback where the face is not
// installed.
class WindowFonts {
public:
    explicit WindowFonts(int dpi);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    HFONT Normal() const { return normal_; }
    HFONT Bold() const { return bold_; }
    HFONT Site() const { return site_; }

private:
    HFONT normal_;
    HFONT bold_;
    HFONT site_;
};

}  // namespace zef::win32
