/*
 * Pins each result page's controls as the user meets them. For every direct child it records the
 * caption, the hint and the rectangle, sorted top to bottom then left to right, and compares this
 * list with a table written out for that page. One loop builds each page in the shared host
 * through its factory. It checks the common title and rectangle, then compares the whole list, so
 * any changed caption, hint or position fails and is printed through operator<<.
 */
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "calc/widgets/CountSelector.h"
#include "calc/widgets/DeflectorPage.h"
#include "calc/widgets/GeneralResultsPage.h"
#include "calc/widgets/GlazingPage.h"
#include "calc/widgets/GrillePage.h"

namespace zef {
namespace {

// One control of a result page as the user meets it: its text (a label's caption, empty for a
// field), its hint and its rectangle within the page.
struct Control {
    std::string text;
    std::string hint;
    QRect rect;
    // The defaulted comparison covers all three members, and EXPECT_EQ on the control vectors
    // relies on it.
    bool operator==(const Control&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Control& c)
{
    // Gives gtest a readable form for mismatched entries: the caption, the hint, and the rectangle
    // as x,y wxh.
    return out << '"' << c.text << "\" hint \"" << c.hint << "\" at " << c.rect.x() << ',' << c.rect.y() << ' '
               << c.rect.width() << 'x' << c.rect.height();
}

// The page's labels, fields and count selector, top to bottom and left to right.
std::vector<Control> ControlsOf(const QWidget& page)
{
    std::vector<const QWidget*> widgets;
    // Only direct children are listed, so the count selector shows as one entry even if it holds
    // widgets of its own.
    for (const QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        widgets.push_back(child);
    // Sorts by exact pixel y before x, not by visual row. For example, the deflector page lists
    // the field at y 20 before its caption at y 21. The stable sort keeps creation order for
    // widgets at the same point.
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    std::vector<Control> controls;
    for (const QWidget* widget : widgets) {
        std::string text;
        // Only labels give a text. Fields and the selector get an empty one.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text().toStdString();
        controls.push_back({text, widget->toolTip().toStdString(), widget->geometry()});
    }
    return controls;
}

struct PageCase {
    const char* name;
    // Returns each page as its ResultPage base, so one loop can build and check all four kinds.
    std::function<std::unique_ptr<ResultPage>(BoilerRoomCalculation&, QWidget*)> make;
    std::vector<Control> controls;
};

class PageTextsTest : public PageHost {};

// Every caption and hint character for character, and every rectangle, as the pages are laid out.
TEST_F(PageTextsTest, CaptionsHintsAndRectanglesOfEveryPage)
{
    // Rows are in the sorted order. On the general page, for example, the field at y 70 comes
    // before the caption at y 73.
    const PageCase pages[] = {
        {"general results",
         [](BoilerRoomCalculation& c, QWidget* p) { return std::make_unique<GeneralResultsPage>(c, p); },
         {
             {"Расход газа котельной, В(нм3/час) ", "", {4, 19, 212, 17}},
             {"", "Расчетный расход газа", {230, 20, 65, 20}},
             {"Расход воздуха на технологические нужды, Lтехн(м3/ч)", "", {4, 42, 212, 27}},
             {"", "Потребность в воздухе для горения", {230, 45, 65, 20}},
             {"", "Объем воздуха проходящий через решетку", {230, 70, 65, 20}},
             {"Расход приточного воздуха, Lприт(м3/ч)", "", {3, 73, 222, 20}},
             {"Расход вытяжного воздуха, Lвыт(м3/час)", "", {3, 95, 222, 20}},
             {"", "Объем воздуха проходящий через дефлектор", {230, 95, 65, 20}},
         }},
        {"louver grille",
         [](BoilerRoomCalculation& c, QWidget* p) { return std::make_unique<GrillePage>(c, p); },
         {
             {"Живое сечение решетки, м2", "", {4, 20, 203, 17}},
             {"", "Необходимая площадь решетки.", {230, 20, 65, 20}},
             {"Площадь решетки, м2", "", {4, 45, 199, 17}},
             {"", "Площадь решетки, м2.", {230, 45, 65, 20}},
             {"Выбор количества решеток, шт", "", {4, 70, 171, 14}},
             {"", "Выберите необходимое количество решеток", {197, 70, 33, 20}},
             {"", "Количество решеток.", {230, 70, 65, 20}},
             {"Размер решетки, мм", "", {4, 95, 117, 20}},
             {"", "Размер одной решетки, мм", {230, 95, 65, 20}},
             {"",
              "Площадь, приходящаяся на одну решетку (F1), и собственная площадь предложенной решетки, не меньшая F1.",
              {4, 120, 291, 20}},
         }},
        {"deflector",
         [](BoilerRoomCalculation& c, QWidget* p) { return std::make_unique<DeflectorPage>(c, p); },
         {
             {"", "Расчетный диаметр дефлектора, мм.", {230, 20, 65, 20}},
             {"Расчетный диаметр дефлектора, мм", "", {4, 21, 222, 17}},
             {"Выбор количества дефлекторов, шт", "", {6, 48, 191, 21}},
             {"", "Выберите необходимое количество дефлекторов", {197, 48, 33, 20}},
             {"", "Количество дефлекторов.", {230, 48, 65, 20}},
             {"Необходимый диаметр дефлектора, мм", "диаметр одного дефлектора.", {4, 79, 226, 17}},
             {"", "диаметр одного дефлектора.", {230, 79, 65, 20}},
         }},
        {"glazing",
         [](BoilerRoomCalculation& c, QWidget* p) { return std::make_unique<GlazingPage>(c, p); },
         {
             // The first caption takes three lines: its box is two pixels higher than the
             // original's 37 so that the third line shows whole with the fonts used here.
             {"Площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных, м2",
              "",
              {4, 15, 217, 39}},
             {"", "площадь остекления для теплогенераторных до 200кВт и отдельностоящих котельных.", {230, 20, 65, 20}},
             {"Площадь остекления для котельных встроенных, пристроенных и крышных, м2", "", {4, 67, 222, 27}},
             {"", "площадь остекления для для котельных-встороенных, пристроенных и крышных.", {230, 70, 65, 20}},
         }},
    };
    for (const PageCase& c : pages) {
        SCOPED_TRACE(c.name);
        // Built in the host, which this fixture never shows, and destroyed at the end of each
        // pass.
        const std::unique_ptr<ResultPage> page = c.make(calculation_, &host_);
        EXPECT_EQ(page->title(), "Результат расчета");
        EXPECT_EQ(page->geometry(), QRect(20, 327, 303, 150));
        // Compares the full ordered list, so an added, missing or reordered control also fails.
        EXPECT_EQ(ControlsOf(*page), c.controls);
    }
}

}  // namespace
}  // namespace zef
