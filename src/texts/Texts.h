#pragma once

#include "texts/Languages.h"

#include <QString>

#include <span>

// Every language-dependent text of the main window and its message boxes.
// One table per kind of text, one row per text, one column per language.

// The words that other parts of the program take from the main window.
struct TTextSlots {
    QString txtDayWord;
    QString txtNoEvent;
    QString txtGridHeader; // eleven column titles joined by carriage returns
    QString txtRecordNo;
    QString txtOwnData;
    QString txtResultsUtc;
    QString txtResultsCet;
    QString txtResultsCest;
    QString txtResultsLocal;
    QString txtTagUtc;
    QString txtTagCet;
    QString txtTagCest;
    QString txtTagLocal;
    QString txtTitleWorldMap;
    QString txtTitleSlovakiaMap;
    QString txtTitleAbout;
    QString txtTitleTable;
    QString txtTitleMoon;
    QString txtTitleSunChart;

    static TTextSlots For(TUiLanguage language);
};

// A caption or hint of the control, menu or menu item with that object name.
struct TNamedText {
    const char *name;
    TTriText text;
};

// Labels, group boxes, radio buttons and menus, in the order they are applied.
std::span<const TNamedText> CaptionTexts();
// Controls first, then menu items, in the order they are applied.
std::span<const TNamedText> HintTexts();

// A tool button carries the hint of the menu item of the same role.
struct TButtonRole {
    const char *button;
    const char *menuItem;
};
std::span<const TButtonRole> ToolButtonRoles();

QString GridColumnTitle(int column, TUiLanguage language);

// 1 = Sunday ... 7 = Saturday; any other number gives an empty text.
QString WeekdayNameIn(int weekday, TUiLanguage language);

struct TBoxText {
    TTriText title;
    TTriText text;
};

namespace Boxes {
extern const TBoxText TableNotSaved;
extern const TBoxText ProgramAborted;
extern const TBoxText MissingFile;
// The same for an installed program, whose file lies in the user's data folder: %1 that folder.
extern const TBoxText MissingFileInstalled;
extern const TBoxText DamagedFile;
extern const TTriText DamagedFileBackup; // %1 = where the damaged file was kept
extern const TBoxText InputError;
extern const TBoxText DeleteRecord;
extern const TBoxText EasterSunday;   // text: %1 the year, %2 the day, %3 the month word
extern const TBoxText MapFileMissing; // text: %1 the picture's file name
// The general error box about a file that cannot be written: %1 the file, %2 the system's reason.
extern const TTriText FileNotWritten;
extern const TTriText SettingsNotWritten;
extern const TBoxText LocalityFileTooLarge;
extern const TTriText LocalityFileLimit; // %1 = the largest size read, in MB
// The general error box about a picture that cannot be read: %1 its path under the data folder.
extern const TTriText PictureNotOpened;
// The general error box about a link the desktop did not open: %1 the page or address, %2 why.
extern const TTriText LinkNotOpened;
extern const TTriText LinkPageMissing;
extern const TTriText LinkNoLauncher;
extern const TTriText LinkLauncherFailed;
} // namespace Boxes

// The month words of the Easter sentence, with their blanks.
extern const TTriText EasterMarch;
extern const TTriText EasterApril;

// Captions of the About window, the same in every language.
std::span<const TNamedText> AboutCaptionTexts();

// The application's title, also the title of the general error box.
inline const QString ProgramTitle = QStringLiteral("Orvik 4.0");
