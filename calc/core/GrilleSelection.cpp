#include "calc/core/GrilleSelection.h"

#include "calc/core/CountRange.h"
#include "calc/core/GrilleSizeTable.h"
#include "params/ParameterNames.h"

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
    if (state_.refreshed)
        Propose();
}

void GrilleSelection::Propose()
{
    const std::optional<double> perGrille = AreaPerGrille(state_.areaText, state_.count);
    if (!perGrille)
        return;
    if (auto size = ChooseGrilleSize(*perGrille))
        state_.size = std::move(*size);
}

}  // namespace zef
