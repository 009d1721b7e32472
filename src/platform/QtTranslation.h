#pragma once

#include "texts/Languages.h"

#include <QString>
#include <QTranslator>

#include <memory>
#include <mutex>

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
    // A catalogue read when Qt first asks it for a text: most runs show no
    // text of Qt's own before the window is drawn, and many never do. Some
    // catalogues still file the standard button texts under their older
    // context; it looks there when the current one has no translation.
    class TCatalogue : public QTranslator {
    public:
        explicit TCatalogue(QString path);
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *sourceText, const char *disambiguation,
                          int n) const override;

    private:
        QString m_path;
        mutable std::once_flag m_read;
        mutable QTranslator m_texts;
    };

    std::unique_ptr<TCatalogue> m_translator; // none for English, Qt's own language
};
