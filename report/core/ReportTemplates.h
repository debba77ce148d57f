#pragma once

#include <cstdint>

#include "report/core/ReportText.h"

namespace zef {

// The two report templates, read once from the built-in texts "STR3" (boilers with an open
// combustion chamber) and "STR4" (closed combustion chamber), turned from Windows-1251 into
// UTF-8 and split into lines.
class ReportTemplates {
public:
    ReportTemplates();

    // The template for the value of "камеры сгорания": 1 is the closed chamber; 0, an empty
    // value and any other number choose the open chamber, the boiler type the program starts with.
    const DocumentLines& ForChamberType(std::int32_t chamberType) const;

private:
    DocumentLines openChamber_;
    DocumentLines closedChamber_;
};

}  // namespace zef
