#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zef::cli {

// The separator of a CSV file, judged by its header line: a semicolon when the line holds one,
// otherwise a comma.
char CsvSeparator(std::string_view headerLine);

// The cells of one line: split at `separator`, blanks around each cell removed; a cell in double
// quotes may hold the separator, and "" stands for a quote inside it.
void SplitCsvLine(std::string_view line, char separator, std::vector<std::string>& cells);

// Appends `cell` to a line being written, in double quotes when it holds the separator, a quote
// or a line break.
void AppendCsvCell(std::string& line, std::string_view cell, char separator);

// Reads a CSV text row by row: LF or CR LF ends a row, except inside a cell in double quotes,
// which may hold line breaks (as a spreadsheet writes a cell of several lines).
class LineReader {
public:
    explicit LineReader(std::string_view text);

    // The separator of the cells, once the header has told it; until then a semicolon and a
    // comma both end a cell.
    void SetSeparator(char separator) { separator_ = separator; }

    // The next row without its end, and the number of its first line, from 1; false at the end
    // of the text.
    bool Next(std::string_view& line);
    std::size_t Number() const { return number_; }

private:
    bool IsSeparator(char c) const;

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
    std::size_t nextNumber_ = 1;
    char separator_ = 0;
};

}  // namespace zef::cli
