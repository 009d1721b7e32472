#pragma once

#include "app/Texts.h"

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
    QTranslator m_translator;
    bool m_installed = false;
};
