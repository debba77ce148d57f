#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "calc/core/NumberFieldText.h"
#include "session/Calculator.h"

namespace zef::win32 {

// The room volume window: width, length, height and the equipment's volume, each a number field
// starting at "0"; its button computes the volume through the calculator, which takes it into the
// room volume field, and shows it. A tool window owned by the main window, not modal; its close
// button or Escape hides it.
class RoomVolumeWindow {
public:
    RoomVolumeWindow(Calculator& calculator, std::function<void()> volumeTaken);
    ~RoomVolumeWindow();
    RoomVolumeWindow(const RoomVolumeWindow&) = delete;
    RoomVolumeWindow& operator=(const RoomVolumeWindow&) = delete;

    // Made on the first call with `font`; shown with the focus in its first field.
    void Show(HWND owner, HFONT font, int dpi);
    // The dialog keys of the window (Tab, Escape); returns whether `message` was one.
    bool TakeDialogKeys(MSG& message);

    HWND Handle() const { return window_; }
    HWND Field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    HWND CalculateButton() const { return button_; }
    HWND Result() const { return result_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND Add(const wchar_t* windowClass, const std::wstring& text, DWORD style, int left, int top, int width,
             int height);
    void OnFieldChanged(std::size_t index);
    void Calculate();

    Calculator& calculator_;
    std::function<void()> volumeTaken_;
    std::array<NumberFieldText, 4> texts_;
    std::array<HWND, 4> fields_{};
    HWND window_ = nullptr;
    HWND button_ = nullptr;
    HWND result_ = nullptr;
    HFONT font_ = nullptr;
    int dpi_ = 96;
    bool showing_ = false;
    HBRUSH white_;
    HBRUSH lightGreen_;
    HBRUSH lightBlue_;
};

}  // namespace zef::win32
