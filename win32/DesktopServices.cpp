#include "win32/DesktopServices.h"

#include <shellapi.h>

#include <string>

#include "win32/Wide.h"

namespace zef::win32 {

void MessageBoxService::ShowMessage(std::string_view caption, std::string_view text)
{
    MessageBoxW(owner_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK);
}

void ShellOpenService::Open(std::string_view target)
{
    ShellExecuteW(nullptr, L"open", Wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace zef::win32
