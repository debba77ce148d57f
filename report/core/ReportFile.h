#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zef {

// The report file "Отчетzef.doc": the filled document in Windows-1251, its lines each followed
// by CR LF and then one more CR LF.
inline constexpr std::string_view kReportFileName = "Отчетzef.doc";

std::filesystem::path ReportFilePath(const std::filesystem::path& directory);

// `documentText` is the filled document (UTF-8, every line already followed by CR LF). The file
// is replaced as a whole or not at all; on failure `error` receives the system's reason.
bool WriteReportFile(const std::filesystem::path& file, std::string_view documentText, std::error_code* error);

// A path as UTF-8 text, for messages and for the desktop shell.
std::string PathText(const std::filesystem::path& path);

}  // namespace zef
