// The power unit and the boiler type saved in zef.ft by any front end (here as the page saves
// them, UTF-8): the window starts with them chosen, calculates at once without "Выберите единицы
// мощности котельной.", and writes them back on close beside the seven values.

#include <gtest/gtest.h>

#include <QComboBox>

#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "calc/core/BoilerTypes.h"
#include "calc/widgets/NumberField.h"
#include "encoding/Cp1251.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

class SavedChoices : public testing::Test, protected test::ProgramRig {};

TEST_F(SavedChoices, ComeBackChosenAndAreSavedAgain)
{
    test::WriteBytes(savedInputs, "[save]\r\nмощность котельной=12\r\nединицы мощности=МВт\r\nтип котлов=закрытая\r\n");
    const std::unique_ptr<MainWindow> window = Start();
    EXPECT_EQ(static_cast<NumberField*>(Part(*window, "power"))->text(), QStringLiteral("12"));
    EXPECT_EQ(Part<QComboBox>(*window, "powerUnit")->currentText(), QStringLiteral("МВт"));
    EXPECT_EQ(Part<QComboBox>(*window, "boilerType")->currentIndex(), static_cast<int>(Chamber::Closed));

    Click(*window, "calculateButton");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;

    ASSERT_TRUE(window->close());
    // The file keeps the encoding it was read in: UTF-8 here.
    const std::string saved = test::ReadBytes(savedInputs);
    EXPECT_NE(saved.find("единицы мощности=МВт\r\n"), std::string::npos) << DecodeCp1251(saved);
    EXPECT_NE(saved.find("тип котлов=закрытая\r\n"), std::string::npos) << DecodeCp1251(saved);
}

}  // namespace
}  // namespace zef
