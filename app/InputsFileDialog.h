#pragma once

#include <filesystem>
#include <optional>

#include "session/InputsFileSession.h"

class QWidget;

namespace zef {

// The platform's file dialog for "Открыть…" (an existing zef.ft) and "Сохранить как…" (a name,
// with ".ft" added when it has no suffix), showing the files "*.ft", modal over `parent`. It
// starts at the window's named file `current`, or in the home folder while there is none.
// Nothing when the user cancels.
std::optional<std::filesystem::path> AskWithFileDialog(QWidget* parent, InputsFileQuestion question,
                                                       const std::filesystem::path& current);

}  // namespace zef
