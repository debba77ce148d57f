#include "cli/StandardErrorMessages.h"

#include <cstdio>

#include "cli/CliTexts.h"
#include "cli/ErrorLine.h"

namespace zef::cli {

void StandardErrorMessages::ShowMessage(std::string_view caption, std::string_view text)
{
    std::string line(caption);
    line += ": ";
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        line += text[at] == '\r' || text[at] == '\n' ? ' ' : text[at];
    }
    Report(line);
}

void StandardErrorMessages::Report(std::string_view text) const
{
    std::string line(place_.empty() ? std::string() : place_ + ": ");
    line += text;
    // A file name or value that came in unquoted still never breaks the line or reaches the
    // terminal as a control sequence.
    line = std::string(Text(CliText::LinePrefix)) + Printable(line) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace zef::cli
