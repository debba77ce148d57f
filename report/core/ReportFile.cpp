/*
 * Names the report file in a folder and writes it whole, turning a failed write into a message
 * box.
 */
#include "report/core/ReportFile.h"

#include <system_error>

#include "files/AtomicFile.h"
#include "files/Utf8Path.h"
#include "report/core/WriteFailureReason.h"
#include "texts/UserTexts.h"

namespace zef {

std::filesystem::path ReportFilePath(const std::filesystem::path& directory)
{
    return directory / PathFromUtf8(kReportFileName);
}

bool WriteReportFile(const std::filesystem::path& file, std::string_view bytes, MessageService& messages)
{
    std::error_code error;
    if (WriteFileAtomically(file, bytes, &error))
        return true;
    // The system's error number is worded for the user together with the file's name.
    messages.ShowMessage(Text(UserText::InputErrorCaption),
                         WriteFailedMessage(UserText::ReportWriteFailedPrefix, file, error.value()));
    return false;
}

}  // namespace zef
