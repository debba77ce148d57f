#include "report/core/ReportFile.h"

#include "encoding/Cp1251.h"
#include "files/AtomicFile.h"

namespace zef {

std::filesystem::path ReportFilePath(const std::filesystem::path& directory)
{
    return directory / std::u8string(kReportFileName.begin(), kReportFileName.end());
}

bool WriteReportFile(const std::filesystem::path& file, std::string_view documentText, std::error_code* error)
{
    std::string bytes = EncodeCp1251(documentText);
    bytes += "\r\n";
    return WriteFileAtomically(file, bytes, error);
}

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace zef
