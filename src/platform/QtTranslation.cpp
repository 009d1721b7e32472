#include "platform/QtTranslation.h"

#include <QCoreApplication>

TQtTranslation::TCatalogue::TCatalogue(QString path)
    : m_path(std::move(path))
{
}

QString TQtTranslation::TCatalogue::translate(const char *context, const char *sourceText,
                                             const char *disambiguation, int n) const
{
    // Every interface language runs left to right: the question Qt asks
    // of each new catalogue needs no reading.
    if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return {};
    // A catalogue that cannot be read leaves Qt's own English.
    std::call_once(m_read, [this] { static_cast<void>(m_texts.load(m_path)); });
    QString text = m_texts.translate(context, sourceText, disambiguation, n);
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
        text = m_texts.translate("QDialogButtonBox", sourceText, disambiguation, n);
    return text;
}

TQtTranslation::~TQtTranslation()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void TQtTranslation::Use(TUiLanguage language)
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    if (const char *catalogue = LanguageInfo(language).qtCatalogue) {
        m_translator = std::make_unique<TCatalogue>(QLatin1String(catalogue));
        QCoreApplication::installTranslator(m_translator.get());
    }
}
