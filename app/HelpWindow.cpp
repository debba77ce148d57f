#include "app/HelpWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "calc/widgets/CloseOnEscape.h"
#include "calc/widgets/Palette.h"
#include "calc/widgets/UiText.h"
#include "encoding/Cp1251.h"
#include "resources/BuiltInTexts.h"

namespace zef {

QString BuiltInHelpText(const char* name)
{
    const std::optional<std::string_view> bytes = FindBuiltInText(name);
    if (!bytes)
        return {};
    QString text = QString::fromStdString(DecodeCp1251(*bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A dialog-type window, not modal: the window system keeps a dialog above the window that owns
// it (on X11 only dialog-like windows carry their owner to the window manager; a plain window
// falls behind the main window as soon as that is clicked).
HelpWindow::HelpWindow(const char* builtInText, const Layout& layout, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint)
{
    setWindowTitle(UiText(UserText::HelpWindowTitle));
    move(35, 105);
    resize(layout.textBoxSize);

    text_ = new QPlainTextEdit(this);
    text_->setAccessibleName(windowTitle());
    text_->setReadOnly(true);
    // As a read-only edit box: the keyboard moves a caret through the text and scrolls with it
    // (arrows, Page Up/Down, Ctrl+Home/End) and selects with Shift; nothing can be typed.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(layout.verticalScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    text_->setFrameStyle(QFrame::Box | QFrame::Plain);
    text_->setLineWidth(1);
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, palette::kLightCream);
    colours.setColor(QPalette::Text, palette::kNavy);
    // The selection stays visible when the box loses the focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    text_->setPalette(colours);
    pendingText_ = BuiltInHelpText(builtInText);

    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(text_);
    CloseOnEscape(*this);
}

void HelpWindow::ShowHelp()
{
    if (!pendingText_.isNull()) {
        text_->setPlainText(pendingText_);
        pendingText_ = QString();
    }
    if (!isVisible()) {
        previouslyActive_ = QApplication::activeWindow();
        show();
    }
    raise();
    activateWindow();
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (previouslyActive_ && previouslyActive_ != this && previouslyActive_->isVisible())
        previouslyActive_->activateWindow();
}

}  // namespace zef
