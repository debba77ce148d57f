/*
 * Lists the named values behind report placeholders [1] to [16] and gathers a ReportData from a
 * store. The list is bound in its own order, and each binding's text becomes the value text at the
 * same index. The proposals overload then appends seven more texts for [17] to [23].
 */
#include "report/core/ReportDataItems.h"

#include <string_view>

#include "numbers/DataValue.h"
#include "numbers/NumberText.h"
#include "params/ParameterNames.h"

namespace zef {
namespace {

constexpr double kProposalRoundingStep = 0.0001;

std::string RoundedText(std::optional<double> value)
{
    // No value gives the empty text, so its placeholder prints nothing.
    if (!value)
        return {};
    double rounded = *value;  // kept as it is where the rounding cannot take it
    RoundToStep(*value, kProposalRoundingStep, rounded);
    return RealToText(rounded);
}

// `text` with its blanks made non-breaking, so that a line of the note breaks before it or not
// at all.
std::string NonBreaking(std::string_view text)
{
    std::string kept;
    // Bytes other than the ASCII blank are copied one at a time, so multi-byte letters stay whole.
    for (const char c : text)
        kept += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return kept;
}

}  // namespace

const std::array<const char*, kReportDataItemCount>& ReportDataItems()
{
    // Built once, on the first call. Its order is the placeholder order that TakeReportData and
    // RenderReport count on, so moving an entry here moves its value to another placeholder.
    static const std::array<const char*, kReportDataItemCount> items = {
        names::kPower,              // [1]
        names::kEfficiency,         // [2]
        names::kHeatingValue,       // [3]
        names::kRoomVolume,         // [4]
        names::kGasConsumption,     // [5]
        names::kCombustionAir,      // [6]
        names::kSupplyAir,          // [7]
        names::kPowerInKilowatts,   // [8]
        names::kGrilleFreeSection,  // [9]
        names::kAirExchange,        // [10]
        names::kAirVelocity,        // [11]
        names::kExcessAir,          // [12]
        names::kGrilleArea,         // [13]
        names::kDeflectorDiameter,  // [14]
        names::kGlazingSmall,       // [15]
        names::kGlazingBuiltIn,     // [16]
    };
    return items;
}

std::vector<NamedValueStore::Binding> BindReportDataItems(NamedValueStore& store)
{
    std::vector<NamedValueStore::Binding> bindings;
    for (const char* name : ReportDataItems())
        bindings.push_back(store.Bind(name));
    return bindings;
}

ReportData TakeReportData(const std::vector<NamedValueStore::Binding>& dataItems,
                          const NamedValueStore::Binding& chamberType)
{
    ReportData data;
    // A binding that is not bound reads as the empty value.
    data.chamber = ChamberOfValue(AsInteger(chamberType.Read()));
    // One text per binding, in the same order, so valueTexts holds exactly as many entries as
    // there are bindings.
    for (const NamedValueStore::Binding& item : dataItems)
        data.valueTexts.push_back(AsText(item.Read()));
    return data;
}

ReportData TakeReportData(NamedValueStore& calculation)
{
    return TakeReportData(BindReportDataItems(calculation), calculation.Bind(names::kChamberType));
}

ReportData TakeReportData(NamedValueStore& calculation, const ReportProposals& proposals)
{
    ReportData data = TakeReportData(calculation);
    // Appended after the sixteen data texts in member order, at indexes 16 to 22. The proposed
    // grille gets its "; " prefix only when there is one.
    data.valueTexts.insert(
        data.valueTexts.end(),
        {IntegerToText(proposals.grilleCount), RoundedText(proposals.areaPerGrille), proposals.grilleSize,
         IntegerToText(proposals.deflectorCount), RoundedText(proposals.diameterPerDeflector),
         proposals.deflectorDiameter,
         proposals.proposedGrille.empty() ? std::string() : "; " + NonBreaking(proposals.proposedGrille)});
    return data;
}

}  // namespace zef
