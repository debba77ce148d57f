#include "win32/DesktopServices.h"

#include <shellapi.h>

#include <string>

#include "win32/SystemLibrary.h"
#include "win32/Wide.h"

namespace zef::win32 {

void MessageBoxService::ShowMessage(std::string_view caption, std::string_view text)
{
    MessageBoxW(owner_, Wide(text).c_str(), Wide(caption).c_str(), MB_OK);
}

bool ShellOpenService::Open(std::string_view target)
{
    static const auto shellExecute = SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (shellExecute == nullptr)
        return false;
    // ShellExecute's result is an error code when it is 32 or less, for compatibility a handle.
    const HINSTANCE result = shellExecute(nullptr, L"open", Wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace zef::win32
