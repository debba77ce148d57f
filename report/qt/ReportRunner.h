#pragma once

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/MessageService.h"
#include "platform/ShellService.h"
#include "report/core/ReportRun.h"

namespace zef {

// Runs a report through the window's event loop: a zero-interval timer does one step of the
// report per tick, so the window stays responsive while the progress goes from 0 to 39.
class ReportRunner : public QObject {
    Q_OBJECT

public:
    // `takeData` gives what a report prints at the moment it starts.
    ReportRunner(std::function<ReportData()> takeData, ShellService& shell, MessageService& messages,
                 QObject* parent = nullptr);

    // Where "Отчетzef.doc" goes; by default the current directory as it is when a run starts.
    void SetOutputDirectory(const std::filesystem::path& dir);

    // The report button: starts a report; during a run, drops it and starts again from the start.
    void StartReport();

    bool IsRunning() const;

signals:
    void Progress(int step);
    void Finished();

private:
    void Tick();

    ReportRun run_;
    std::optional<std::filesystem::path> outputDirectory_;
    QTimer timer_;
};

}  // namespace zef
