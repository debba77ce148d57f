#pragma once

#include <windows.h>

namespace zef::win32 {

// A help window: one of the built-in texts ("Str1" the licence agreement, "Str2" about the
// program) in a read-only edit box, light cream with navy text, owned by the main window and not
// modal. Closing it (its close button or Escape) hides it; the menu item shows it again.
class HelpWindow {
public:
    HelpWindow(const char* builtInText, int width, int height, bool verticalScroll);
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Made on the first call, with `font` for its text; shown and brought to the front.
    void Show(HWND owner, HFONT font, int dpi);
    HWND Handle() const { return window_; }
    HWND TextBox() const { return text_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TextProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

    const char* builtInText_;
    int width_;
    int height_;
    bool verticalScroll_;
    HWND window_ = nullptr;
    HWND text_ = nullptr;
    HBRUSH cream_;
};

}  // namespace zef::win32
