#pragma once

// The identifiers of the main window's controls, by which the window tells them apart and the
// tests find them.

namespace zef::win32 {

enum ControlId : int {
    kBoilerTypeList = 100,
    kPowerUnitList,
    kRoomVolumeButton,
    kCalculateButton,
    kReportButton,
    kTabs,
    kProgressBar,
    kSiteButton,
    kSourceField = 200,    // + the source field's index, top to bottom
    kPageField = 300,      // + 10 × the page's tab index + the row, top to bottom
    kCountSelector = 400,  // + the page's tab index
    kPage = 500,           // + the page's tab index
    kSourcePanel = 510,
    kAboutMenuItem = 600,
    kLicenceMenuItem,
    kOpenMenuItem,
    kSaveAsMenuItem,
};

inline constexpr int PageFieldId(int page, int row) { return kPageField + 10 * page + row; }

}  // namespace zef::win32
