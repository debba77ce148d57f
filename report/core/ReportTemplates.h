#pragma once

#include "params/ChamberType.h"
#include "report/core/ReportText.h"

namespace zef {

// The two report templates, read once from the built-in texts "STR3" (boilers with an open
// combustion chamber) and "STR4" (closed combustion chamber), turned from Windows-1251 into
// UTF-8 and split into lines.
class ReportTemplates {
public:
    ReportTemplates();

    const DocumentLines& ForChamber(Chamber chamber) const;

private:
    DocumentLines openChamber_;
    DocumentLines closedChamber_;
};

}  // namespace zef
