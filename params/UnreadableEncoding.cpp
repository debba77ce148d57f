#include "params/UnreadableEncoding.h"

#include <algorithm>

#include "encoding/Utf8.h"

namespace zef {
namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

bool IsTextControl(unsigned char byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r' || byte == '\v' || byte == '\f' || byte == 0x1A;
}

// NUL bytes at every other place only, and enough of them to be the high bytes of ASCII
// characters (a text of Cyrillic letters alone has none).
bool LooksLikeUtf16(std::string_view bytes)
{
    std::size_t nuls[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++nuls[i % 2];
    const std::size_t most = std::max(nuls[0], nuls[1]);
    return std::min(nuls[0], nuls[1]) == 0 && most >= 2 && most * 16 >= bytes.size();
}

bool IsBrokenUtf8(std::string_view bytes)
{
    std::size_t sequences = 0;  // well-formed, of more than one byte
    std::size_t stray = 0;      // bytes that are no part of one
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = ReadUtf8(bytes, at, codePoint);
        if (length == 0) {
            ++stray;
            ++at;
            continue;
        }
        sequences += length > 1 ? 1 : 0;
        at += length;
    }
    return stray > 0 && sequences * 4 >= stray;
}

}  // namespace

std::optional<UnreadableEncoding> UnreadableEncodingOf(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LeMark))
        return std::nullopt;
    if (LooksLikeUtf16(bytes))
        return UnreadableEncoding::Utf16WithoutMark;
    const bool binary = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && !IsTextControl(byte)) || byte == 0x7F;
    });
    if (binary)
        return UnreadableEncoding::Binary;
    if (IsBrokenUtf8(bytes))
        return UnreadableEncoding::BrokenUtf8;
    return std::nullopt;
}

}  // namespace zef
