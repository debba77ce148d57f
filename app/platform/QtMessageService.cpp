/*
 * Builds modal message boxes without an icon from UTF-8 text and shows them over the active
 * window, blocking in exec until the box is closed; the box is destroyed when ShowMessage returns.
 */
#include "app/platform/QtMessageService.h"

#include <QApplication>

namespace zef {

std::unique_ptr<QMessageBox> BuildMessageBox(std::string_view caption, std::string_view text, QWidget* owner)
{
    return std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok, owner);
}

void QtMessageService::ShowMessage(std::string_view caption, std::string_view text)
{
    BuildMessageBox(caption, text, QApplication::activeWindow())->exec();
}

}  // namespace zef
