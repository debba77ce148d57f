#include "win32/WindowFonts.h"

#include <cwchar>
#include <initializer_list>

namespace zef::win32 {
namespace {

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FaceInstalled(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The first installed face of `faces`, else `otherwise`.
const wchar_t* FirstInstalled(std::initializer_list<const wchar_t*> faces, const wchar_t* otherwise)
{
    for (const wchar_t* face : faces) {
        if (FaceInstalled(face))
            return face;
    }
    return otherwise;
}

// True under Wine, whose ntdll names its version; Windows' own ntdll has no such function.
bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

HFONT MakeFont(const wchar_t* face, int points, int weight, int dpi, BYTE family = FF_SWISS)
{
    return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | family, face);
}

}  // namespace

WindowFonts::WindowFonts(int dpi)
{
    const wchar_t* face = FirstInstalled({L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma"}, L"MS Shell Dlg 2");
    normal_ = MakeFont(face, 8, FW_NORMAL, dpi);
    // Under Wine: PT Sans (which the project's packages install, a stand-in for "MS Sans Serif"),
    // else DejaVu Sans (on nearly every Linux desktop); neither has the mark positioning that
    // crashes Wine's edit box.
    multiLineText_ = RunningUnderWine()
                         ? MakeFont(FirstInstalled({L"PT Sans", L"DejaVu Sans"}, face), 8, FW_NORMAL, dpi)
                         : MakeFont(face, 8, FW_NORMAL, dpi);
    bold_ = MakeFont(face, 8, FW_BOLD, dpi);
    // Palatino's metric-compatible stand-ins, else the font mapper's serif.
    site_ = MakeFont(FirstInstalled({L"Palatino Linotype", L"Book Antiqua", L"P052"}, L"Times New Roman"), 10,
                     FW_NORMAL, dpi, FF_ROMAN);
}

WindowFonts::~WindowFonts()
{
    DeleteObject(normal_);
    DeleteObject(bold_);
    DeleteObject(site_);
    DeleteObject(multiLineText_);
}

}  // namespace zef::win32
