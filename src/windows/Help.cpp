#include "windows/Help.h"

#include "texts/Author.h"

#include <QFileInfo>

namespace {

// The web address is a host name alone; the desktop needs a scheme to open it.
QUrl webUrl(const QString &path)
{
    return QUrl(QStringLiteral("https://") + AuthorWebAddress + path);
}

QString helpPage(TUiLanguage language)
{
    return QString::fromLatin1(LanguageInfo(language).helpPage);
}

} // namespace

QUrl LocalHelpUrl(const TProgramFolders &folders, TUiLanguage language)
{
    return QUrl::fromLocalFile(QFileInfo(folders.HelpFile(helpPage(language))).absoluteFilePath());
}

QUrl OnLineHelpUrl(TUiLanguage language)
{
    return webUrl(QStringLiteral("/pomoc/") + helpPage(language));
}

QUrl AuthorWebUrl()
{
    return webUrl({});
}

QUrl AuthorMailUrl()
{
    return QUrl(QStringLiteral("mailto:") + AuthorEmail);
}
