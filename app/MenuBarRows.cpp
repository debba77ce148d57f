#include "app/MenuBarRows.h"

#include <QAction>
#include <QMenuBar>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace zef {

MenuBarRows::MenuBarRows(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    NewRow();
}

QMenuBar* MenuBarRows::NewRow()
{
    auto* row = new QMenuBar(this);
    // Kept in the window even where the desktop shows menus in a global bar of its own.
    row->setNativeMenuBar(false);
    row->setObjectName(QStringLiteral("menuRow%1").arg(rows_.size() + 1));
    QFont bold = row->font();
    bold.setBold(true);
    row->setFont(bold);
    layout_->addWidget(row);
    // A row added to the shown bar shows at once, not with the next pass of the event loop.
    if (isVisible())
        row->show();
    rows_.push_back(row);
    return row;
}

QAction* MenuBarRows::AddItem(const QString& text)
{
    auto* item = new QAction(text, this);
    items_.append(item);
    rows_.back()->addAction(item);
    // Wrapped at the width the bar has now, and again whenever it gets another.
    wrappedWidth_ = -1;
    Wrap(width());
    return item;
}

int MenuBarRows::HeightBeyondFirstRow() const
{
    int beyond = 0;
    for (std::size_t i = 1; i < rows_.size(); ++i)
        beyond += rows_[i]->sizeHint().height();
    return beyond;
}

QSize MenuBarRows::sizeHint() const
{
    QSize size(0, 0);
    for (const QMenuBar* row : rows_)
        size = QSize(std::max(size.width(), row->sizeHint().width()), size.height() + row->sizeHint().height());
    return size;
}

// Any width will do: the rows wrap to it.
QSize MenuBarRows::minimumSizeHint() const { return {0, sizeHint().height()}; }

void MenuBarRows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Wrap(event->size().width());
}

void MenuBarRows::Wrap(int width)
{
    if (width == wrappedWidth_)
        return;
    wrappedWidth_ = width;
    const std::size_t rowsBefore = rows_.size();
    for (QMenuBar* row : rows_) {
        for (QAction* item : row->actions())
            row->removeAction(item);
    }
    std::size_t row = 0;
    for (QAction* item : items_) {
        rows_[row]->addAction(item);
        // A bar's size hint is the width of its items on one line.
        if (rows_[row]->actions().size() > 1 && rows_[row]->sizeHint().width() > width) {
            rows_[row]->removeAction(item);
            if (++row == rows_.size())
                NewRow();
            rows_[row]->addAction(item);
        }
    }
    while (rows_.size() > row + 1) {
        delete rows_.back();
        rows_.pop_back();
    }
    if (rows_.size() != rowsBefore) {
        updateGeometry();
        emit RowsChanged();
    }
}

}  // namespace zef
