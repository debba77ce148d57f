#pragma once

#include <QWidget>

namespace zef {

// The slim vertical bar at the window's right edge that follows a report run: range 0 to 28,
// a light cream ground, and a fill rising from the bottom with a horizontal gradient.
class ReportProgressBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaximum = 28;

    explicit ReportProgressBar(QWidget* parent);

    int Position() const { return position_; }
    // A progress step of the report: the position becomes the step limited to 0..28, and a full
    // bar falls back to 0 at once.
    void ShowReportStep(int step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int position_ = 0;
};

}  // namespace zef
