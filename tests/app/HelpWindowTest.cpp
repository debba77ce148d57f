#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "app/HelpWindow.h"

namespace zef {
namespace {

TEST(HelpWindowKeyboard, TextBoxMovesByKeyboardAsAReadOnlyEditBox)
{
    QWidget owner;
    HelpWindow licence("Str1", {{494, 348}, true}, &owner);
    licence.ShowHelp();
    auto* text = licence.findChild<QPlainTextEdit*>();
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the licence is longer than its box";
    const QString shown = text->toPlainText();

    QTest::keyClick(text, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    QTest::keyClick(text, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
    // Ctrl+End goes to the end of the text and scrolls until its last line is in view.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(text->textCursor().atEnd());
    EXPECT_GE(bar->value(), bar->maximum() - 1);
    EXPECT_TRUE(text->viewport()->rect().contains(text->cursorRect()));
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(text->textCursor().position(), 0);

    // The arrows move through the text line by line; the box follows once they pass its last line.
    for (int press = 0; press < 200 && bar->value() == 0; ++press)
        QTest::keyClick(text, Qt::Key_Down);
    EXPECT_GT(bar->value(), 0);
    for (int press = 0; press < 200 && bar->value() > 0; ++press)
        QTest::keyClick(text, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 0);

    // Shift selects what the caret passes over; typing and deleting change nothing.
    QTest::keyClick(text, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(text->textCursor().hasSelection());
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->toPlainText(), shown);
    licence.close();
}

}  // namespace
}  // namespace zef
