#pragma once

#include <QList>
#include <QWidget>

#include <vector>

class QAction;
class QMenuBar;
class QVBoxLayout;

namespace zef {

// The main window's menu bar, wrapped onto as many rows as its items need at the window's width,
// as the desktop's own menu bar of a narrow window wraps: each row is a menu bar of its own, with
// the program's look, and the items keep their order from the first row's left to the last row's
// right. No item hides behind an extension button.
class MenuBarRows : public QWidget {
    Q_OBJECT

public:
    explicit MenuBarRows(QWidget* parent = nullptr);

    // A new item on the bar after the others, in bold as every item.
    QAction* AddItem(const QString& text);
    // The items in the order they were added.
    const QList<QAction*>& Items() const { return items_; }
    // How much taller the rows are than one row would be: what the window grows by.
    int HeightBeyondFirstRow() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The number of rows changed with the width: the window's height follows.
    void RowsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenuBar* NewRow();
    // Puts the items on rows of at most `width`; an item wider than that has a row of its own.
    void Wrap(int width);

    QList<QAction*> items_;
    std::vector<QMenuBar*> rows_;
    QVBoxLayout* layout_;
    int wrappedWidth_ = -1;
};

}  // namespace zef
