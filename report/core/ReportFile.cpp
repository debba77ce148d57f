#include "report/core/ReportFile.h"

#include <system_error>

#include "files/AtomicFile.h"
#include "report/core/WriteFailureReason.h"
#include "texts/UserTexts.h"

namespace zef {

std::filesystem::path ReportFilePath(const std::filesystem::path& directory)
{
    return directory / std::u8string(kReportFileName.begin(), kReportFileName.end());
}

bool WriteReportFile(const std::filesystem::path& file, std::string_view bytes, MessageService& messages)
{
    std::error_code error;
    if (WriteFileAtomically(file, bytes, &error))
        return true;
    messages.ShowMessage(Text(UserText::InputErrorCaption), std::string(Text(UserText::ReportWriteFailedPrefix)) +
                                                                PathText(file) + ":\n" +
                                                                WriteFailureReason(error.value()));
    return false;
}

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace zef
