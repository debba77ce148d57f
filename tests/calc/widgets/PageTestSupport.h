#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/widgets/ResultPage.h"
#include "params/NamedValueStore.h"
#include "tests/support/Recorders.h"

namespace zef {

using test::RecordingMessages;

// A named child of `parent`, failing the test when it is missing.
template <typename Widget>
Widget& Child(const QWidget& parent, const char* name)
{
    Widget* child = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (child == nullptr)
        throw std::runtime_error(std::string("no child ") + name);
    return *child;
}

inline std::string FieldText(const QWidget& page, const char* field)
{
    return Child<QLineEdit>(page, field).text().toStdString();
}

inline void Publish(NamedValueStore& store, const char* name, double value)
{
    store.Bind(name).Write(DataValue::Real(value));
}

inline void ClickArrow(const QWidget& page, const char* arrow)
{
    QTest::mouseClick(&Child<QToolButton>(page, arrow), Qt::LeftButton);
}

// Every word of every label fits the label's width, and the wrapped text fits its height.
inline void ExpectLabelsShowTheirWholeText(const QWidget& page)
{
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        const QFontMetrics metrics(label->font());
        for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << word.toStdString();
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
}

// The host of the result pages: the main window's client area, shown on the offscreen screen.
class PageHost : public testing::Test {
protected:
    PageHost() { host_.resize(350, 500); }

    // Shows the host with the pages built in it, as the main window does once it is built.
    void ShowHost()
    {
        host_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    }

    // What the main window does after a calculation: the grille and deflector choices for the
    // results published now, then the page shows them.
    void Refresh(ResultPage& page)
    {
        calculation_.RefreshSelections();
        page.Refresh();
    }

    NamedValueStore store_;
    RecordingMessages messages_;
    BoilerRoomCalculation calculation_{store_, messages_};
    QWidget host_;
};

}  // namespace zef
