#include "windows/Desktop.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

TDesktop SystemDesktop()
{
    return {
        [](const QUrl &url) { QDesktopServices::openUrl(url); },
        [](QDialog &dialog) { dialog.exec(); },
    };
}
