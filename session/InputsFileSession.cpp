#include "session/InputsFileSession.h"

#include <system_error>
#include <utility>

#include "calc/core/UnreadableSavedInputsText.h"
#include "files/FileBytes.h"
#include "files/Utf8Path.h"
#include "params/SavedInputsContent.h"
#include "report/core/WriteFailureReason.h"
#include "texts/UserTexts.h"

namespace zef {
namespace {

// The message box that the inputs could not be saved to `file`, as closing shows it.
ShownMessage SaveFailed(const std::filesystem::path& file, std::error_code error)
{
    if (file.empty())
        return {std::string(Text(UserText::InputErrorCaption)),
                std::string(Text(UserText::NoUserFolderForSavedInputs))};
    return {std::string(Text(UserText::InputErrorCaption)),
            WriteFailedMessage(UserText::SavedInputsWriteFailedPrefix, file, error.value())};
}

// Why a file could not be read, in the words of the write failures where those fit a read too.
std::string ReadFailureReason(std::error_code error)
{
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return std::string(Text(UserText::NoReadPermission));
    if (error == std::errc::no_such_file_or_directory)
        return std::string(Text(UserText::FileNotFound));
    return WriteFailureReason(error.value());
}

// How `file` reads; unless Done, `error` says why.
FileRead TryReading(const std::filesystem::path& file, std::error_code& error)
{
    std::string bytes;
    const FileRead read = ReadFileBytes(file, bytes, nullptr, &error);
    if (read == FileRead::Missing)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    return read;
}

// The message that names a file the user named which cannot be read, and says why.
ShownMessage NotRead(const std::filesystem::path& file, std::error_code error)
{
    return {std::string(Text(UserText::UnreadableSavedInputsCaption)),
            std::string(Text(UserText::UnreadableSavedInputsPrefix)) + PathText(file) +
                std::string(Text(UserText::UnreadableSavedInputsNotRead)) + ReadFailureReason(error) + "."};
}

std::filesystem::path Absolute(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? file : absolute).lexically_normal();
}

}  // namespace

InputsFileSession::InputsFileSession(NamedValueStore& store, Calculator& calculator, MessageService& messages,
                                     SavedInputsLocation ownFile)
    : store_(store), calculator_(calculator), messages_(messages), ownFile_(std::move(ownFile))
{
    file_.emplace(store_, ownFile_);
}

void InputsFileSession::Load(const std::filesystem::path& named)
{
    std::error_code error;
    if (named.empty()) {
        LoadFrom(ownFile_);
    } else if (TryReading(named, error) == FileRead::Failed) {
        const ShownMessage problem = NotRead(named, error);
        messages_.ShowMessage(problem.caption, problem.text);
        LoadFrom(ownFile_);
    } else {
        // A file that is not there yet is a new boiler room, which closing creates.
        LoadFrom(LocationOf(Absolute(named), {}));
    }
}

bool InputsFileSession::Open(const std::filesystem::path& file)
{
    if (std::error_code error; TryReading(file, error) != FileRead::Done) {
        const ShownMessage problem = NotRead(file, error);
        messages_.ShowMessage(problem.caption, problem.text);
        return false;
    }
    if (Edited()) {
        std::error_code error;
        if (!file_->Save(&error)) {
            const ShownMessage failed = SaveFailed(Path(), error);
            messages_.ShowMessage(failed.caption, failed.text);
            return false;
        }
    }
    LoadFrom(LocationOf(Absolute(file), {}));
    return true;
}

bool InputsFileSession::SaveAs(const std::filesystem::path& file)
{
    // A new file takes the current file's other lines, as a copy of it would.
    const SavedInputsLocation location = LocationOf(Absolute(file), Path());
    SavedInputsFile target(store_, location);
    std::error_code error;
    if (!target.Save(&error)) {
        const ShownMessage failed = SaveFailed(location.file, error);
        messages_.ShowMessage(failed.caption, failed.text);
        return false;
    }
    // The file is there now: later saves keep its own lines.
    file_.emplace(store_, location == ownFile_ ? ownFile_ : SavedInputsLocation(location.file));
    TakeInputsAsSaved();
    return true;
}

std::optional<ShownMessage> InputsFileSession::SaveOnClose()
{
    std::error_code error;
    if (file_->Save(&error)) {
        TakeInputsAsSaved();
        return std::nullopt;
    }
    if (error == std::errc::illegal_byte_sequence && file_->LoadedUnreadable())
        return std::nullopt;
    return SaveFailed(Path(), error);
}

bool InputsFileSession::Edited() { return SaveSavedInputs(store_, std::string()) != savedInputs_; }

std::filesystem::path InputsFileSession::NamedFile() const
{
    return Path() == ownFile_.file ? std::filesystem::path() : Path();
}

std::string InputsFileSession::WindowTitle() const
{
    std::string title(Text(UserText::MainWindowTitle));
    if (const std::filesystem::path named = NamedFile(); !named.empty()) {
        const std::u8string name = named.filename().u8string();
        title += Text(UserText::TitleFileSeparator);
        title.append(name.begin(), name.end());
    }
    return title;
}

SavedInputsLocation InputsFileSession::LocationOf(const std::filesystem::path& file,
                                                  const std::filesystem::path& startingValues) const
{
    std::error_code error;
    if (std::filesystem::equivalent(file, ownFile_.file, error) || file == Absolute(ownFile_.file))
        return ownFile_;
    return {file, startingValues};
}

void InputsFileSession::LoadFrom(SavedInputsLocation location)
{
    file_.emplace(store_, std::move(location));
    const std::filesystem::path read = file_->Load();
    BoilerRoomCalculation& room = calculator_.Room();
    room.FillSourceFields();
    // A file without the unit or the boiler type keeps the window's choice, which the next save
    // then writes.
    room.SetPowerUnit(room.ChosenPowerUnit());
    if (const std::optional<Chamber> chamber = room.ChosenChamber())
        room.SetChamber(*chamber);
    TakeInputsAsSaved();
    if (const std::optional<UnreadableEncoding> why = file_->LoadedUnreadable())
        messages_.ShowMessage(Text(UserText::UnreadableSavedInputsCaption),
                              UnreadableSavedInputsText(PathText(read), *why));
}

void InputsFileSession::TakeInputsAsSaved() { savedInputs_ = SaveSavedInputs(store_, std::string()); }

}  // namespace zef
