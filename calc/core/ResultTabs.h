#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "texts/EnumTable.h"
#include "texts/UserTexts.h"

namespace zef {

class BoilerRoomCalculation;

// The four result pages under the main window's tab strip, in tab order.
enum class ResultTab { General, Grille, Deflector, Glazing, Count };

inline constexpr std::array<ResultTab, kEnumeratorCount<ResultTab>> kResultTabs = Enumerators<ResultTab>();

// What a row of a result page shows: the text of a named value, or a count or proposal of the
// grille or deflector choice, or the check of the proposed grille's area (GrilleCheckText).
enum class RowContent { NamedValue, GrilleCount, GrilleSize, GrilleCheck, DeflectorCount, DeflectorDiameter };

struct ResultRow {
    UserText caption;  // the row's label
    RowContent content;
    const char* namedValue;  // for RowContent::NamedValue
};

struct ResultTabText {
    ResultTab page;
    UserText tab;                     // the tab's caption, with its blanks
    std::span<const ResultRow> rows;  // top to bottom
};

const ResultTabText& ResultTabTexts(ResultTab tab);

// The text a row's field shows for the calculation as it stands: a named value by the number
// text rules (empty while nothing was written), a count in decimal, a proposal as listed.
std::string ResultRowText(const BoilerRoomCalculation& calculation, const ResultRow& row);

// The hint that replaces a row's own while its proposal says that no standard size fits: it
// tells the user to raise the count, or, at the largest count, what else can be done. Nothing for
// every other row and state.
std::optional<UserText> ResultRowHint(const BoilerRoomCalculation& calculation, const ResultRow& row);

}  // namespace zef
