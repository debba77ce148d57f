#pragma once

#include <QWidget>

namespace zef {

// The slim vertical bar at the window's right edge that shows a report run's progress: its range
// and the position of each progress step are the run's (ReportRun::kProgressRange,
// ProgressPosition); a light cream ground, and a fill rising from the bottom with a horizontal
// gradient.
class ReportProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit ReportProgressBar(QWidget* parent);

    int Position() const { return position_; }
    // A progress step of the report, shown at the run's position for it.
    void ShowReportStep(int step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int position_ = 0;
};

}  // namespace zef
