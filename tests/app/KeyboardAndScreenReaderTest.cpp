#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "calc/widgets/RoomVolumeWindow.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

// How a screen reader meets the window's controls, and a whole calculation done with the keyboard
// alone. Names and roles are read through the accessibility interface that the desktop's
// accessibility bus reads.
class KeyboardAndScreenReaderTest : public testing::Test, protected test::ProgramRig {
protected:
    // The widget `path` names: "part" or "container/part", by object names.
    static QWidget* At(QWidget& window, const std::string& path)
    {
        const std::size_t slash = path.find('/');
        if (slash == std::string::npos)
            return Part(window, path.c_str());
        QWidget* container = Part(window, path.substr(0, slash).c_str());
        return container ? Part(*container, path.substr(slash + 1).c_str()) : nullptr;
    }

    // The object name a focus table shows for `widget`: the tab bar stands for its tab widget.
    static QString FocusName(const QWidget* widget)
    {
        if (qobject_cast<const QTabBar*>(widget))
            return widget->parentWidget()->objectName();
        return widget->objectName();
    }

    // The widgets Tab visits from `start` round to it again, as the focus chain orders them.
    static QStringList TabStops(QWidget& window, QWidget* start)
    {
        QStringList stops;
        QWidget* widget = start;
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(&window) &&
                !widget->focusProxy())
                stops << FocusName(widget);
            widget = widget->nextInFocusChain();
        } while (widget != start && stops.size() < 100);
        return stops;
    }

    // Presses `key` where the keyboard focus is, as a user at the keyboard does.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }

    // Presses Alt and a letter of the menu's Cyrillic texts where the keyboard focus is.
    static void PressAltAnd(const QString& letter)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
        QTest::sendKeyEvent(QTest::Click, focus, static_cast<Qt::Key>(letter.at(0).unicode()), letter, Qt::AltModifier);
    }

    static void Type(const char* text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
        QTest::keyClicks(focus, QString::fromUtf8(text));
    }

    // Tabs on until the control `name` has the focus; fails after a round without it.
    static void TabTo(const char* name)
    {
        for (int step = 0; step < 40; ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (focus && FocusName(focus) == QString::fromUtf8(name))
                return;
            Press(Qt::Key_Tab);
        }
        FAIL() << "Tab never reaches " << name;
    }

    // Lets the event loop run until `window` is the one the keyboard types into. (A dialog's window
    // counts as active as soon as its owner is, so the window system's view does not tell.)
    static bool BecomesActive(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
    }

    std::unique_ptr<MainWindow> StartActive()
    {
        std::unique_ptr<MainWindow> window = Start();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(BecomesActive(window.get()));
        return window;
    }
};

TEST_F(KeyboardAndScreenReaderTest, EveryControlIsNamedByItsOwnCaption)
{
    const std::unique_ptr<MainWindow> window = Start();
    const struct {
        const char* path;
        const char* name;
        QAccessible::Role role;
    } controls[] = {
        {"boilerType", "Тип котлов", QAccessible::ComboBox},
        {"powerUnit", "Единицы мощности", QAccessible::ComboBox},
        {"power", "Мощность котельной, Q", QAccessible::EditableText},
        {"efficiency", "КПД котельной (котла), %", QAccessible::EditableText},
        {"heatingValue", "Низшая теплота сгорания газа, Qpн(ккал/нм3)", QAccessible::EditableText},
        {"roomVolume", "Объем котельной, V (м3)", QAccessible::EditableText},
        {"airExchange", "Требуемый воздухообмен в котельной, (1/час)", QAccessible::EditableText},
        {"airVelocity", "Допустимая скор. воздуха в решетке, v(м/с)", QAccessible::EditableText},
        {"excessAir", "Коэффиц.избытка воздуха за котлами, alfa", QAccessible::EditableText},
        {"roomVolumeButton", "расчет", QAccessible::Button},
        {"calculateButton", "Расчитать", QAccessible::Button},
        {"reportButton", "Вывести отчет на печать", QAccessible::Button},
        {"siteButton", "Тамрис", QAccessible::Button},
        {"generalPage/gasConsumptionField", "Расход газа котельной, В(нм3/час)", QAccessible::EditableText},
        {"generalPage/combustionAirField", "Расход воздуха на технологические нужды, Lтехн(м3/ч)",
         QAccessible::EditableText},
        {"generalPage/supplyAirField", "Расход приточного воздуха, Lприт(м3/ч)", QAccessible::EditableText},
        {"generalPage/exhaustAirField", "Расход вытяжного воздуха, Lвыт(м3/час)", QAccessible::EditableText},
        {"grillePage/freeSectionField", "Живое сечение решетки, м2", QAccessible::EditableText},
        {"grillePage/grilleAreaField", "Площадь решетки, м2", QAccessible::EditableText},
        {"grillePage/countField", "Выбор количества решеток, шт", QAccessible::EditableText},
        {"grillePage/lowerArrow", "меньше: Выбор количества решеток, шт", QAccessible::Button},
        {"grillePage/raiseArrow", "больше: Выбор количества решеток, шт", QAccessible::Button},
        {"grillePage/sizeField", "Размер решетки, мм", QAccessible::EditableText},
        {"grillePage/checkField", "Проверка площади одной решетки", QAccessible::EditableText},
        {"deflectorPage/computedDiameterField", "Расчетный диаметр дефлектора, мм", QAccessible::EditableText},
        {"deflectorPage/countField", "Выбор количества дефлекторов, шт", QAccessible::EditableText},
        {"deflectorPage/lowerArrow", "меньше: Выбор количества дефлекторов, шт", QAccessible::Button},
        {"deflectorPage/raiseArrow", "больше: Выбор количества дефлекторов, шт", QAccessible::Button},
        {"deflectorPage/requiredDiameterField", "Необходимый диаметр дефлектора, мм", QAccessible::EditableText},
        {"glazingPage/smallRoomsField",
         "Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных, м2",
         QAccessible::EditableText},
        {"glazingPage/builtInRoomsField", "Площадь остекления для котельных встроенных, пристроенных и крышных, м2",
         QAccessible::EditableText},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.path);
        QWidget* widget = At(*window, control.path);
        QAccessibleInterface* seen = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        EXPECT_NE(seen, nullptr);
        if (seen == nullptr)
            continue;
        EXPECT_EQ(seen->text(QAccessible::Name), QString::fromUtf8(control.name));
        EXPECT_EQ(seen->role(), control.role);
    }

    // The hints stay as the controls' descriptions.
    QAccessibleInterface* power = QAccessible::queryAccessibleInterface(Part(*window, "power"));
    EXPECT_FALSE(power->text(QAccessible::Description).isEmpty());

    // The other windows: the room volume window's fields and result, and each help window's text.
    auto* roomVolume = window->findChild<RoomVolumeWindow*>();
    const std::pair<const char*, const char*> volumeControls[] = {
        {"widthField", "Ширина, L2 (м)"},
        {"lengthField", "Длина, L1(м)"},
        {"heightField", "Высота, Н(м)"},
        {"equipmentVolumeField", "Объем оборудования, V(м3)"},
        {"calculateButton", "Расчитать объем котельной"},
        {"resultField", "Объем котельной, V (м3)"},
    };
    for (const auto& [name, caption] : volumeControls) {
        SCOPED_TRACE(name);
        QWidget* widget = Part(*roomVolume, name);
        if (widget) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
                      QString::fromUtf8(caption));
        }
    }
    for (const char* help : {"aboutWindow", "licenceWindow"}) {
        SCOPED_TRACE(help);
        auto* text = Part(*window, help)->findChild<QPlainTextEdit*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), QStringLiteral("Помощь"));
    }
}

TEST_F(KeyboardAndScreenReaderTest, TabVisitsTheControlsInReadingOrderAndOnlyThePageInFront)
{
    const std::unique_ptr<MainWindow> window = Start();
    QWidget* boilerType = Part(*window, "boilerType");
    const QStringList sourceData{"boilerType",       "powerUnit",  "power",       "efficiency",  "heatingValue",
                                 "roomVolumeButton", "roomVolume", "airExchange", "airVelocity", "excessAir"};
    const struct {
        int tab;
        bool calculated;  // the report button is enabled and the site button has slid in
        QStringList page;
    } cases[] = {
        {0, false, {"gasConsumptionField", "combustionAirField", "supplyAirField", "exhaustAirField"}},
        {1, true, {"freeSectionField", "grilleAreaField", "countField", "sizeField", "checkField"}},
        {2, true, {"computedDiameterField", "countField", "requiredDiameterField"}},
        {3, true, {"smallRoomsField", "builtInRoomsField"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        if (c.calculated) {
            Choose(*window, "powerUnit", 0);
            Choose(*window, "boilerType", 0);
            Click(*window, "calculateButton");
        }
        Part<QTabWidget>(*window, "tabs")->setCurrentIndex(c.tab);
        QStringList expected = sourceData;
        expected << "calculateButton";
        if (c.calculated)
            expected << "reportButton"
                     << "siteButton";
        expected << "tabs" << c.page;
        EXPECT_EQ(TabStops(*window, boilerType), expected);
    }
}

TEST_F(KeyboardAndScreenReaderTest, OneCalculationAndOneReportWithTheKeyboardAlone)
{
    const test::ScopedCurrentFolder inFolder(folder.path());
    ASSERT_TRUE(inFolder.Entered());
    const std::unique_ptr<MainWindow> window = StartActive();
    ASSERT_EQ(QApplication::focusWidget(), Part(*window, "boilerType"));

    // The lists move with the arrow keys: the closed chamber, then kW.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down);
    EXPECT_EQ(Part<QComboBox>(*window, "boilerType")->currentIndex(), 1);
    EXPECT_EQ(Part<QComboBox>(*window, "powerUnit")->currentIndex(), 0);

    // A power typed over the selected text; Enter in a source field does nothing.
    Press(Qt::Key_Tab);
    Type("120");
    Press(Qt::Key_Return);
    EXPECT_EQ(Part<QLineEdit>(*window, "power")->text(), QStringLiteral("120"));

    // The room volume from its dimensions, in its own window, closed with Escape.
    TabTo("roomVolumeButton");
    Press(Qt::Key_Space);
    auto* roomVolume = window->findChild<RoomVolumeWindow*>();
    ASSERT_TRUE(BecomesActive(roomVolume));
    const std::pair<const char*, const char*> dimensions[] = {
        {"widthField", "6"}, {"lengthField", "4"}, {"heightField", "3.5"}, {"equipmentVolumeField", "10"}};
    for (const auto& [field, text] : dimensions) {
        TabTo(field);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }
    TabTo("calculateButton");
    Press(Qt::Key_Space);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(roomVolume->isVisible());
    ASSERT_TRUE(BecomesActive(window.get()));
    EXPECT_EQ(Part<QLineEdit>(*window, "roomVolume")->text(), QStringLiteral("74"));

    TabTo("calculateButton");
    Press(Qt::Key_Space);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(Part<QLineEdit>(*window, "gasConsumptionField")->text(), QStringLiteral("0"));

    // The grille page through the tab bar; the count goes up with the arrow key in its field.
    TabTo("tabs");
    Press(Qt::Key_Right);
    EXPECT_EQ(Part<QTabWidget>(*window, "tabs")->currentIndex(), 1);
    QWidget* grillePage = Part(*window, "grillePage");
    auto* grilleCount = Part<QLineEdit>(*grillePage, "countField");
    const QString oneGrille = Part<QLineEdit>(*grillePage, "sizeField")->text();
    TabTo("countField");
    ASSERT_EQ(QApplication::focusWidget(), grilleCount);
    Press(Qt::Key_Up);
    EXPECT_EQ(grilleCount->text(), QStringLiteral("2"));
    EXPECT_NE(Part<QLineEdit>(*grillePage, "sizeField")->text(), oneGrille);
    Press(Qt::Key_Left);
    EXPECT_EQ(grilleCount->text(), QStringLiteral("1"));
    Press(Qt::Key_Down);
    EXPECT_EQ(grilleCount->text(), QStringLiteral("1"));
    Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grilleCount->text(), QStringLiteral("1")) << "Shift with an arrow selects; it does not step";

    // The focus does not stay in a page that goes behind, where no one could see it.
    Part<QTabWidget>(*window, "tabs")->setCurrentIndex(2);
    EXPECT_FALSE(grillePage->isAncestorOf(QApplication::focusWidget()));

    // The report, and the help windows from the menu, each closed with Escape.
    TabTo("reportButton");
    Press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.opened.empty(); }, 10000));
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("Отчетzef.doc"))));
    for (const auto& [letter, help] : {std::pair{"О", "aboutWindow"}, std::pair{"Л", "licenceWindow"}}) {
        SCOPED_TRACE(help);
        PressAltAnd(QString::fromUtf8(letter));
        auto* helpWindow = Part(*window, help);
        ASSERT_TRUE(BecomesActive(helpWindow));
        Press(Qt::Key_Escape);
        EXPECT_FALSE(helpWindow->isVisible());
        ASSERT_TRUE(BecomesActive(window.get()));
    }
}

}  // namespace
}  // namespace zef
