#include "report/core/ReportRun.h"

#include <system_error>
#include <utility>

#include "formula/DataValue.h"
#include "report/core/HtmlEscape.h"
#include "report/core/ReportFile.h"
#include "report/core/WriteFailureReason.h"
#include "texts/UserTexts.h"

namespace zef {
namespace {

std::string PlaceholderText(int step) { return "[" + std::to_string(step + 1) + "]"; }

std::filesystem::path AbsoluteDirectory(const std::filesystem::path& directory)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? directory : absolute.lexically_normal();
}

}  // namespace

ReportRun::ReportRun(std::vector<NamedValueStore::Binding> sourceValues, NamedValueStore::Binding chamberType,
                     ShellService& shell, MessageService& messages)
    : sourceValues_(std::move(sourceValues)), chamberType_(chamberType), shell_(shell), messages_(messages)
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
    const DocumentLines& chosen = templates_.ForChamberType(AsInteger(chamberType_.Read()));
    takenValues_.clear();
    for (int i = 0; i < kStepsPerPhase; ++i)
        takenValues_.push_back(SourceValueText(i));
    valueTexts_.clear();
    placeholderTexts_.clear();
    reportFile_ = reportFile;
    written_ = false;
    document_ = chosen;
    phase_ = Phase::CollectValues;
    step_ = 0;
    running_ = true;
}

bool ReportRun::Step()
{
    if (!running_)
        return false;
    const unsigned run = runNumber_;
    switch (phase_) {
    case Phase::CollectValues:
        valueTexts_.push_back(takenValues_[static_cast<std::size_t>(step_)]);
        break;
    case Phase::MakePlaceholders:
        placeholderTexts_.push_back(PlaceholderText(step_));
        break;
    case Phase::Fill:
        Fill(step_);
        break;
    case Phase::Settle:
        break;
    }
    // The progress handler, the message box or the shell may have started a new run meanwhile:
    // that run keeps its own fresh state.
    if (run == runNumber_)
        Advance();
    return running_;
}

std::string ReportRun::SourceValueText(int index) const
{
    const auto at = static_cast<std::size_t>(index);
    if (at >= sourceValues_.size() || !sourceValues_[at].IsBound())
        return {};
    return EscapeHtml(AsText(sourceValues_[at].Read()));
}

void ReportRun::Fill(int step)
{
    const auto at = static_cast<std::size_t>(step);
    document_ =
        SplitIntoLines(ReplaceEveryOccurrence(JoinWithLineEnds(document_), placeholderTexts_[at], valueTexts_[at]));
    const unsigned run = runNumber_;
    if (progress_)
        progress_(step);
    if (run == runNumber_ && step == kStepsPerPhase - 1)
        WriteAndOpen();
}

void ReportRun::WriteAndOpen()
{
    std::error_code error;
    if (!WriteReportFile(reportFile_, JoinWithLineEnds(document_), &error)) {
        messages_.ShowMessage(Text(UserText::InputErrorCaption), std::string(Text(UserText::ReportWriteFailedPrefix)) +
                                                                     PathText(reportFile_) + ":\n" +
                                                                     WriteFailureReason(error.value()));
        return;
    }
    written_ = true;
    shell_.Open(PathText(reportFile_));
}

void ReportRun::Advance()
{
    if (++step_ < kStepsPerPhase)
        return;
    step_ = 0;
    switch (phase_) {
    case Phase::CollectValues:
        phase_ = Phase::MakePlaceholders;
        break;
    case Phase::MakePlaceholders:
        phase_ = Phase::Fill;
        break;
    case Phase::Fill:
        phase_ = Phase::Settle;
        break;
    case Phase::Settle:
        phase_ = Phase::CollectValues;
        running_ = false;
        break;
    }
}

}  // namespace zef
