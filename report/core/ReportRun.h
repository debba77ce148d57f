#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "params/NamedValueStore.h"
#include "platform/MessageService.h"
#include "platform/ShellService.h"
#include "report/core/ReportTemplates.h"

namespace zef {

// One report, done step by step so that a driver (a window timer, a loop) can spread it over
// time: Start() takes every source value as text at once, chooses the template and copies its
// lines, then each Step() does one step of four phases of 40 steps each:
//   collect values     step i appends the text of source value i (as taken at the start, so
//                      that nothing done during the run can mix into this report);
//   make placeholders  step i makes "[i+1]";
//   fill               step i replaces every "[i+1]" of the document by value text i, reports
//                      progress i, and after the 40th replacement writes "Отчетzef.doc" and asks
//                      the desktop shell to open it (or, if the file cannot be written, says so
//                      in a message box and opens nothing);
//   settle             nothing; the run ends after its 40th step.
class ReportRun {
public:
    static constexpr int kStepsPerPhase = 40;
    static constexpr int kPhaseCount = 4;
    static constexpr int kStepsPerRun = kStepsPerPhase * kPhaseCount;

    // Source value i fills placeholder [i+1], its text escaped for HTML; a missing or unbound
    // entry (a value that is not connected) gives the empty text. `chamberType` is "камеры
    // сгорания". The templates are read here, once.
    ReportRun(std::vector<NamedValueStore::Binding> sourceValues, NamedValueStore::Binding chamberType,
              ShellService& shell, MessageService& messages);

    // Called with the step index 0 to 39 after each replacement.
    void SetProgressHandler(std::function<void(int step)> handler);

    // Starts a run that writes the report into `outputDirectory` (made absolute now). A run in
    // progress is dropped with everything it collected.
    void Start(const std::filesystem::path& outputDirectory);
    // The same, writing the report to `reportFile` under whatever name it has.
    void StartWritingTo(const std::filesystem::path& reportFile);

    // Does the next step of the run; returns whether steps remain. Does nothing when idle.
    bool Step();

    bool IsRunning() const { return running_; }
    // Whether the last run that came to its end wrote its file.
    bool Written() const { return written_; }

private:
    enum class Phase { CollectValues, MakePlaceholders, Fill, Settle };

    std::string SourceValueText(int index) const;
    void Fill(int step);
    void WriteAndOpen();
    void Advance();

    const std::vector<NamedValueStore::Binding> sourceValues_;
    const NamedValueStore::Binding chamberType_;
    ShellService& shell_;
    MessageService& messages_;
    const ReportTemplates templates_;
    std::function<void(int)> progress_;

    bool running_ = false;
    bool written_ = false;
    unsigned runNumber_ = 0;  // grows with every Start, so a step can tell it was overtaken
    Phase phase_ = Phase::CollectValues;
    int step_ = 0;
    std::filesystem::path reportFile_;
    DocumentLines document_;
    std::vector<std::string> takenValues_;  // every source value's text, as Start found it
    std::vector<std::string> valueTexts_;
    std::vector<std::string> placeholderTexts_;
};

}  // namespace zef
