#pragma once

#include <optional>
#include <string>

#include "params/NamedValueStore.h"

namespace zef {

// The louver grille choice: how many grilles share the required grille area (1 to 4) and the
// standard size proposed for one of them. The area is read as the text of "Площадь решетки, м2"
// at each refresh, as the grille page shows it; a change of the count proposes again for the
// area read at the last refresh. Before the first refresh a count is only taken, as the page's
// count cannot change before its first refresh.
class GrilleSelection {
public:
    explicit GrilleSelection(NamedValueStore& store);

    // Reads the grille area now and proposes a size for the present count.
    void Refresh();
    // Takes a count, brought into 1 to 4, and proposes again once refreshed.
    void SetCount(int count);
    int Count() const { return state_.count; }
    // The proposed size text: the first standard size whose own area covers the area per grille;
    // "0" until a size has been proposed, "не найден" (NoStandardSize) when no size covers it
    // (more than 3.2 m2 per grille).
    const std::string& Size() const { return state_.size; }
    // Whether some standard size would cover the area read at the last refresh when the largest
    // count of grilles shared it.
    bool FitsAtTheLargestCount() const;
    // The proposed size's own gross area, m2; nothing while no size is proposed.
    std::optional<double> SizeArea() const { return state_.sizeArea; }
    // The area each grille must have, for which the size was proposed; nothing before the first
    // refresh, or when the area read is no number.
    std::optional<double> AreaPerGrille() const;

    // What the choice holds; a fresh one is as before the first refresh.
    struct State {
        std::string areaText;
        bool refreshed = false;
        int count = 1;
        std::string size{'0'};
        std::optional<double> sizeArea;
    };
    const State& Held() const { return state_; }
    void Restore(const State& state) { state_ = state; }

private:
    void Propose();

    NamedValueStore::Binding area_;
    State state_;
};

}  // namespace zef
