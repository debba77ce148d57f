#pragma once

#include <QRect>

#include "texts/UserTexts.h"

namespace zef {

// Where a labelled field of a panel or page stands, relative to its frame: the label's and the
// field's rectangles, the field's hint and its object name.
struct FieldRow {
    QRect labelRect;
    QRect fieldRect;
    UserText hint;
    const char* objectName;
};

}  // namespace zef
