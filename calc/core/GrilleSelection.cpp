/*
 * Keeps the whole grille choice in one copyable State. Refresh snapshots the grille-area named
 * value as text. Every later proposal works from that snapshot and the count, so SetCount never
 * rereads the store. Propose always sets size and sizeArea together: either both from the chosen
 * table entry, or the no-size text with no area.
 */
#include "calc/core/GrilleSelection.h"

#include "calc/core/CountRange.h"
#include "calc/core/GrilleSizeTable.h"
#include "params/ParameterNames.h"
#include "texts/UserTexts.h"

namespace zef {

GrilleSelection::GrilleSelection(NamedValueStore& store) : area_(store.Bind(names::kGrilleArea)) {}

void GrilleSelection::Refresh()
{
    state_.areaText = AsText(area_.Read());
    state_.refreshed = true;
    Propose();
}

void GrilleSelection::SetCount(int count)
{
    state_.count = ClampCount(count);
    // Before the first refresh there is no area text to propose from, so only the count is stored.
    if (state_.refreshed)
        Propose();
}

std::optional<double> GrilleSelection::AreaPerGrille() const
{
    if (!state_.refreshed)
        return std::nullopt;
    return zef::AreaPerGrille(state_.areaText, state_.count);
}

bool GrilleSelection::FitsAtTheLargestCount() const
{
    // Tests the area read at the last refresh, not the present count.
    return ChooseGrilleSize(state_.areaText, kMaximumCount).has_value();
}

void GrilleSelection::Propose()
{
    const std::optional<double> perGrille = AreaPerGrille();
    // When the area read is no number, the earlier size and area are left as they were.
    if (!perGrille)
        return;
    const std::optional<GrilleSize> chosen = ChooseGrilleSize(state_.areaText, state_.count);
    // A room too large for every standard grille says so: never the size of an earlier room.
    state_.size = chosen ? std::string(chosen->sizeText) : std::string(Text(UserText::NoStandardSize));
    state_.sizeArea = chosen ? std::optional<double>(chosen->AreaInSquareMetres()) : std::nullopt;
}

}  // namespace zef
