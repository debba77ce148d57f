#pragma once

// Where the window's items stand, in pixels at 96 DPI (scaled at other settings): the client
// area's own controls, the source data panel's rows and the result pages' rows. The Linux
// window places the same items at the same pixels.

#include <array>
#include <span>

#include "calc/core/ResultTabs.h"
#include "calc/core/SourceFields.h"
#include "texts/EnumTable.h"

#include "calc/core/SiteButtonSlideSteps.h"

namespace zef::win32::layout {

struct Box {
    int left, top, width, height;
};

// A labelled field: its label's and its field's boxes, relative to the panel or page.
struct Row {
    Box label;
    Box field;
};

inline constexpr int kOuterWidth = 351;
inline constexpr int kOuterHeight = 550;

inline constexpr Box kSourcePanel{20, 10, 310, 251};
inline constexpr Box kBoilerTypeList{8, 16, 295, 21};
inline constexpr Box kPowerUnitList{170, 42, 75, 21};
inline constexpr Box kRoomVolumeButton{170, 126, 75, 20};
// Each source field's row, top to bottom.
struct SourceRow {
    SourceField field;
    Row row;
};
inline constexpr EnumTable<&SourceRow::field> kSourceRows{{
    {SourceField::Power, {{8, 47, 127, 17}, {250, 43, 50, 20}}},
    {SourceField::Efficiency, {{8, 74, 140, 17}, {250, 69, 50, 20}}},
    {SourceField::HeatingValue, {{8, 102, 244, 17}, {250, 99, 50, 20}}},
    {SourceField::RoomVolume, {{8, 131, 134, 17}, {250, 126, 50, 20}}},
    {SourceField::AirExchange, {{8, 158, 242, 17}, {250, 156, 50, 20}}},
    {SourceField::AirVelocity, {{8, 188, 235, 17}, {250, 186, 50, 20}}},
    {SourceField::ExcessAir, {{8, 218, 224, 17}, {250, 216, 50, 20}}},
}};

inline constexpr Box kCalculateButton{16, 268, 85, 25};
inline constexpr Box kReportButton{115, 268, 210, 25};
// Where the site button starts, outside the client area; it slides in along its row.
inline constexpr Box kSiteButton{SiteButtonSlideSteps::kStartPosition, 268, 215, 25};
inline constexpr Box kProgressBar{331, 10, 10, 475};
inline constexpr Box kTabs{14, 300, 315, 185};
inline constexpr Box kResultPage{20, 327, 303, 150};
inline constexpr int kCountSelectorWidth = 33;  // its two arrows side by side

// The result pages' rows, in tab order, top to bottom.
inline constexpr std::array<Row, 4> kGeneralRows{{
    {{4, 19, 212, 17}, {230, 20, 65, 20}},
    {{4, 42, 212, 27}, {230, 45, 65, 20}},
    {{3, 73, 222, 20}, {230, 70, 65, 20}},
    {{3, 95, 222, 20}, {230, 95, 65, 20}},
}};
inline constexpr std::array<Row, 5> kGrilleRows{{
    {{4, 20, 203, 17}, {230, 20, 65, 20}},
    {{4, 45, 199, 17}, {230, 45, 65, 20}},
    {{4, 70, 171, 14}, {230, 70, 65, 20}},
    {{4, 95, 117, 20}, {230, 95, 65, 20}},
    // The check across the page: its label has no size, it only names the field for a screen
    // reader, as the field's text names its two areas.
    {{4, 120, 0, 0}, {4, 120, 291, 20}},
}};
inline constexpr std::array<Row, 3> kDeflectorRows{{
    {{4, 21, 222, 17}, {230, 20, 65, 20}},
    {{6, 48, 191, 21}, {230, 48, 65, 20}},
    {{4, 79, 226, 17}, {230, 79, 65, 20}},
}};
inline constexpr std::array<Row, 2> kGlazingRows{{
    {{4, 15, 217, 39}, {230, 20, 65, 20}},
    {{4, 67, 222, 27}, {230, 70, 65, 20}},
}};
// Each result page's rows, and the row that holds a count with its selector (-1: none).
struct PageRows {
    ResultTab page;
    std::span<const Row> rows;
    int countRow;
};
inline constexpr EnumTable<&PageRows::page> kPageRows{{
    {ResultTab::General, kGeneralRows, -1},
    {ResultTab::Grille, kGrilleRows, 2},
    {ResultTab::Deflector, kDeflectorRows, 1},
    {ResultTab::Glazing, kGlazingRows, -1},
}};

}  // namespace zef::win32::layout
