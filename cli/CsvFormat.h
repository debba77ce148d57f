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

// Reads a text line by line: LF or CR LF ends a line.
class LineReader {
public:
    explicit LineReader(std::string_view text);

    // The next line without its end, and its number from 1; false at the end of the text.
    bool Next(std::string_view& line);
    std::size_t Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t number_ = 0;
};

}  // namespace zef::cli
