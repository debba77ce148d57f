#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "params/ChamberType.h"
#include "params/NamedValueStore.h"

namespace zef {

// The named value that fills each placeholder of the report: item i fills "[i+1]".
inline constexpr std::size_t kReportDataItemCount = 16;
const std::array<const char*, kReportDataItemCount>& ReportDataItems();

// The report's data items bound in `store`, in placeholder order.
std::vector<NamedValueStore::Binding> BindReportDataItems(NamedValueStore& store);

// What one report prints, taken from the named values in one piece: the chamber that
// "камеры сгорания" names (ChamberOfValue), which chooses the template, and the text of each data
// item in placeholder order, as the store holds it (an item that is not bound gives the empty text).
struct ReportData {
    Chamber chamber = Chamber::Open;
    std::vector<std::string> valueTexts;
};

ReportData TakeReportData(const std::vector<NamedValueStore::Binding>& dataItems,
                          const NamedValueStore::Binding& chamberType);
// The report's data items and "камеры сгорания" as `calculation` holds them now.
ReportData TakeReportData(NamedValueStore& calculation);

// What the grille and deflector pages propose for the counts chosen on them, which are no named
// values: they fill the placeholders after the data items, [17] to [23], in the order of the
// members. The area per grille and the diameter per deflector print rounded to 0.0001, as the
// calculation rounds its areas and diameters (nothing when there is none); a size that fits no
// standard one is the text the page shows, "не найден". What the proposed grille offers
// ("решетка 300х200, 0.06 м2", its blanks non-breaking so that it stays on one line) follows
// the area per grille after "; ", so that the note shows the grille's own area beside the one it
// must cover (nothing when it is empty).
struct ReportProposals {
    int grilleCount = 1;
    std::optional<double> areaPerGrille;
    std::string grilleSize;
    int deflectorCount = 1;
    std::optional<double> diameterPerDeflector;
    std::string deflectorDiameter;
    std::string proposedGrille;
};

// The report of `calculation` with the pages' `proposals`.
ReportData TakeReportData(NamedValueStore& calculation, const ReportProposals& proposals);

}  // namespace zef
