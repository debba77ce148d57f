#pragma once

#include <filesystem>
#include <optional>

#include "session/InputsFileSession.h"

class QFileDialog;
class QWidget;

namespace zef {

// Sets `dialog` up as the file dialog for "Открыть…" (an existing zef.ft) or "Сохранить как…" (a
// name, with ".ft" added when it has no suffix), showing the files "*.ft". It starts at the
// window's named file `current`, or in the home folder while there is none.
void SetUpInputsFileDialog(QFileDialog& dialog, InputsFileQuestion question, const std::filesystem::path& current);

// The platform's file dialog, set up by SetUpInputsFileDialog, modal over `parent`. Nothing when
// the user cancels.
std::optional<std::filesystem::path> AskWithFileDialog(QWidget* parent, InputsFileQuestion question,
                                                       const std::filesystem::path& current);

}  // namespace zef
