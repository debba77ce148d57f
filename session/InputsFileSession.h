#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "params/NamedValueStore.h"
#include "params/SavedInputsFile.h"
#include "platform/MessageService.h"
#include "session/Calculator.h"
#include "session/CollectedMessages.h"

namespace zef {

// What a window asks the user for through its file dialogs: a zef.ft to open, or the name under
// which to save the inputs.
enum class InputsFileQuestion { Open, SaveAs };

// A window's file dialog, or a test's stand-in: the file the user chose (nothing when the user
// cancelled), asked while `current` is the window's named file (empty for the user's own file).
using AskForInputsFile =
    std::function<std::optional<std::filesystem::path>(InputsFileQuestion, const std::filesystem::path& current)>;

// The zef.ft whose inputs a window shows and saves: the user's own file (where
// SavedInputsFile::LocationFor puts it), or one of a designer's many boiler rooms, named on the
// command line, opened with "Открыть…" or saved with "Сохранить как…". The window forwards its
// start, those two menu items and its closing here, and shows the fields and the caption that
// come back; messages go to the message service.
class InputsFileSession {
public:
    InputsFileSession(NamedValueStore& store, Calculator& calculator, MessageService& messages,
                      SavedInputsLocation ownFile);

    // The start: the inputs of `named` (none: the user's own file) loaded into the named values
    // and the calculator's fields. A named file that is not there yet is a new boiler room,
    // created on closing; one that is there but cannot be read is named in a message, and the
    // user's own file is loaded instead. A file whose encoding cannot be read faithfully gives
    // the defaults, with the one warning that names it.
    void Load(const std::filesystem::path& named = {});

    // "Открыть…": saves the current inputs to the current file first when they were edited since
    // they were loaded or saved, as closing would, then loads `file`, which becomes the current
    // file. False, after a message, when the edits could not be saved or `file` cannot be read:
    // then the window keeps its file and its inputs.
    bool Open(const std::filesystem::path& file);

    // "Сохранить как…": writes the inputs into `file` (keeping the other lines of a file that is
    // there, and carrying the current file's other lines into a new one), which then becomes
    // the current file: later saves go there. False, after a message, when it could not be
    // written: then the window keeps its file.
    bool SaveAs(const std::filesystem::path& file);

    // Closing: the inputs saved to the current file. The message to show when they could not be
    // saved, none when they were, or when the file was named at loading as one that is never
    // saved to (its encoding cannot be read faithfully).
    std::optional<ShownMessage> SaveOnClose();

    // Whether the inputs differ from those last loaded from or saved to the current file.
    bool Edited();
    // The file that is loaded and saved.
    const std::filesystem::path& Path() const { return file_->Path(); }
    // The current file when the user named it; empty while it is the user's own file.
    std::filesystem::path NamedFile() const;
    // The main window's caption, followed by the named file's name.
    std::string WindowTitle() const;

private:
    // Where `file` is loaded and saved: the user's own location when it is the user's own file.
    SavedInputsLocation LocationOf(const std::filesystem::path& file,
                                   const std::filesystem::path& startingValues) const;
    void LoadFrom(SavedInputsLocation location);
    void TakeInputsAsSaved();

    NamedValueStore& store_;
    Calculator& calculator_;
    MessageService& messages_;
    SavedInputsLocation ownFile_;
    std::optional<SavedInputsFile> file_;
    std::string savedInputs_;  // the inputs as last loaded or saved, as a zef.ft of their own
};

}  // namespace zef
