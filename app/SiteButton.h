#pragma once

#include <QAbstractButton>

namespace zef {

// The flat button "Тамрис" that slides in after each calculation and opens the maker's web site.
// Drawn by the program: light cream face, a light blue outline at rest, a raised edge under the
// pointer, a sunken edge and a caption one pixel lower right while pressed.
class SiteButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SiteButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace zef
