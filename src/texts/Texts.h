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
    QString txtResultsClock;
    QString txtTagUtc;
    QString txtTagCet;
    QString txtTagCest;
    QString txtTagLocal;
    QString txtTagClock;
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
// The locality file is not read and not changed: %1 why (RefusalText).
extern const TBoxText LocalityFileUnreadable;
// A damaged locality file that could not be renamed: %1 the system's reason.
extern const TBoxText DamagedFileNotMoved;
// Before the first rewrite of a file holding what the program does not
// write: %1 the name of the copy.
extern const TBoxText HandEditsKept;
// The general error box about a write that was not made: %1 the file.
extern const TTriText LocalityFileChanged;
extern const TTriText LocalityFileWouldBeTooLarge; // %2 the largest size read, in MB
// After the general error box's message about a change the file did not take.
extern const TTriText ChangeNotSaved;
// The locality file changed behind the window: title, and after its reason
// the choices, which are its buttons in order.
extern const TBoxText LocalityFileReload;
extern const TTriText ReloadAndApply;
extern const TTriText ReloadWithout;
extern const TTriText ReloadCancel;
// After its reason, when the window held no change of its own.
extern const TTriText LocalityFileReloaded;
// The quit question while changes are not in the locality file: %1 the file.
extern const TBoxText UnsavedLocalities;
// The settings file is not read and not written: %1 the file, %2 why (RefusalText).
extern const TBoxText SettingsFileRefused;
// The single-instance lock: %1 the folder or the lock file, %2 why.
extern const TBoxText InstanceFolderRefused;
extern const TBoxText InstanceLockFailed;
// The general error box when memory ran out.
extern const TTriText OutOfMemory;
// The general error box about a picture that cannot be read: %1 its path under the data folder.
extern const TTriText PictureNotOpened;
// The general error box about a link the desktop did not open: %1 the page or address, %2 why.
extern const TTriText LinkNotOpened;
extern const TTriText LinkPageMissing;
extern const TTriText LinkNoLauncher;
extern const TTriText LinkLauncherFailed;
} // namespace Boxes

// Why a file was not read, after the program's own sentence.
namespace Refusals {
extern const TTriText NotRegular; // %1 what the path names (FileKindName)
extern const TTriText TooLarge;   // %1 the largest size read, in MB
extern const TTriText Locked;     // %1 the lock file's name
// Why a folder does not take the single-instance lock.
extern const TTriText FolderOfAnotherUser;
extern const TTriText FolderOpenToOthers;
} // namespace Refusals

// What a path names when it is not an ordinary file, by TFileKind: a folder,
// a named pipe, a device, a socket, anything else.
const TTriText &FileKindName(int kind);

// The month words of the Easter sentence, with their blanks.
extern const TTriText EasterMarch;
extern const TTriText EasterApril;

// Captions of the About window, the same in every language.
std::span<const TNamedText> AboutCaptionTexts();

// The application's title, also the title of the general error box.
inline const QString ProgramTitle = QStringLiteral("Orvik 4.0");

// The place's clock and the search for a place in the main window.
namespace PlaceTexts {
// In place of the zone when the zone map cannot be read.
extern const TTriText ZoneUnknown;
// The general error box when result lines need the zone: %1 why.
extern const TTriText ZoneMapUnreadable;
// Where a place found in the user's own database shows its inhabitants.
extern const TTriText OwnRecord;
// Below the places found when the gazetteer cannot be read.
extern const TTriText WorldUnreadable;
} // namespace PlaceTexts
