#include "report/core/ReportRun.h"

#include <system_error>
#include <utility>

#include "files/Utf8Path.h"
#include "report/core/ReportFile.h"
#include "texts/UserTexts.h"

namespace zef {
namespace {

std::filesystem::path AbsoluteDirectory(const std::filesystem::path& directory)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? directory : absolute.lexically_normal();
}

}  // namespace

ReportRun::ReportRun(std::function<ReportData()> takeData, ShellService& shell, MessageService& messages)
    : takeData_(std::move(takeData)), shell_(shell), messages_(messages)
{
}

void ReportRun::SetProgressHandler(std::function<void(int step)> handler) { progress_ = std::move(handler); }

void ReportRun::Start(const std::filesystem::path& outputDirectory)
{
    StartWritingTo(ReportFilePath(AbsoluteDirectory(outputDirectory)));
}

void ReportRun::StartWritingTo(const std::filesystem::path& reportFile)
{
    ++runNumber_;
    data_ = takeData_();
    reportFile_ = reportFile;
    written_ = false;
    step_ = 0;
    running_ = true;
}

bool ReportRun::Step()
{
    if (!running_)
        return false;
    const unsigned run = runNumber_;
    if (step_ >= kFirstFillStep && step_ < kFirstFillStep + kStepsPerPhase)
        Fill(step_ - kFirstFillStep);
    // The progress handler, the message box or the shell may have started a new run meanwhile:
    // that run keeps its own fresh state.
    if (run == runNumber_ && ++step_ == kStepsPerRun)
        running_ = false;
    return running_;
}

void ReportRun::Fill(int step)
{
    const unsigned run = runNumber_;
    if (progress_)
        progress_(step);
    if (run != runNumber_ || step != kStepsPerPhase - 1)
        return;
    if (!WriteReportFile(reportFile_, RenderReport(templates_, data_), messages_))
        return;
    written_ = true;
    // A desktop without a program for the note must not leave the user with nothing to see, whether
    // its shell says so at once or only once the opener it started has given up. The late word may
    // come after this run, or the window, is gone: it holds only the message service and the name.
    const std::string file = PathText(reportFile_);
    const std::function<void()> tellNotOpened = [&messages = messages_, file] {
        messages.ShowMessage(Text(UserText::ReportNotOpenedCaption),
                             std::string(Text(UserText::ReportNotOpenedPrefix)) + file +
                                 std::string(Text(UserText::ReportNotOpenedSuffix)));
    };
    if (!shell_.OpenWatchingForFailure(file, tellNotOpened))
        tellNotOpened();
}

}  // namespace zef
