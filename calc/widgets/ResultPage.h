#pragma once

#include "calc/widgets/PageFrame.h"

class QLabel;
class QLineEdit;

namespace zef {

class NumberField;

// One of the four result pages stacked under the main window's tab strip: a white frame
// "Результат расчета" in the rectangle the pages share. The main window calls Refresh after each
// calculation (the page reads its named values and redoes its proposal) and ShowPage when the
// page's tab is selected.
class ResultPage : public PageFrame {
    Q_OBJECT

public:
    explicit ResultPage(QWidget* parent);

    // Reads the page's named values into its fields.
    virtual void Refresh() = 0;

    // Puts the page on top of the stacked pages and makes it visible, without taking the focus
    // or re-reading anything.
    void ShowPage();

protected:
    QLabel* AddLabel(const QString& text, const QRect& geometry);
    // A result field holding plain text, with its hint.
    QLineEdit* AddTextField(const QString& name, const QRect& geometry, const QString& hint);
    // A result field that takes only number texts (or the beginning of one), with its hint.
    NumberField* AddNumberField(const QString& name, const QRect& geometry, const QString& hint);
};

}  // namespace zef
