#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/MessageService.h"

namespace zef {

// The report file "Отчетzef.doc", which holds the bytes RenderReport makes.
inline constexpr std::string_view kReportFileName = "Отчетzef.doc";

std::filesystem::path ReportFilePath(const std::filesystem::path& directory);

// Writes the report's `bytes` to `file`, replacing it as a whole or not at all. When it cannot,
// says so in a message box that names the file and the reason in the user's words, and returns
// false.
bool WriteReportFile(const std::filesystem::path& file, std::string_view bytes, MessageService& messages);

}  // namespace zef
