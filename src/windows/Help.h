#pragma once

#include "texts/Languages.h"

#include <QString>
#include <QUrl>

// Where the help pages and the author's addresses are.

// The local help page in the language, under help/ of the data folder.
QUrl LocalHelpUrl(const QString &dataDir, TUiLanguage language);
// The same page on the author's web site.
QUrl OnLineHelpUrl(TUiLanguage language);
// The author's web site and e-mail address as the desktop opens them.
QUrl AuthorWebUrl();
QUrl AuthorMailUrl();
