/*
 * Builds and runs the Qt file dialog that picks an inputs file to open or to save as.
 * SetUpInputsFileDialog sets the dialog's title, filter, mode and starting place.
 * AskWithFileDialog runs the dialog modally and returns the first chosen file as a
 * std::filesystem::path, or nothing. Paths pass between std::filesystem and QString as UTF-16.
 */
#include "app/InputsFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "calc/widgets/UiText.h"

namespace zef {
namespace {

// The generic form uses forward slashes, which Qt accepts on every platform.
QString PathString(const std::filesystem::path& path) { return QString::fromStdU16String(path.generic_u16string()); }

// The menu item's text without its ellipsis names the dialog.
QString DialogTitle(UserText item)
{
    QString title = UiText(item);
    // Only one trailing ellipsis character is dropped; a title without one is kept as it is.
    if (title.endsWith(QChar(0x2026)))
        title.chop(1);
    return title;
}

}  // namespace

void SetUpInputsFileDialog(QFileDialog& dialog, InputsFileQuestion question, const std::filesystem::path& current)
{
    const bool open = question == InputsFileQuestion::Open;
    dialog.setWindowTitle(DialogTitle(open ? UserText::OpenMenuItem : UserText::SaveAsMenuItem));
    dialog.setNameFilter(UiText(UserText::InputsFileKind) + QStringLiteral(" (*.ft)"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("ft"));
    // With no named file, no name is preselected.
    if (current.empty()) {
        dialog.setDirectory(QDir::homePath());
    } else {
        dialog.setDirectory(PathString(current.parent_path()));
        dialog.selectFile(PathString(current.filename()));
    }
}

std::optional<std::filesystem::path> AskWithFileDialog(QWidget* parent, InputsFileQuestion question,
                                                       const std::filesystem::path& current)
{
    QFileDialog dialog(parent);
    SetUpInputsFileDialog(dialog, question, current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog could still hand back no file; that counts as a cancel.
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(chosen.front().toStdU16String());
}

}  // namespace zef
