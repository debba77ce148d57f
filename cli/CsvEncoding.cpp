#include "cli/CsvEncoding.h"

#include "encoding/Cp1251.h"
#include "encoding/Utf8.h"

namespace zef::cli {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

CsvText DecodeCsv(std::string_view bytes)
{
    if (!IsWellFormedUtf8(bytes))
        return {DecodeCp1251(bytes), CsvEncoding::Cp1251, false};
    const bool mark = bytes.starts_with(kUtf8Mark);
    if (mark)
        bytes.remove_prefix(kUtf8Mark.size());
    return {std::string(bytes), CsvEncoding::Utf8, mark};
}

}  // namespace zef::cli
