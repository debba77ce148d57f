/*
 * Captures the screen area under a window through GDI and writes it as an uncompressed PNG file.
 * SaveScreenshot copies the window rectangle from the screen into a memory bitmap and reads it
 * back as bottom-up 24-bit rows. It then reorders them into top-down RGB scanlines, each led by a
 * filter byte. StoredZlib wraps the scanlines into the IDAT chunk, which sits between IHDR and
 * IEND. Chunk frames each part with a big-endian length and a CRC from Crc32.
 */
#include "tests/win32/Screenshot.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace zef::test {
namespace {

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    // Most significant byte first, as PNG and zlib need: 0x0000010A gives 00 00 01 0A.
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
}

std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string Chunk(std::string_view type, std::string_view data)
{
    std::string chunk;
    AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length.
    const std::string body = std::string(type) + std::string(data);
    chunk += body;
    AppendBigEndian(chunk, Crc32(body));
    return chunk;
}

// The bytes as a zlib stream of stored (uncompressed) deflate blocks: a screenshot for a person
// to look at needs no compression.
std::string StoredZlib(std::string_view bytes)
{
    std::string out("\x78\x01", 2);
    // Adler-32 sums over the uncompressed bytes; the trailer stores b above a.
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0;;) {
        // A stored block holds at most 65535 bytes, so 200000 bytes make four blocks: three of
        // 65535 and one of 3395.
        const std::size_t size = std::min<std::size_t>(bytes.size() - at, 65535);
        const bool last = at + size == bytes.size();
        // Bit 0 marks the final block; the zero type bits mean a stored block.
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(size & 0xff);
        out += static_cast<char>(size >> 8);
        // The length goes little-endian, followed by its ones' complement.
        out += static_cast<char>(~size & 0xff);
        out += static_cast<char>((~size >> 8) & 0xff);
        out.append(bytes.substr(at, size));
        at += size;
        if (last)
            break;
    }
    AppendBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

void SaveScreenshot(HWND window, const std::string& name)
{
    RECT area{};
    GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    SelectObject(copy, old);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height asks for bottom-up rows, which the loop below reverses.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // DIB rows are padded to four bytes: width 5 gives 15 bytes, rounded up to 16.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<std::size_t>(stride * height));
    GetDIBits(copy, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);

    // Rows top to bottom, each a filter byte (none) and RGB pixels.
    std::string raw;
    for (int y = height - 1; y >= 0; --y) {
        raw += '\0';
        const char* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        for (int x = 0; x < width; ++x) {
            // DIB pixels are stored blue, green, red, and PNG wants red first.
            raw += row[3 * x + 2];
            raw += row[3 * x + 1];
            raw += row[3 * x];
        }
    }
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    std::filesystem::create_directories(ZEF_SCREENSHOT_DIR);
    std::ofstream out(std::filesystem::path(ZEF_SCREENSHOT_DIR) / (name + ".png"), std::ios::binary);
    out << std::string("\x89PNG\r\n\x1a\n", 8) << Chunk("IHDR", header) << Chunk("IDAT", StoredZlib(raw))
        << Chunk("IEND", "");
}

}  // namespace zef::test
