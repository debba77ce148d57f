#pragma once

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

namespace zef {

// A help window "Помощь" showing one built-in text (the licence agreement or the description of
// the program) in a read-only, wrapping text box that fills the window. Owned by the main window,
// above which it stays, without blocking it. Built hidden with the main window; closing it (also
// with Escape) hides it and gives the activation back. A screen reader names the text box by the
// window's title.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    struct Layout {
        QSize textBoxSize;    // the client area at start, which the text box fills
        bool verticalScroll;  // the licence scrolls; the short description does not
    };

    // `builtInText` names the text ("Str1", "Str2"); `owner` is the main window.
    HelpWindow(const char* builtInText, const Layout& layout, QWidget* owner);

    // Shows the window in front and active, remembering the window that was active; while it is
    // already visible, only brings it to the front.
    void ShowHelp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* text_;
    // Read when the window is built; laid out in the text box when it is first shown, which
    // keeps the layout of a long text out of the program's start-up.
    QString pendingText_;
    QPointer<QWidget> previouslyActive_;
};

// The texts as the program shows them: Windows-1251 decoded, CR LF line ends as line breaks.
QString BuiltInHelpText(const char* name);

}  // namespace zef
