#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/MessageService.h"
#include "platform/ShellService.h"
#include "report/core/RenderReport.h"
#include "report/core/ReportDataItems.h"
#include "report/core/ReportTemplates.h"

namespace zef {

// One report, done step by step so that a driver (a window timer, a loop) can spread it over
// time. Start() takes what the report prints in one piece (TakeReportData), so that nothing done
// during the run can mix into this report; then each Step() does one step of four phases of 40
// steps each, one per placeholder:
//   collect values, make placeholders   pacing only;
//   fill              step i reports progress i, and after the last one the report is made
//                     in one piece (RenderReport), written to "Отчетzef.doc" and the desktop shell
//                     asked to open it (or, if the file cannot be written, a message box says so
//                     and nothing is opened; if the shell has no program for it, a message box
//                     names the file that was written, at once or when the shell learns it later);
//   settle            pacing only; the run ends after its last step.
class ReportRun {
public:
    static constexpr int kStepsPerPhase = kPlaceholderCount;
    static constexpr int kPhaseCount = 4;
    static constexpr int kStepsPerRun = kStepsPerPhase * kPhaseCount;

    // The progress display's range. Progress i shows as position i limited to it, and a position
    // that reaches it falls back to 0 at once: the display climbs 0 to 27 during the first 28 fill
    // steps and shows 0 from the 29th on, and so at the end of the run.
    static constexpr int kProgressRange = 28;
    static constexpr int ProgressPosition(int step)
    {
        const int position = std::clamp(step, 0, kProgressRange);
        return position == kProgressRange ? 0 : position;
    }

    // `takeData` gives what a report prints at the moment it starts (TakeReportData). The
    // templates are read here, once. `messages` must last as long as `shell` may still report a
    // late failure to open a note.
    ReportRun(std::function<ReportData()> takeData, ShellService& shell, MessageService& messages);

    // Called with the fill step's index, 0 to 39, at each step of the fill phase.
    void SetProgressHandler(std::function<void(int step)> handler);

    // Starts a run that writes the report into `outputDirectory` (made absolute now). A run in
    // progress is dropped with everything it took.
    void Start(const std::filesystem::path& outputDirectory);
    // The same, writing the report to `reportFile` under whatever name it has.
    void StartWritingTo(const std::filesystem::path& reportFile);

    // Does the next step of the run; returns whether steps remain. Does nothing when idle.
    bool Step();

    bool IsRunning() const { return running_; }
    // Whether the last run that came to its end wrote its file.
    bool Written() const { return written_; }

private:
    static constexpr int kFirstFillStep = 2 * kStepsPerPhase;

    void Fill(int step);

    const std::function<ReportData()> takeData_;
    ShellService& shell_;
    MessageService& messages_;
    const ReportTemplates templates_;
    std::function<void(int)> progress_;

    bool running_ = false;
    bool written_ = false;
    unsigned runNumber_ = 0;  // grows with every Start, so a step can tell it was overtaken
    int step_ = 0;            // the next step of the run, 0 to kStepsPerRun - 1
    std::filesystem::path reportFile_;
    ReportData data_;  // what this run prints, as Start found it
};

}  // namespace zef
