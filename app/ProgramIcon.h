#pragma once

#include <QIcon>

namespace zef {

// The program's icon: a louvre grille (slanted slats in a frame), drawn at the usual sizes.
QIcon ProgramIcon();

}  // namespace zef
