#include "app/platform/QtShellService.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace zef {

QUrl ShellTargetUrl(const QString& target)
{
    const QUrl address(target, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return address;
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

QtShellService::~QtShellService()
{
    // Destroying a QProcess kills its program: the openers are let go instead, to end on their own.
    for (QProcess* opener : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        opener->disconnect();
        opener->setParent(nullptr);
    }
}

bool QtShellService::Open(std::string_view target)
{
    return OpenWatchingForFailure(target, [] {});
}

bool QtShellService::OpenWatchingForFailure(std::string_view target, std::function<void()> failedLater)
{
    const QUrl url = ShellTargetUrl(QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size())));
    // Qt's desktop services also start xdg-open, but detached: its failure would go unheard.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(url);

    // The address begins with its scheme ("file:", "http:", "https:"), so it never reads as an option.
    auto* opener = new QProcess(this);
    opener->setProgram(xdgOpen);
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    // The opener is done either way once it has ended or could not start; it is told once.
    const auto done = [opener, failedLater = std::move(failedLater)](bool failed) {
        opener->disconnect();
        opener->setParent(nullptr);
        opener->deleteLater();
        if (failed)
            failedLater();
    };
    connect(opener, &QProcess::errorOccurred, opener, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(true);
    });
    connect(opener, &QProcess::finished, opener, [done](int exitCode, QProcess::ExitStatus status) {
        done(status != QProcess::NormalExit || exitCode != 0);
    });
    opener->start();
    return true;
}

}  // namespace zef
