#pragma once

#include <QAbstractButton>

namespace zef {

// The flat button "Тамрис" that slides in after each calculation and opens the maker's web site.
// Drawn by the program: light cream face, a light blue outline at rest, a raised edge under the
// pointer, a sunken edge and a caption one pixel lower right while pressed. While it has the
// keyboard focus it lies in front of the buttons it otherwise passes under, so that the focus is
// seen.
class SiteButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SiteButton(QWidget* parent);

signals:
    // The keyboard focus has left the button: its window puts it back under its buttons.
    void FocusLeft();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace zef
