#include "win32/WindowFonts.h"

#include <string>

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

// The first installed face of the program's sans serif and its stand-ins.
const wchar_t* SansSerifFace()
{
    for (const wchar_t* face : {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma"}) {
        if (FaceInstalled(face))
            return face;
    }
    return L"MS Shell Dlg 2";
}

HFONT MakeFont(const wchar_t* face, int points, int weight, int dpi)
{
    return CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
}

}  // namespace

WindowFonts::WindowFonts(int dpi)
{
    const wchar_t* face = SansSerifFace();
    normal_ = MakeFont(face, 8, FW_NORMAL, dpi);
    bold_ = MakeFont(face, 8, FW_BOLD, dpi);
}

WindowFonts::~WindowFonts()
{
    DeleteObject(normal_);
    DeleteObject(bold_);
}

}  // namespace zef::win32
