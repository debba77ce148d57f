#pragma once

#include <QGroupBox>

namespace zef {

// A white group box drawn as the system draws one: a thin light-grey frame with the caption set
// into its top line. Drawn by the program, so that every widget style shows the same white
// panel (some styles tint or move the frame and its caption).
class PageFrame : public QGroupBox {
    Q_OBJECT

public:
    PageFrame(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zef
