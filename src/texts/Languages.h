#pragma once

#include <QString>
#include <QStringList>

#include <span>

enum TUiLanguage : int { ulSlovak = 0, ulEnglish = 1, ulHungarian = 2 };
constexpr int UiLanguageCount = 3;

constexpr bool IsUiLanguage(int value) { return value >= ulSlovak && value <= ulHungarian; }

// One text in the three languages, UTF-8, in TUiLanguage order.
struct TTriText {
    const char *text[UiLanguageCount];
    QString in(TUiLanguage language) const { return QString::fromUtf8(text[language]); }
    // With %1, %2 ... filled in order.
    QString in(TUiLanguage language, const QStringList &arguments) const;
};

// What belongs to each interface language, one row per language in TUiLanguage order.
struct TLanguageInfo {
    TUiLanguage language;
    const char *menuItem;    // the main window's menu item that carries its check mark
    const char *code;        // ISO 639-1
    const char *qtCatalogue; // Qt's own translations; none for English, Qt's own language
    const char *helpPage;    // the help page's file name, under help/ here and pomoc/ on the web site
};

std::span<const TLanguageInfo> UiLanguages();
const TLanguageInfo &LanguageInfo(TUiLanguage language);
