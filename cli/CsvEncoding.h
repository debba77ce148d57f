#pragma once

#include <string>
#include <string_view>

namespace zef::cli {

// The encoding of a CSV file of rooms: UTF-8, or Windows-1251, which a spreadsheet on a Russian
// Windows saves. The rows are read and written back in the file's own encoding.
enum class CsvEncoding { Utf8, Cp1251 };

struct CsvText {
    std::string_view text;  // UTF-8, without the byte order mark: the file's own bytes or `decoded`
    CsvEncoding encoding = CsvEncoding::Utf8;
    bool utf8Mark = false;  // the file began with a UTF-8 byte order mark
};

// A file that is well-formed UTF-8 (a byte order mark at its start or not) is read as UTF-8,
// any other as Windows-1251, in which every byte is a character: no byte of the file is lost or
// passed on as an invalid one. A UTF-8 file is read in place; the UTF-8 text of a Windows-1251
// file is written to `decoded`, which must outlive the result.
CsvText DecodeCsv(std::string_view bytes, std::string& decoded);

}  // namespace zef::cli
