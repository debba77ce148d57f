#pragma once

#include <functional>
#include <vector>

#include "calc/widgets/FieldRow.h"
#include "calc/widgets/PageFrame.h"

class QLabel;
class QLineEdit;

namespace zef {

class CountSelector;

// What a result field takes: any text, or only number texts (and the beginning of one).
enum class FieldTexts { Any, Numbers };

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

    // The page's fields from top to bottom: the order in which the keyboard focus visits them.
    std::vector<QWidget*> FieldsInReadingOrder() const;
    // The pages lie on top of one another and only the front one can be seen: the fields of the
    // others must not take the focus, which would then be on a field no one can see.
    void SetReachableByTab(bool reachable);

protected:
    struct CountRow {
        CountSelector* selector;
        QLineEdit* field;
    };

    QLabel* AddLabel(UserText caption, const QRect& geometry);
    // A result field at the row's field rectangle, with the row's object name and hint.
    QLineEdit* AddField(const FieldRow& row, FieldTexts takes);
    // The row's caption label, then its result field.
    QLineEdit* AddRow(UserText caption, const FieldRow& row, FieldTexts takes);
    // A result field without a label, empty until shown, for a text that names what it shows:
    // the caption is only its accessible name.
    QLineEdit* AddUnlabelledRow(UserText caption, const FieldRow& row);
    // A row in which a count is chosen: the caption, the count selector with its own hint just
    // left of the field, and the count's field in bold (number texts only). `count` gives the
    // count the page's choice holds.
    CountRow AddCountRow(UserText caption, const FieldRow& row, UserText selectorHint, std::function<int()> count);
};

}  // namespace zef
