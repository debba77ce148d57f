#include "app/platform/QtShellService.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace zef {

QUrl ShellTargetUrl(const QString& target)
{
    const QUrl address(target, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return address;
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool QtShellService::Open(std::string_view target)
{
    return QDesktopServices::openUrl(
        ShellTargetUrl(QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()))));
}

}  // namespace zef
