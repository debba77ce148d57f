/*
 * Reads and writes CSV text for the batch. CsvSeparator picks the separator from the header,
 * LineReader cuts the text into rows, SplitCsvLine splits a row into cells, and AppendCsvCell
 * quotes a cell for output. LineReader and SplitCsvLine must agree that a quote opens a cell only
 * at its start, after blanks.
 */
#include "cli/CsvFormat.h"

#include <algorithm>

namespace zef::cli {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

char CsvSeparator(std::string_view headerLine) { return headerLine.find(';') != std::string_view::npos ? ';' : ','; }

// Reuses the strings already in `cells` and trims the surplus at the end. "a;;b" gives three
// cells, "a;" gives "a" and "", and an empty line gives one empty cell.
void SplitCsvLine(std::string_view line, char separator, std::vector<std::string>& cells)
{
    std::size_t used = 0;
    std::size_t at = 0;
    while (true) {
        if (used == cells.size())
            cells.emplace_back();
        std::string& cell = cells[used++];
        cell.clear();
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        // Inside quotes, blanks and separators are kept. Text after the closing quote up to the
        // separator is dropped: "x"y,z gives the cells x and z.
        if (at < line.size() && line[at] == '"') {
            for (++at; at < line.size(); ++at) {
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        cell += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                cell += line[at];
            }
            while (at < line.size() && line[at] != separator)
                ++at;
        } else {
            const std::size_t start = at;
            while (at < line.size() && line[at] != separator)
                ++at;
            std::size_t end = at;
            // Only an unquoted cell loses its trailing blanks.
            while (end > start && IsBlank(line[end - 1]))
                --end;
            cell.assign(line.substr(start, end - start));
        }
        if (at >= line.size())
            break;
        ++at;  // the separator
    }
    cells.resize(used);
}

void AppendCsvCell(std::string& line, std::string_view cell, char separator)
{
    const bool plain = std::none_of(
        cell.begin(), cell.end(), [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; });
    if (plain) {
        line += cell;
        return;
    }
    line += '"';
    for (char c : cell) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

LineReader::LineReader(std::string_view text) : text_(text) {}

bool LineReader::Next(std::string_view& line)
{
    if (at_ >= text_.size())
        return false;
    // `nextNumber_` counts every LF, including those inside quoted cells, so the row after a
    // two-line cell is numbered two higher.
    number_ = nextNumber_;
    // A line break inside a quoted cell belongs to the cell: a quote opens a cell only at its
    // start (after a separator and blanks), as SplitCsvLine reads it.
    bool quoted = false;
    bool cellStart = true;
    std::size_t end = at_;
    for (; end < text_.size(); ++end) {
        const char c = text_[end];
        if (c == '\n') {
            ++nextNumber_;
            if (!quoted)
                break;
        } else if (quoted) {
            if (c == '"') {
                if (end + 1 < text_.size() && text_[end + 1] == '"')
                    ++end;
                else
                    quoted = false;
            }
        } else if (c == '"' && cellStart) {
            quoted = true;
            cellStart = false;
        } else if (IsSeparator(c)) {
            cellStart = true;
        } else if (!IsBlank(c)) {
            cellStart = false;
        }
    }
    line = text_.substr(at_, end - at_);
    // Only the CR ending the row is removed; a CR inside a quoted cell stays in the row.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // Steps past the LF. A last row without one sets `at_` beyond the text, and the next call
    // returns false.
    at_ = end + 1;
    return true;
}

// Before SetSeparator, both ';' and ',' reset the cell start, so a quoted header cell is tracked
// whichever separator the header uses.
bool LineReader::IsSeparator(char c) const { return separator_ ? c == separator_ : c == ';' || c == ','; }

}  // namespace zef::cli
