#include "windows/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {

const QString launcherName = QStringLiteral("xdg-open");
constexpr qsizetype keptErrorBytes = 1024;

// xdg-open tells by its exit code whether it found a program for the link,
// which Qt's own call does not pass on. Its process belongs to the
// application, so a window that closes meanwhile does not cut it short.
void Launch(const QString &launcher, const QUrl &url, const TDesktop::FailureReport &failed)
{
    auto *process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    // A browser that xdg-open runs in the foreground may write to it for
    // hours: only the end, where a failure is told, is kept.
    auto said = std::make_shared<QByteArray>();
    QObject::connect(process, &QProcess::readyReadStandardError, process, [process, said] {
        said->append(process->readAllStandardError());
        if (said->size() > keptErrorBytes)
            said->remove(0, said->size() - keptErrorBytes);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        failed({TLinkFailure::Kind::LauncherFailed, process->errorString()});
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, said, failed](int exitCode, QProcess::ExitStatus status) {
                         said->append(process->readAllStandardError());
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed({TLinkFailure::Kind::LauncherFailed, QString::fromLocal8Bit(*said).trimmed()});
                         process->deleteLater();
                     });
    process->start(launcher, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
}

void OpenUrl(const QUrl &url, const TDesktop::FailureReport &failed)
{
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
        failed({TLinkFailure::Kind::PageMissing, {}});
        return;
    }
    const QString launcher = QStandardPaths::findExecutable(launcherName);
    if (!launcher.isEmpty()) {
        Launch(launcher, url, failed);
        return;
    }
    // Without xdg-open Qt may still know a browser ($BROWSER, a portal).
    if (!QDesktopServices::openUrl(url))
        failed({TLinkFailure::Kind::NoLauncher, {}});
}

} // namespace

TDesktop SystemDesktop()
{
    return {&OpenUrl, [](QDialog &dialog) { dialog.exec(); }};
}
