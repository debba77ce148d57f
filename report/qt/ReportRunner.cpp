#include "report/qt/ReportRunner.h"

#include <utility>

namespace zef {

ReportRunner::ReportRunner(std::function<ReportData()> takeData, ShellService& shell, MessageService& messages,
                           QObject* parent)
    : QObject(parent), run_(std::move(takeData), shell, messages)
{
    run_.SetProgressHandler([this](int step) { emit Progress(step); });
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ReportRunner::Tick);
}

void ReportRunner::SetOutputDirectory(const std::filesystem::path& dir) { outputDirectory_ = dir; }

void ReportRunner::StartReport()
{
    run_.Start(outputDirectory_.value_or("."));
    timer_.start();
}

bool ReportRunner::IsRunning() const { return run_.IsRunning(); }

void ReportRunner::Tick()
{
    // A step may show a modal message box, whose event loop must not deliver the next tick.
    timer_.stop();
    if (run_.Step()) {
        timer_.start();
        return;
    }
    emit Finished();
}

}  // namespace zef
