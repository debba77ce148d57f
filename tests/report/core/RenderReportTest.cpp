#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ReportFixture.h"
#include "report/core/RenderReport.h"

namespace zef::test {
namespace {

using testing::HasSubstr;

// The report of the defaults' results with value text `item` (placeholder [item+1]) replaced by
// `text`, decoded from Windows-1251.
std::string ReportWith(std::size_t item, const std::string& text)
{
    ReportSources sources;
    sources.WriteDefaultsAndResults();
    ReportData data = TakeReportData(sources.store);
    data.valueTexts.at(item) = text;
    return DecodeCp1251(RenderReport(ReportTemplates(), data));
}

// Placeholders are replaced one after another, [1] to [40], each in the document the earlier
// replacements left: a later placeholder that an earlier value brought in is filled too, while
// an earlier one, or the value's own, stays as it came.
TEST(RenderReportTest, PlaceholdersAreFilledInOrderEachInTheDocumentTheEarlierOnesLeft)
{
    const struct {
        const char* name;
        std::size_t item;
        std::string text;
        std::string expected;
    } cases[] = {
        {"LaterPlaceholderInAValueIsFilled", 1, "[12]", ">- 1.2 %, КПД"},
        {"PlaceholderWithoutADataItemInAValueIsEmptied", 10, "[39]", ">- м/с, допустимая"},
        {"TheLastPlaceholderInAValueIsFilledToo", 10, "[40]", ">- м/с, допустимая"},
        {"EarlierPlaceholderInAValueStays", 9, "[3]", ">- [3], необходимая кратность"},
        {"ValueIsNotSearchedForItsOwnPlaceholder", 3, "[4]x", "V = [4]x * 3 + 135.7 = 303.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(ReportWith(c.item, c.text), HasSubstr(c.expected));
    }
}

}  // namespace
}  // namespace zef::test
