#pragma once

#include "texts/Languages.h"

#include <QTranslator>

// Qt's own texts (message-box buttons, file and print dialogs) in the
// interface language, from Qt's translations built into the program.
class TQtTranslation {
public:
    TQtTranslation() = default;
    TQtTranslation(const TQtTranslation &) = delete;
    TQtTranslation &operator=(const TQtTranslation &) = delete;
    ~TQtTranslation();

    void Use(TUiLanguage language);

private:
    // Some catalogues still file the standard button texts under their
    // older context; look there when the current one has no translation.
    class TCatalogue : public QTranslator {
    public:
        QString translate(const char *context, const char *sourceText, const char *disambiguation,
                          int n) const override;
    };

    TCatalogue m_translator;
    bool m_installed = false;
};
