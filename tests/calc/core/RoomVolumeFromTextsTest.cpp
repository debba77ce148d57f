/*
 * Checks that RoomVolumeFromTexts judges each of its four texts and evaluates width × length ×
 * height minus the equipment volume. Judgements are fixed when the calculation is constructed from
 * the texts, and Evaluate then computes the volume and reports failures through the given message
 * sink. Every text that is not judged a complete number counts as zero.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/core/RoomVolumeFromTexts.h"
#include "tests/support/Recorders.h"

namespace zef {
namespace {

using test::RecordingMessages;

// One-letter aliases keep the judgement columns of the case table aligned.
constexpr NumberEdit A = NumberEdit::Accept;
constexpr NumberEdit U = NumberEdit::Unfinished;
constexpr NumberEdit R = NumberEdit::Revert;

// The texts in the order width, length, height, equipment volume.
TEST(RoomVolumeFromTexts, JudgesEachTextAndCountsWhatIsNoCompleteNumberAsZero)
{
    // Each case traces the formula with its zeros, for example "1 000", "4", "3,5", "10,5" gives
    // 1000·4·3.5−10.5 = 13989.5, and the reverted "1 0,5" counts as zero, so 6·4·3.5−0 = 84.
    const struct {
        const char* name;
        std::array<std::string, 4> texts;
        std::array<NumberEdit, 4> judgements;
        double volume;
    } cases[] = {
        {"complete numbers", {"6", "4", "3.5", "10"}, {A, A, A, A}, 74},
        {"exponents, blanks and signs", {"1e1", "2", "3.", "+1e - 1"}, {A, A, A, A}, 59.9},
        {"equipment larger than the room", {"1", "1", "1", "2"}, {A, A, A, A}, -1},
        {"an empty height", {"6", "4", "", "10"}, {A, A, U, A}, -10},
        {"an unfinished exponent", {"6", "4", "1e", "10"}, {A, A, U, A}, -10},
        {"a lone sign", {"-", "4", "3", "1"}, {U, A, A, A}, -1},
        {"a decimal comma and thousands separators, as a field takes them",
         {"1 000", "4", "3,5", "10,5"},
         {A, A, A, A},
         13989.5},
        {"digits grouped other than in thousands", {"6", "4", "3,5", "1 0,5"}, {A, A, A, R}, 84},
        {"a second decimal mark", {"6", "4", "3,5,", "10"}, {A, A, R, A}, -10},
        {"beyond the double range", {"6", "4", "1e309", "10"}, {A, A, R, A}, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        RoomVolumeFromTexts calculation(c.texts);
        EXPECT_EQ(calculation.Judgements(), c.judgements);
        const std::optional<double> volume = calculation.Evaluate(messages);
        ASSERT_TRUE(volume.has_value());
        EXPECT_NEAR(*volume, c.volume, 1e-12);
        // Negative volumes and zeroed texts are still valid results, so no case may show a
        // message.
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST(RoomVolumeFromTexts, AnOverflowShowsTheEvaluatorsMessageAndGivesNoVolume)
{
    RecordingMessages messages;
    // Each text alone is accepted, but 1e200·1e200 exceeds the double range, so the failure only
    // appears when Evaluate runs.
    RoomVolumeFromTexts calculation({"1e200", "1e200", "1", "0"});
    EXPECT_EQ(calculation.Judgements(), (std::array<NumberEdit, 4>{A, A, A, A}));
    EXPECT_EQ(calculation.Evaluate(messages), std::nullopt);
    const test::RecordedMessage error{"String-Debug",
                                      "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 6"};
    // Exactly one message is shown, with the evaluator's caption and text.
    EXPECT_EQ(messages.shown, std::vector<test::RecordedMessage>{error});
}

}  // namespace
}  // namespace zef
