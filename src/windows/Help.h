#pragma once

#include "platform/Folders.h"
#include "texts/Languages.h"

#include <QString>
#include <QUrl>

// Where the help pages and the author's addresses are.

// The local help page in the language, in the help folder.
QUrl LocalHelpUrl(const TProgramFolders &folders, TUiLanguage language);
// The same page on the author's web site.
QUrl OnLineHelpUrl(TUiLanguage language);
// The author's web site and e-mail address as the desktop opens them.
QUrl AuthorWebUrl();
QUrl AuthorMailUrl();
