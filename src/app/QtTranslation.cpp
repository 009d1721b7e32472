/*
 * Swaps the Qt catalogue to suit the interface language, with m_installed recording whether the
 * translator is registered, so that Use and the destructor remove it only then.
 */
#include "app/QtTranslation.h"

#include <QCoreApplication>

namespace {
// English needs no catalogue: Qt's texts are English already.
const char *const catalogues[UiLanguageCount] = {":/i18n/qtbase_sk.qm", nullptr, ":/i18n/qtbase_hu.qm"};
} // namespace

QString TQtTranslation::TCatalogue::translate(const char *context, const char *sourceText,
                                             const char *disambiguation, int n) const
{
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // Platform-theme texts the catalogue lacks under their own context are looked up again among
    // the dialog-button texts.
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
        text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
    return text;
}

TQtTranslation::~TQtTranslation()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
}

void TQtTranslation::Use(TUiLanguage language)
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
    // The language indexes the table unchecked, so it must be one of its entries; a null entry
    // leaves no translator installed.
    const char *catalogue = catalogues[language];
    if (catalogue && m_translator.load(QLatin1String(catalogue)))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}
