#include "platform/QtTranslation.h"

#include <QCoreApplication>

QString TQtTranslation::TCatalogue::translate(const char *context, const char *sourceText,
                                             const char *disambiguation, int n) const
{
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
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
    const char *catalogue = LanguageInfo(language).qtCatalogue;
    if (catalogue && m_translator.load(QLatin1String(catalogue)))
        m_installed = QCoreApplication::installTranslator(&m_translator);
}
