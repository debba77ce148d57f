/*
 * Tests the grille and deflector size tables and the selections that propose from them. Each table
 * is checked row by row: its texts read back to its numbers. ChooseGrilleSize and
 * ChooseDeflectorDiameter pick the first row that covers the area per grille or the diameter, and
 * give nullopt above the last row. DeflectorSelection and GrilleSelection read their value from a
 * NamedValueStore on Refresh, and SetCount only stores the count until the first refresh. A
 * failing published diameter shows the evaluator's message through the recorder and keeps the
 * earlier proposal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/core/DeflectorDiameterTable.h"
#include "calc/core/DeflectorSelection.h"
#include "calc/core/GrilleSelection.h"
#include "calc/core/GrilleSizeTable.h"
#include "numbers/NumberText.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "tests/support/Recorders.h"

namespace zef {
namespace {

using Proposal = std::optional<std::string>;
// The expected result where a choosing function finds no row that fits.
const Proposal kKeepsPrevious = std::nullopt;

// Width and height in millimetres from a size text such as "600х200" (Cyrillic "х").
std::pair<double, double> SizeOf(std::string_view text)
{
    // The cross is not an ASCII character, so the second half starts cross.size() bytes past it
    // rather than one.
    const std::string_view cross = "х";
    const std::size_t at = text.find(cross);
    return {TextToReal(text.substr(0, at)), TextToReal(text.substr(at + cross.size()))};
}

TEST(GrilleSizeTable, EachSizeTextNamesItsWidthAndHeight)
{
    for (const GrilleSize& row : GrilleSizeTable()) {
        SCOPED_TRACE(std::string(row.sizeText));
        const auto [width, height] = SizeOf(row.sizeText);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
        // A Latin x looks the same, but SizeOf would not find the cross in it.
        EXPECT_EQ(row.sizeText.find('x'), std::string_view::npos) << "a Latin x";
    }
    // The last row is the largest size, whose own area of 3.2 m² the choosing tests treat as the
    // upper limit.
    EXPECT_EQ(GrilleSizeTable().back().sizeText, "2000х1600");
}

// The size proposed for the grille-area text and count; nullopt when none covers the area.
Proposal Chosen(std::string_view grilleArea, int count)
{
    const std::optional<GrilleSize> size = ChooseGrilleSize(grilleArea, count);
    // The chosen size becomes its text, so the result compares against the case table's string
    // literals and failures print readable sizes.
    return size ? Proposal(std::string(size->sizeText)) : std::nullopt;
}

TEST(GrilleSizeTable, ChoosesTheFirstSizeWhoseOwnAreaCoversTheAreaPerGrille)
{
    // Each case divides the area by the count and expects the first row whose own area is at least
    // that. For example, 0.1206 m² for two grilles is 0.0603, just above 300х200's 0.06, so
    // 400х200 is chosen. Equality counts as covered even for a third that is inexact in double,
    // but 0.1 mm² more does not.
    const struct {
        const char* name;
        const char* grilleArea;
        int count;
        Proposal size;
    } cases[] = {
        {"defaults, one grille (0.12 is short, 0.14 covers)", "0.1206", 1, "700х200"},
        {"defaults, two grilles (0.0603 above 0.06)", "0.1206", 2, "400х200"},
        {"defaults, three grilles (0.0402)", "0.1206", 3, "300х200"},
        {"defaults, four grilles (0.03015 above 0.03)", "0.1206", 4, "300х200"},
        {"two grilles of 0.04405", "0.0881", 2, "300х200"},
        {"one grille of 0.0869", "0.0869", 1, "500х200"},
        {"equal to a size's own area", "0.06", 1, "300х200"},
        {"equal after halving", "0.12", 2, "300х200"},
        {"equal after a third, which no double gives exactly", "0.18", 3, "300х200"},
        {"equal after a quarter", "0.24", 4, "300х200"},
        {"a millionth of a square metre more", "0.060001", 1, "400х200"},
        {"less than a square millimetre more", "0.0600001", 1, "400х200"},
        {"just below a size's own area", "0.0599", 1, "300х200"},
        {"below the smallest size", "0.01", 1, "200х100"},
        {"nothing published reads as 0", "", 1, "200х100"},
        {"a negative area", "-0.5", 1, "200х100"},
        {"half a square metre, one", "0.5", 1, "600х1200"},
        {"half a square metre, two (0.24 is short)", "0.5", 2, "600х600"},
        {"half a square metre, three", "0.5", 3, "600х300"},
        {"half a square metre, four (0.12 is short)", "0.5", 4, "700х200"},
        {"the largest size's own area", "3.2", 1, "2000х1600"},
        {"above the largest size", "3.2001", 1, kKeepsPrevious},
        {"far above the largest size", "15.9", 1, kKeepsPrevious},
        {"the largest size shared by four", "12.8", 4, "2000х1600"},
        {"above the largest size even by four", "12.8004", 4, kKeepsPrevious},
        {"more square metres than any room", "10000000000", 4, kKeepsPrevious},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Chosen(c.grilleArea, c.count), c.size);
    }
}

TEST(GrilleSizeTable, EachSizeCoversItsOwnAreaAndNoMore)
{
    const auto& table = GrilleSizeTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        SCOPED_TRACE(std::string(table[row].sizeText));
        // Areas stay in whole square millimetres, so own × count + 1 is exact before dividing by
        // 1e6 into square metres. For example, 300х200 is 60000, and three of them are 180000,
        // written as 0.18.
        const std::int64_t own = table[row].AreaInSquareMillimetres();
        // The first size that covers its own area is itself: nothing before it in the table does.
        for (int count = 1; count <= 4; ++count) {
            SCOPED_TRACE(count);
            EXPECT_EQ(Chosen(RealToText(static_cast<double>(own * count) / 1e6), count),
                      std::string(table[row].sizeText));
            const Proposal next =
                row + 1 < table.size() ? Proposal(std::string(table[row + 1].sizeText)) : kKeepsPrevious;
            // One square millimetre above the row's own area times the count must move on to the
            // next row, or to nullopt after the last.
            EXPECT_EQ(Chosen(RealToText(static_cast<double>(own * count + 1) / 1e6), count), next)
                << "one square millimetre more in all";
        }
    }
}

TEST(GrilleSizeTable, AnAreaBeyondTheDoubleRangeProposesNothing)
{
    // 1e999 does not fit a double, so AreaPerGrille gives no area and no size is chosen.
    EXPECT_EQ(AreaPerGrille("1e999", 2), std::nullopt);
    EXPECT_EQ(Chosen("1e999", 2), kKeepsPrevious);
}

TEST(DeflectorDiameterTable, ChoosesTheFirstDiameterNotSmaller)
{
    // Each case expects the first table diameter not smaller than the given one. Equality
    // qualifies, and anything below the smallest, zero included, gets 16.
    const struct {
        const char* name;
        double diameter;
        Proposal proposal;
    } cases[] = {
        {"between 300 and 350", 345.6, "350"},
        {"equal qualifies", 350, "350"},
        {"between 100 and 150", 110, "125"},
        {"below the smallest", 10, "16"},
        {"zero", 0, "16"},
        {"largest", 1200, "1200"},
        {"above the largest", 1200.0001, kKeepsPrevious},
        {"far above the largest", 1300, kKeepsPrevious},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseDeflectorDiameter(c.diameter), c.proposal);
    }
    const auto& table = DeflectorDiameterTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        SCOPED_TRACE(std::string(table[row].text));
        // Every row's text must read back to exactly its millimetres, which the two checks below
        // rely on.
        EXPECT_EQ(TextToReal(table[row].text), table[row].millimetres);
        EXPECT_EQ(ChooseDeflectorDiameter(table[row].millimetres), std::string(table[row].text));
        const Proposal next = row + 1 < table.size() ? Proposal(std::string(table[row + 1].text)) : kKeepsPrevious;
        // nextafter towards 1e9 is the smallest double above the row's diameter, so the comparison
        // has no tolerance and even that moves to the next row.
        EXPECT_EQ(ChooseDeflectorDiameter(std::nextafter(table[row].millimetres, 1e9)), next);
    }
}

using test::RecordingMessages;

// store_ and messages_ are declared before selection_, so they are constructed first, as its
// initializer needs.
class DeflectorSelectionTest : public testing::Test {
protected:
    // Writes under the name whose value the selection reads.
    void PublishDiameter(const DataValue& value) { store_.Bind(names::kDeflectorDiameter).Write(value); }

    NamedValueStore store_;
    RecordingMessages messages_;
    DeflectorSelection selection_{store_, messages_};
};

TEST_F(DeflectorSelectionTest, SharesTheExhaustDiameterAmongTheCount)
{
    // The published diameter is divided by the square root of the count before the table is
    // searched: 243.7578/√3 = 140.73 picks 150, and 300/√2 = 212.13 picks 250. 1300 for one is
    // above 1200, so the not-found text is shown.
    const struct {
        const char* name;
        DataValue diameter;
        int count;
        const char* proposal;  // after a first proposal of "16" for 10 mm
    } cases[] = {
        {"defaults, one deflector", DataValue::Real(243.7578), 1, "250"},
        {"defaults, two deflectors (172.36)", DataValue::Real(243.7578), 2, "200"},
        {"defaults, three deflectors (140.73)", DataValue::Real(243.7578), 3, "150"},
        {"defaults, four deflectors (121.88)", DataValue::Real(243.7578), 4, "125"},
        {"300 shared by two (212.13)", DataValue::Real(300), 2, "250"},
        {"400 shared by four is exactly 200", DataValue::Real(400), 4, "200"},
        {"above the largest says that none fits", DataValue::Real(1300), 1, "не найден"},
        {"above the largest, shared by two (919.24)", DataValue::Real(1300), 2, "1000"},
        {"nothing published reads as 0", DataValue(), 1, "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeflectorSelection selection(store_, messages_);
        // Refreshing once at 10 mm first proposes "16", so each expected proposal replaces an
        // earlier one.
        PublishDiameter(DataValue::Real(10));
        selection.Refresh();
        PublishDiameter(c.diameter);
        selection.SetCount(c.count);
        selection.Refresh();
        EXPECT_EQ(selection.Count(), c.count);
        EXPECT_EQ(selection.Diameter(), c.proposal);
    }
    // The messages are shared by all cases, and none of them, the not-found ones included, shows a
    // message.
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(DeflectorSelectionTest, ACountTakenBeforeTheFirstRefreshProposesNothingYet)
{
    PublishDiameter(DataValue::Real(1300));
    selection_.SetCount(4);
    // Before the first refresh the count is only stored, and the diameter text stays "0".
    EXPECT_EQ(selection_.Diameter(), "0");
    selection_.SetCount(9);
    // 9 is not taken, so the count stays 4.
    EXPECT_EQ(selection_.Count(), 4);
    selection_.SetCount(1);
    selection_.Refresh();
    EXPECT_EQ(selection_.Diameter(), "не найден");  // 1300 mm: nothing fits
    // Once refreshed, a count change proposes again from the diameter published now.
    selection_.SetCount(2);
    EXPECT_EQ(selection_.Diameter(), "1000");
    // The deflector selection uses the diameter published at the count change, unlike
    // GrilleSelection, which divides the area of its last refresh.
    PublishDiameter(DataValue::Real(243.7578));
    selection_.SetCount(1);
    EXPECT_EQ(selection_.Diameter(), "250");
}

TEST_F(DeflectorSelectionTest, AFailingEvaluationShowsTheEvaluatorsMessageAndProposesNothing)
{
    PublishDiameter(DataValue::Real(345.6));
    selection_.Refresh();
    // A published failure makes Refresh show exactly one message and keep the earlier proposal
    // "350".
    PublishDiameter(DataValue::FailureMarker(1));
    selection_.Refresh();
    EXPECT_EQ(selection_.Diameter(), "350");
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].caption, "String-Debug");
    EXPECT_EQ(messages_.shown[0].text, "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 5");
}

TEST(GrilleSelection, ProposesForTheAreaReadAtTheLastRefresh)
{
    NamedValueStore store;
    // The binding writes under the grille-area name that the selection reads on Refresh.
    const NamedValueStore::Binding area = store.Bind(names::kGrilleArea);
    GrilleSelection selection(store);
    area.Write(DataValue::Real(12.8));
    selection.SetCount(4);  // only taken: nothing has been read yet
    EXPECT_EQ(selection.Size(), "0");
    // SizeArea is the chosen size's own area in m², and nullopt while nothing is chosen or nothing
    // fits.
    EXPECT_EQ(selection.SizeArea(), std::nullopt);
    selection.SetCount(1);
    selection.Refresh();
    EXPECT_EQ(selection.Size(), "не найден");  // 12.8 m2 for one grille: nothing covers it
    EXPECT_EQ(selection.SizeArea(), std::nullopt);
    selection.SetCount(4);
    EXPECT_EQ(selection.Size(), "2000х1600");  // 3.2 m2, its own area
    EXPECT_EQ(selection.SizeArea(), 3.2);

    // A count change divides the area read at the refresh, not a value published since.
    area.Write(DataValue::Real(0.1206));
    selection.SetCount(3);
    EXPECT_EQ(selection.Size(), "не найден");  // 4.27 m2 fits nothing; 0.0402 m2 would be "300х200"
    selection.Refresh();
    EXPECT_EQ(selection.Size(), "300х200");
    // After the refresh 0.1206/3 = 0.0402 m² is read, and 300х200's own area of 0.06 is reported.
    EXPECT_EQ(selection.SizeArea(), 0.06);
    EXPECT_EQ(selection.Count(), 3);

    // An area that is not a number reads by the text rules, as the page's field would.
    area.Write(DataValue::Text("0,5"));
    // Count 1 still divides the 0.1206 of the last refresh, so 700х200 at 0.14 m² is proposed
    // before "0,5" is read.
    selection.SetCount(1);
    EXPECT_EQ(selection.Size(), "700х200");
    selection.Refresh();
    EXPECT_EQ(selection.Size(), "не найден");  // "0,5" reads as 5 m2: nothing fits, never the previous size
}

}  // namespace
}  // namespace zef
