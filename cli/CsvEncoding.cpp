/*
 * Picks a CSV file's encoding: well-formed UTF-8 is passed through in place, with its byte order
 * mark removed and noted; anything else is decoded from Windows-1251 into `decoded`.
 */
#include "cli/CsvEncoding.h"

#include "encoding/Cp1251.h"
#include "encoding/Utf8.h"

namespace zef::cli {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

CsvText DecodeCsv(std::string_view bytes, std::string& decoded)
{
    if (!IsWellFormedUtf8(bytes)) {
        decoded = DecodeCp1251(bytes);
        return {decoded, CsvEncoding::Cp1251, false};
    }
    const bool mark = bytes.starts_with(kUtf8Mark);
    if (mark)
        bytes.remove_prefix(kUtf8Mark.size());
    return {bytes, CsvEncoding::Utf8, mark};
}

}  // namespace zef::cli
