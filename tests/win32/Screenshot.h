#pragma once

#include <windows.h>

#include <string>

namespace zef::test {

// The window as it is on the screen, saved as <ZEF_SCREENSHOT_DIR>/<name>.png.
void SaveScreenshot(HWND window, const std::string& name);

}  // namespace zef::test
