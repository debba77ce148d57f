/*
 * Builds a SourceDataPanel over a BoilerRoomCalculation that writes to a NamedValueStore and
 * reports through recorded messages, then checks what the panel's fields and lists show and which
 * named values they publish. Fields and lists are found by object name, and the store is read back
 * by parameter name through Value and Text. Most tests first load the built-in defaults as texts
 * and call FillFields, as start-up does, then type, paste or pick list entries and call Calculate
 * on the calculation directly. Two parameterized suites run the calculation over unit and chamber
 * choices and run keystroke sequences through one field.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "calc/widgets/NumberField.h"
#include "calc/widgets/SourceDataPanel.h"
#include "numbers/NumberText.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

using test::kInputError;
using test::RecordedMessage;

// The saved inputs' built-in defaults, as the saved inputs file loads them: texts.
const std::map<const char*, const char*> kLoadedDefaults = {
    {names::kRoomVolume, "56"}, {names::kHeatingValue, "8000"}, {names::kEfficiency, "92"}, {names::kPower, "102"},
    {names::kAirExchange, "3"}, {names::kAirVelocity, "1"},     {names::kExcessAir, "1.2"},
};

class SourceDataPanelTest : public testing::Test {
protected:
    // store and messages are declared before calculation, and calculation before panel, so each
    // exists when the next is built from it.
    SourceDataPanelTest() : calculation(store, messages), panel(calculation) {}

    NumberField& Field(const char* objectName)
    {
        auto* field = panel.findChild<NumberField*>(QString::fromUtf8(objectName));
        EXPECT_NE(field, nullptr) << objectName;
        return *field;
    }
    QComboBox& List(const char* objectName) { return *panel.findChild<QComboBox*>(QString::fromUtf8(objectName)); }
    // Binds by name on each call, so it reads whatever the store holds now, an empty value if
    // nothing was written.
    DataValue Value(const char* name) { return store.Bind(name).Read(); }
    std::string Text(const char* name) { return AsText(Value(name)); }

    // Loads the defaults as texts and fills the fields, as start-up does.
    void FillDefaults()
    {
        // Written as Text values, as the saved inputs file gives them; FillFields then publishes
        // the ones that read as numbers as Real values.
        for (const auto& [name, text] : kLoadedDefaults)
            store.Bind(name).Write(DataValue::Text(text));
        panel.FillFields();
    }

    // Types `keys` at the end of the field's text, as the user would.
    void TypeInto(NumberField& field, const QString& keys)
    {
        field.setFocus();
        // Moves the caret to the end without selecting, so the keys append rather than replace.
        field.end(false);
        QTest::keyClicks(&field, keys);
    }

    NamedValueStore store;
    test::RecordingMessages messages;
    BoilerRoomCalculation calculation;
    SourceDataPanel panel;
};

TEST_F(SourceDataPanelTest, BuildingPublishesNothingAndChoosesNothing)
{
    // Construction alone leaves every named value empty and both lists without a current entry
    // (index −1).
    for (const auto& [name, text] : kLoadedDefaults)
        EXPECT_TRUE(Value(name).IsEmpty()) << name;
    EXPECT_TRUE(Value(names::kChamberType).IsEmpty());
    EXPECT_EQ(List("boilerType").currentIndex(), -1);
    EXPECT_EQ(List("powerUnit").currentIndex(), -1);
    for (NumberField* field : panel.findChildren<NumberField*>())
        EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(SourceDataPanelTest, FillFieldsShowsLoadedTextsAndPublishesThemAsReals)
{
    // A loaded "9,5" is not converted as a typed comma would be: the field stays empty and the
    // store keeps the text.
    store.Bind(names::kExcessAir).Write(DataValue::Text("9,5"));   // not a number: not shown
    // A number's beginning is shown in the field but stays Text in the store, since it is no
    // number yet.
    store.Bind(names::kAirVelocity).Write(DataValue::Text("1e"));  // the beginning of one
    // Skips the two names written above, so their texts are not overwritten by the defaults.
    for (const auto& [name, text] : kLoadedDefaults)
        if (name != names::kExcessAir && name != names::kAirVelocity)
            store.Bind(name).Write(DataValue::Text(text));
    panel.FillFields();

    // Object name mapped to parameter name and expected text; each shown text must be published as
    // the Real that TextToReal reads from it.
    const std::map<const char*, std::pair<const char*, const char*>> expected = {
        {"roomVolume", {names::kRoomVolume, "56"}},  {"heatingValue", {names::kHeatingValue, "8000"}},
        {"efficiency", {names::kEfficiency, "92"}},  {"power", {names::kPower, "102"}},
        {"airExchange", {names::kAirExchange, "3"}},
    };
    for (const auto& [field, named] : expected) {
        SCOPED_TRACE(field);
        EXPECT_EQ(Field(field).text().toStdString(), named.second);
        EXPECT_EQ(Value(named.first), DataValue::Real(TextToReal(named.second)));
    }
    EXPECT_EQ(Field("excessAir").text(), QString());
    EXPECT_EQ(Value(names::kExcessAir), DataValue::Text("9,5"));
    EXPECT_EQ(Field("airVelocity").text(), QStringLiteral("1e"));
    EXPECT_EQ(Value(names::kAirVelocity), DataValue::Text("1e"));
}

struct CalculationCase {
    const char* name;
    // Index in the powerUnit list; the results scale with it, as the Megawatts and
    // GigacaloriesPerHour cases show.
    int powerUnit;
    // Index in the boilerType list: 0 gives the open-chamber results, 1 the closed-chamber ones.
    int boilerType;
    std::map<const char*, const char*> fieldTexts;  // changes to the default fields
    std::map<const char*, const char*> expected;    // result texts
    // How many kInputError messages the calculation must show; the cases below show one per
    // failing step.
    std::size_t messages;
};

class PanelCalculation : public SourceDataPanelTest, public testing::WithParamInterface<CalculationCase> {};

TEST_P(PanelCalculation, PublishesTheRoundedResults)
{
    const CalculationCase& c = GetParam();
    FillDefaults();
    // Seeds three results with 777, so a failing step shows up by leaving 777 in place instead of
    // writing a result.
    for (const char* result : {names::kGasConsumption, names::kGrilleFreeSection, names::kDeflectorDiameter})
        store.Bind(result).Write(DataValue::Real(777));
    List("powerUnit").setCurrentIndex(c.powerUnit);
    List("boilerType").setCurrentIndex(c.boilerType);
    for (const auto& [field, text] : c.fieldTexts)
        Field(field).setText(QString::fromUtf8(text));

    calculation.Calculate();

    // An exact list: as many kInputError entries as the case names, and nothing else.
    EXPECT_EQ(messages.shown, std::vector<RecordedMessage>(c.messages, kInputError));
    for (const auto& [name, text] : c.expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Text(name), text);
    }
}

// With the defaults, exhaust air 168 equals 56 × 3, room volume times air exchange; open-chamber
// supply air is combustion air 135.7 plus 168 = 303.7, while with a closed chamber supply equals
// exhaust. Megawatts turn the gas consumption of about 11.9157 into 11915.7, 1000 times as much,
// and 13858 is 11915.7 × 1.163 rounded. The huge room keeps the gas consumption of 11.9 while the
// grille and deflector results keep the seeded 777.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelCalculation,
    testing::Values(
        CalculationCase{"DefaultsOpenChamber",
                        0,
                        0,
                        {},
                        {{names::kGasConsumption, "11.9"},
                         {names::kCombustionAir, "135.7"},
                         {names::kSupplyAir, "303.7"},
                         {names::kExhaustAir, "168"},
                         {names::kGrilleFreeSection, "0.0844"},
                         {names::kGrilleArea, "0.1206"},
                         {names::kDeflectorDiameter, "243.7578"},
                         {names::kGlazingSmall, "1.68"},
                         {names::kGlazingBuiltIn, "2.8"}},
                        0},
        CalculationCase{"DefaultsClosedChamber",
                        0,
                        1,
                        {},
                        {{names::kSupplyAir, "168"},
                         {names::kExhaustAir, "168"},
                         {names::kGrilleFreeSection, "0.0467"},
                         {names::kGrilleArea, "0.0667"},
                         {names::kGasConsumption, "11.9"},
                         {names::kDeflectorDiameter, "243.7578"}},
                        0},
        CalculationCase{"Megawatts", 1, 0, {}, {{names::kGasConsumption, "11915.7"}}, 0},
        CalculationCase{"GigacaloriesPerHour", 3, 0, {}, {{names::kGasConsumption, "13858"}}, 0},
        // A room too large to round its air volumes: steps 3, 5, 7, 8 and 9 fail.
        CalculationCase{
            "HugeRoomFailsFiveSteps",
            0,
            0,
            {{"roomVolume", "1e300"}},
            {{names::kGasConsumption, "11.9"}, {names::kGrilleFreeSection, "777"}, {names::kDeflectorDiameter, "777"}},
            5},
        // A typed 1e20 kW gives a gas consumption too large to round: a failing step.
        CalculationCase{"PowerTooLargeToRound", 0, 0, {{"power", "1e20"}}, {{names::kGasConsumption, "777"}}, 1}),
    [](const testing::TestParamInfo<CalculationCase>& info) { return std::string(info.param.name); });

struct TypingCase {
    const char* name;
    // Text set before typing; an empty start still leaves the named value at the default 92, since
    // clearing a field keeps its named value.
    const char* start;
    const char* keys;
    const char* text;       // the field's text afterwards
    // Stays the last accepted number while the field shows only a number's beginning.
    const char* published;  // the named value afterwards, as text
};

class NumberFieldTyping : public SourceDataPanelTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(NumberFieldTyping, KeepsOnlyNumbersAndTheirBeginnings)
{
    const TypingCase& c = GetParam();
    FillDefaults();
    NumberField& field = Field("efficiency");
    field.setText(QString::fromUtf8(c.start));
    TypeInto(field, QString::fromUtf8(c.keys));
    EXPECT_EQ(field.text().toStdString(), c.text);
    EXPECT_EQ(Text(names::kEfficiency), c.published);
    // In every case below the published value stays a Real: a refused or unfinished text never
    // writes Text.
    EXPECT_EQ(Value(names::kEfficiency).ValueKind(), DataValue::Kind::Real);
}

// ExponentWaitsForItsDigits shows "1e" while 1 stays published, and LoneMinusWaits shows "-" while
// 92 stays. Appending 9 to 1e30 would give 1e309, so the key is refused, 1e30 stays, and its
// published text is a 1 followed by 30 zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldTyping,
    testing::Values(
        TypingCase{"Digit", "9", "5", "95", "95"}, TypingCase{"SecondDecimalMarkIsRefused", "9.5", ",", "9.5", "9.5"},
        TypingCase{"LetterIsRefused", "9", "x", "9", "9"}, TypingCase{"ExponentWaitsForItsDigits", "1", "e", "1e", "1"},
        TypingCase{"ExponentWithDigits", "1", "e5", "1e5", "100000"},
        TypingCase{"CapitalExponent", "2", "E3", "2E3", "2000"},
        TypingCase{"SecondExponentIsRefused", "1", "ee", "1", "1"}, TypingCase{"LoneMinusWaits", "", "-", "-", "92"},
        TypingCase{"NegativeNumber", "", "-4", "-4", "-4"}, TypingCase{"DecimalPoint", "9", ".5", "9.5", "9.5"},
        // A decimal comma is the point, a blank between thousands goes, as a Russian keyboard
        // and a spreadsheet write numbers.
        TypingCase{"DecimalComma", "", "1,2", "1.2", "1.2"},
        TypingCase{"DecimalCommaAfterZero", "", "0,8", "0.8", "0.8"},
        TypingCase{"DecimalCommaFirst", "", ",5", ".5", "0.5"},
        TypingCase{"ThousandsSeparator", "", "1 500,5", "1500.5", "1500.5"},
        TypingCase{"SecondDecimalCommaIsRefused", "", "3,5,", "3.5", "3.5"},
        // 1e309 lies beyond the double range: no number, so the keystroke is refused.
        TypingCase{"NumberBeyondTheDoubleRangeIsRefused", "1e30", "9", "1e30", "1000000000000000000000000000000"},
        TypingCase{"NegativeNumberBeyondTheDoubleRangeIsRefused", "-1e30", "9", "-1e30",
                   "-1000000000000000000000000000000"}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

// Blanks may stand inside an exponent; the number published must still be the one the
// formulas read from the field.
TEST_F(SourceDataPanelTest, PublishedNumberIsTheNumberTheFormulasRead)
{
    FillDefaults();
    NumberField& field = Field("efficiency");
    for (const char* text : {"1e 2", "1e - 1", "2.5 ", "+4"}) {
        SCOPED_TRACE(text);
        // Cleared first, so each text is typed into an empty field; "+4" shows that a leading plus
        // is kept as well.
        field.clear();
        TypeInto(field, QString::fromUtf8(text));
        EXPECT_EQ(field.text().toStdString(), text);
        EXPECT_EQ(Value(names::kEfficiency).ValueKind(), DataValue::Kind::Real);
        EXPECT_EQ(Text(names::kEfficiency), AsText(NumberFieldValue(field.text().toStdString())));
    }
}

// A pasted number as a spreadsheet copies it: a no-break space between thousands, a decimal comma.
TEST_F(SourceDataPanelTest, PastedNumberWithACommaIsShownWithThePoint)
{
    FillDefaults();
    NumberField& field = Field("power");
    // Both kinds of blank are dropped and the comma becomes a point; the caret ends at 6, the end
    // of "1500.5".
    for (const char* pasted : {"1 500,5", "1\u00A0500,5"}) {
        SCOPED_TRACE(pasted);
        field.clear();
        field.insert(QString::fromUtf8(pasted));
        EXPECT_EQ(field.text(), QStringLiteral("1500.5"));
        EXPECT_EQ(field.cursorPosition(), 6);
        EXPECT_EQ(Value(names::kPower), DataValue::Real(1500.5));
    }
    // Digits grouped other than in thousands are refused, as a second decimal mark is.
    for (const char* pasted : {"12 34 5", "1 5000"}) {
        SCOPED_TRACE(pasted);
        // Selecting all makes the paste replace the whole text, so a refusal must restore "1500.5"
        // and keep the published 1500.5.
        field.selectAll();
        field.insert(QString::fromUtf8(pasted));
        EXPECT_EQ(field.text(), QStringLiteral("1500.5"));
        EXPECT_EQ(Value(names::kPower), DataValue::Real(1500.5));
    }
    // Pasted before the text: the caret stays before what followed it.
    field.setText(QStringLiteral("5"));
    field.setCursorPosition(0);
    // With the caret at 0, "0," becomes "0." before the "5", and the caret stays at 2, between the
    // inserted text and the "5".
    field.insert(QStringLiteral("0,"));
    EXPECT_EQ(field.text(), QStringLiteral("0.5"));
    EXPECT_EQ(field.cursorPosition(), 2);
}

// A pasted text that is no number is refused as a typed one is: the field, its caret and its
// named value stay as they were, and no message interrupts.
TEST_F(SourceDataPanelTest, PastedTextThatIsNoNumberIsRefusedAsATypedOneIs)
{
    FillDefaults();
    NumberField& field = Field("efficiency");
    // Each paste is refused whole; the last one, a number a million digits long, lies far beyond
    // the double range.
    for (const QString& pasted : {QStringLiteral("1,2,3"), QStringLiteral("\u0661\u0662\u0663"),
                                  QStringLiteral("1e309"), QString(1000000, QLatin1Char('9'))}) {
        SCOPED_TRACE(pasted.left(10).toStdString());
        // Position 2 is the end of "92"; the caret must still be there after the refusal.
        field.setCursorPosition(2);
        field.insert(pasted);
        EXPECT_EQ(field.text(), QStringLiteral("92"));
        EXPECT_EQ(field.cursorPosition(), 2);
        EXPECT_EQ(Value(names::kEfficiency), DataValue::Real(92));
    }
    // Refusal is silent: none of the four pastes shows a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SourceDataPanelTest, RefusedKeystrokePutsTheCaretBack)
{
    FillDefaults();
    NumberField& field = Field("efficiency");
    field.setFocus();
    // The caret is put inside "92", between the 9 and the 2.
    field.setCursorPosition(1);
    QTest::keyClicks(&field, QStringLiteral("a"));
    EXPECT_EQ(field.text(), QStringLiteral("92"));
    EXPECT_EQ(field.cursorPosition(), 2);  // the caret of the last accepted text ("92" set at its end)
    // The next accepted key goes at the restored caret, the end, giving "921" rather than "912".
    QTest::keyClicks(&field, QStringLiteral("1"));
    EXPECT_EQ(field.text(), QStringLiteral("921"));
}

// The field keeps no text of its own: after a refusal it shows the text the calculation holds,
// even one the calculation took from elsewhere.
TEST_F(SourceDataPanelTest, RefusedKeystrokeShowsTheCalculationsText)
{
    FillDefaults();
    NumberField& field = Field("efficiency");
    // Changes the calculation's text without touching the field, so the refused keystroke reveals
    // it by showing "50" instead of "92".
    calculation.EnterSourceText(SourceField::Efficiency, "50");
    TypeInto(field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("50"));
    EXPECT_EQ(calculation.SourceText(SourceField::Efficiency), "50");
    EXPECT_EQ(Value(names::kEfficiency), DataValue::Real(50));
}

TEST_F(SourceDataPanelTest, ClearedFieldKeepsItsNamedValueButCountsAsZero)
{
    FillDefaults();
    // A unit is chosen so that the only message comes from the efficiency, not from a missing
    // unit.
    List("powerUnit").setCurrentIndex(0);
    NumberField& efficiency = Field("efficiency");
    efficiency.selectAll();
    // Deleting the whole text does not write the store, so the named value keeps 92.
    QTest::keyClick(&efficiency, Qt::Key_Delete);
    EXPECT_EQ(efficiency.text(), QString());
    EXPECT_EQ(Value(names::kEfficiency), DataValue::Real(92));

    calculation.Calculate();  // an efficiency of 0 is refused
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "КПД котельной должен быть больше нуля и не больше 100 %.");
}

TEST_F(SourceDataPanelTest, PowerChangeAndUnitChoiceRecomputeTheConvertedPower)
{
    FillDefaults();
    // Without a unit, the result flags noPowerUnit, one kNoPowerUnit message is shown and no gas
    // consumption is written.
    EXPECT_TRUE(calculation.Calculate().noPowerUnit);  // no unit yet: the unit is asked for, nothing calculated
    EXPECT_EQ(messages.shown, std::vector<RecordedMessage>{test::kNoPowerUnit});
    EXPECT_TRUE(Value(names::kGasConsumption).IsEmpty());
    messages.shown.clear();

    List("powerUnit").setCurrentIndex(0);
    calculation.Calculate();
    EXPECT_EQ(Text(names::kGasConsumption), "11.9");

    // setText publishes at once; doubling the power doubles the gas consumption from 11.9 to 23.8.
    Field("power").setText(QStringLiteral("204"));
    EXPECT_EQ(Value(names::kPower), DataValue::Real(204));
    calculation.Calculate();
    EXPECT_EQ(Text(names::kGasConsumption), "23.8");

    // Megawatts multiply the unrounded 23.8314 by 1000, shown as 23831.4.
    List("powerUnit").setCurrentIndex(1);
    calculation.Calculate();
    EXPECT_EQ(Text(names::kGasConsumption), "23831.4");

    Field("power").clear();  // the named value stays, the power reads 0: refused
    EXPECT_EQ(Value(names::kPower), DataValue::Real(204));
    EXPECT_TRUE(messages.shown.empty());
    calculation.Calculate();
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(SourceDataPanelTest, BoilerTypeChoiceWritesTheChamberType)
{
    // The list index is written as an Integer chamber type on each change, with no Calculate
    // needed.
    List("boilerType").setCurrentIndex(1);
    EXPECT_EQ(Value(names::kChamberType), DataValue::Integer(1));
    List("boilerType").setCurrentIndex(0);
    EXPECT_EQ(Value(names::kChamberType), DataValue::Integer(0));
}

TEST_F(SourceDataPanelTest, RoomVolumeButtonAsksForTheWindowAndItsVolumeIsShown)
{
    FillDefaults();
    // The click emits RoomVolumeRequested once.
    QSignalSpy requested(&panel, &SourceDataPanel::RoomVolumeRequested);
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("roomVolumeButton")), Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);

    // The field shows the value as text, which then publishes its own number, the second time
    // too, when the text does not change.
    for (int time = 0; time < 2; ++time) {
        // 1/3 is shown with 15 significant digits, and the stored Real is TextToReal of that text,
        // not 1.0 / 3.0 itself.
        panel.ApplyRoomVolume(1.0 / 3.0);
        EXPECT_EQ(Field("roomVolume").text(), QStringLiteral("0.333333333333333"));
        EXPECT_EQ(Value(names::kRoomVolume), DataValue::Real(TextToReal("0.333333333333333")));
    }
}

TEST_F(SourceDataPanelTest, ControlsStandWhereTheyBelongAndShowTheirWholeText)
{
    // Each rectangle is in its parent's coordinates, so the control rectangles below are positions
    // inside the panel.
    EXPECT_EQ(panel.geometry(), QRect(20, 10, 310, 251));
    EXPECT_EQ(panel.title(), QStringLiteral("Исходные данные"));
    const std::map<QString, QRect> controls = {
        {"boilerType", {8, 16, 295, 21}},
        {"powerUnit", {170, 42, 75, 21}},
        {"power", {250, 43, 50, 20}},
        {"efficiency", {250, 69, 50, 20}},
        {"heatingValue", {250, 99, 50, 20}},
        {"roomVolume", {250, 126, 50, 20}},
        {"roomVolumeButton", {170, 126, 75, 20}},
        {"airExchange", {250, 156, 50, 20}},
        {"airVelocity", {250, 186, 50, 20}},
        {"excessAir", {250, 216, 50, 20}},
    };
    for (const auto& [name, rect] : controls)
        EXPECT_EQ(panel.findChild<QWidget*>(name)->geometry(), rect) << name.toStdString();
    // Every number field, not only the listed ones, has the same base colour.
    for (NumberField* field : panel.findChildren<NumberField*>())
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(192, 220, 192));

    const QList<QLabel*> labels = panel.findChildren<QLabel*>();
    // Exactly seven labels; each must fit its text's width and one line's height, and have a white
    // window colour.
    ASSERT_EQ(labels.size(), 7);
    for (QLabel* label : labels) {
        SCOPED_TRACE(label->text().toStdString());
        // trimmed() keeps leading and trailing blanks from counting against the width.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().trimmed()), label->contentsRect().width());
        EXPECT_LE(label->fontMetrics().height(), label->height());
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 255, 255));
    }
    EXPECT_EQ(List("boilerType").itemText(1), QStringLiteral("Котлы с закрытой камерой сгорания"));
    EXPECT_EQ(List("powerUnit").itemText(2), QStringLiteral("ккал/час"));
    EXPECT_EQ(Field("airExchange").toolTip(),
              QStringLiteral("Для котельных с обслуживающим персоналом предусматривается 3-х кратный, без "
                             "обслуживающего персонала 1-но кратный воздухообмен."));
}

}  // namespace
}  // namespace zef
