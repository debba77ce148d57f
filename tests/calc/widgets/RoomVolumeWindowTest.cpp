/*
 * Drives a RoomVolumeWindow through its child widgets by object name, typing into its four inputs
 * and clicking its calculate button as a user would. The fixture records each volume the
 * RoomVolumeComputed signal carries together with the result field's text at that moment, so a
 * test can tell whether the signal came before the field changed. RecordingMessages collects what
 * the window shows as messages, and owner_ is the window's parent. Further tests cover the fields'
 * filtering of typed text, decimal commas, and the window's flags, title, fixed size, placement,
 * hiding and return of activation.
 */
#include <QApplication>
#include <QPushButton>

#include "PageTestSupport.h"
#include "calc/widgets/RoomVolumeWindow.h"

namespace zef {
namespace {

// Object names of the four inputs in the order Enter fills them: the first text goes to the width,
// the fourth to the equipment volume.
constexpr const char* kInputs[] = {"widthField", "lengthField", "heightField", "equipmentVolumeField"};

class RoomVolumeWindowTest : public testing::Test {
protected:
    RoomVolumeWindowTest()
    {
        owner_.resize(300, 300);
        // owner_ is the connection's context object, and the handler runs during the emit, so the
        // result field is read before the window's code after the emit can change it.
        QObject::connect(&window_, &RoomVolumeWindow::RoomVolumeComputed, &owner_, [this](double volume) {
            handedBack_.push_back(volume);
            resultWhenHandedBack_.push_back(FieldText(window_, "resultField"));
        });
    }

    // Replaces the four inputs by typing, as a user does (an empty text clears the field).
    void Enter(const std::vector<std::string>& texts)
    {
        // Only as many fields as texts are given are touched; the others keep their text.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QLineEdit& field = Child<QLineEdit>(window_, kInputs[i]);
            // Clearing first makes the keys replace the text instead of appending to it, and
            // typing key by key lets the field's filtering see each keystroke as it would from a
            // user.
            field.clear();
            QTest::keyClicks(&field, QString::fromStdString(texts[i]));
        }
    }

    void Calculate() { QTest::mouseClick(&Child<QPushButton>(window_, "calculateButton"), Qt::LeftButton); }

    std::string Result() const { return FieldText(window_, "resultField"); }

    // Declared before window_, so both exist when window_ is built from them and are destroyed
    // after it.
    RecordingMessages messages_;
    QWidget owner_;
    RoomVolumeWindow window_{messages_, &owner_};
    // Every volume the signal carried, in order; resultWhenHandedBack_ holds, at the same index,
    // the result text read inside that same signal.
    std::vector<double> handedBack_;
    std::vector<std::string> resultWhenHandedBack_;
};

TEST_F(RoomVolumeWindowTest, HandsTheVolumeBackBeforeShowingIt)
{
    const struct {
        const char* name;
        std::vector<std::string> inputs;
        double volume;
        const char* text;
    } cases[] = {
        {"start texts", {"0", "0", "0", "0"}, 0, "0"},
        {"room less equipment", {"6", "4", "3.5", "10"}, 74, "74"},
        {"fractions", {"2.5", "3", "2.7", "0.5"}, 19.75, "19.75"},
        {"equipment larger than the room", {"1", "1", "1", "2"}, -1, "-1"},
        {"empty height counts as 0", {"6", "4", "", "10"}, -10, "-10"},
        {"unfinished exponent counts as 0", {"6", "4", "1e", "10"}, -10, "-10"},
        {"exponent", {"1e1", "2", "3.", "0"}, 60, "60"},
    };
    // Each case clears the recordings, so index 0 is this case's signal: 6 × 4 × 3.5 = 84 less 10
    // gives 74, 2.5 × 3 × 2.7 = 20.25 less 0.5 gives 19.75, and an empty or unfinished height such
    // as "1e" counts as 0, leaving 0 − 10 = −10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.inputs);
        // The text shown before the click; the signal must see this text, not the new one, which
        // proves the volume is handed back before it is shown.
        const std::string before = Result();
        handedBack_.clear();
        resultWhenHandedBack_.clear();
        Calculate();
        EXPECT_EQ(handedBack_.size(), 1u);
        // Without exactly one signal, the indexing below would read past the recordings.
        if (handedBack_.size() != 1u)
            continue;
        EXPECT_NEAR(handedBack_[0], c.volume, 1e-12);
        EXPECT_EQ(resultWhenHandedBack_[0], before);
        EXPECT_EQ(Result(), c.text);
    }
    // Clicking again with the last inputs (1e1 × 2 × 3. − 0 = 60) adds a second, equal volume,
    // since the recordings were cleared only at the start of the last case.
    Calculate();
    EXPECT_EQ(handedBack_.size(), 2u);
    EXPECT_EQ(handedBack_[1], handedBack_[0]);
    // No case, negative results included, shows a message.
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(RoomVolumeWindowTest, AnOverflowShowsTheEvaluatorsMessageAndHandsNothingBack)
{
    // A first good calculation shows 74 and records one volume; every failing case below must
    // leave both as they are.
    Enter({"6", "4", "3.5", "10"});
    Calculate();
    const struct {
        const char* name;
        std::vector<std::string> inputs;
        const char* position;
    } cases[] = {
        {"width times length", {"1e200", "1e200", "1", "0"}, "6"},
        {"times the height", {"1e200", "1e100", "1e100", "0"}, "9"},
        {"less the equipment", {"1.7e308", "1", "1", "-1.7e308"}, "11"},
    };
    // The first case overflows at 1e200 × 1e200, the second when the 1e300 product is multiplied
    // by 1e100, the third at 1.7e308 − (−1.7e308) = 3.4e308, beyond the largest double of about
    // 1.8e308; position is the one each case expects in the evaluator's message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.shown.clear();
        Enter(c.inputs);
        Calculate();
        // Exactly one message per failing click, with the evaluator's text and that case's
        // position.
        const test::RecordedMessage error{
            "String-Debug",
            std::string("Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ") + c.position};
        EXPECT_EQ(messages_.shown, std::vector<test::RecordedMessage>{error});
        // This is still the single volume from the first click: a failed evaluation emits nothing
        // and keeps the result text.
        EXPECT_EQ(handedBack_.size(), 1u);
        EXPECT_EQ(Result(), "74");
    }
}

TEST_F(RoomVolumeWindowTest, FieldsRefuseTextsThatAreNoNumber)
{
    QLineEdit& width = Child<QLineEdit>(window_, "widthField");
    width.clear();
    QTest::keyClicks(&width, "15");
    // A letter is refused, so the text stays as it was.
    QTest::keyClicks(&width, "x");
    EXPECT_EQ(width.text(), "15");
    // The point and the 5 are taken; the comma would be a second decimal mark and is refused.
    QTest::keyClicks(&width, ".5,");
    EXPECT_EQ(width.text(), "15.5");
}

// A decimal comma is the point and a blank between thousands goes: "3,5" m is 3.5 m, not 35.
TEST_F(RoomVolumeWindowTest, TypedDecimalCommasAreDecimalPoints)
{
    // Each typed comma becomes a point, and the blank in "1 500,5" is dropped, giving 1500.5.
    Enter({"1,2", "0,8", "3,5", "1 500,5"});
    for (const auto& [name, text] : {std::pair{kInputs[0], "1.2"}, std::pair{kInputs[1], "0.8"},
                                     std::pair{kInputs[2], "3.5"}, std::pair{kInputs[3], "1500.5"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FieldText(window_, name), text);
    }
    // 6 × 4 × 3.5 = 84 less 10.5 gives 73.5, which holds only if the commas were read as decimal
    // points.
    Enter({"6", "4", "3,5", "10,5"});
    Calculate();
    EXPECT_EQ(handedBack_, std::vector<double>{73.5});
    EXPECT_EQ(Result(), "73.5");
}

TEST_F(RoomVolumeWindowTest, IsAToolWindowAtItsPlaceThatClosingOnlyHides)
{
    EXPECT_FALSE(window_.isVisible());
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window_.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window_.windowTitle(), "Расчет объема котельной");
    // Equal minimum and maximum sizes give the window a fixed size.
    EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
    EXPECT_FALSE(window_.isModal());

    // The window that was active when it was opened gets the activation back, even when it is not
    // the window's owner.
    QWidget other;
    // other is active and separate from owner_, so the later check shows that activation goes back
    // to the window that was active at opening, not to the parent.
    owner_.show();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window_.ShowRoomVolume();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    EXPECT_EQ(window_.frameGeometry().topLeft(), QPoint(35, 105));

    Enter({"6", "4", "3.5", "10"});
    Calculate();
    window_.ShowRoomVolume();  // already visible: only brought to the front
    EXPECT_TRUE(window_.isVisible());

    // Closing only hides: the window object and its inputs remain, as the checks after reopening
    // show.
    window_.close();
    EXPECT_FALSE(window_.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));

    // Reopening keeps the typed height and the shown result of 74 rather than resetting them.
    window_.ShowRoomVolume();
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(FieldText(window_, "heightField"), "3.5");
    EXPECT_EQ(Result(), "74");
    ExpectLabelsShowTheirWholeText(window_);
}

}  // namespace
}  // namespace zef
