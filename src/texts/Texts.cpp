/*
 * Supplies the main window, its message boxes and the About window with wording in Slovak, English
 * and Hungarian, stored in that column order. Named captions and hints go out as spans for the
 * caller to apply, single messages are constants read directly, and a few functions pick one entry
 * by number. TTextSlots::For copies one language's column into a struct of strings, which keeps
 * that language until a new struct is asked for. Placeholders such as %1 are left in the texts for
 * the caller to fill.
 */
#include "texts/Texts.h"

#include "texts/ChartTexts.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Ties one string field of TTextSlots to its three translations, so that For can fill the struct
// in a loop instead of with one assignment per field.
struct TSlotRow {
    // A pointer to a data member: it names the field, not a place in memory, and gives a string
    // only together with a TTextSlots object.
    QString TTextSlots::*slot;
    TTriText text;
};

// txtGridHeader is the one field of TTextSlots with no row here, because For builds it from
// gridColumns. Any other field added to the struct needs a row, or it stays an empty string
// without any compile error. Blanks at the ends are part of the text: txtTagUtc brings its own
// comma in front and three blanks after the arrow, so it can be set straight behind other text.
const TSlotRow slotRows[] = {
    {&TTextSlots::txtDayWord, {"deň", "day", "nap"}},
    {&TTextSlots::txtNoEvent, {"nenastáva", "N/A", "nincs"}},
    {&TTextSlots::txtRecordNo, {" Záznam číslo: ", " Record No.: ", " Adatszám: "}},
    {&TTextSlots::txtOwnData, {" Vkladáte vlastné údaje", " Fill in your dates", " Saját adat belépése"}},
    {&TTextSlots::txtResultsUtc, {" Výsledky v UTC ", " Results in UTC ", " Eredmény UTC-ben "}},
    {&TTextSlots::txtResultsCet, {" Výsledky v SEČ ", " Results in CET ", " Eredmény CET-ben "}},
    {&TTextSlots::txtResultsCest, {" Výsledky v SELČ ", " Results in CEST ", " Eredmény CEST-ben "}},
    {&TTextSlots::txtResultsLocal, {" Výsledky podľa časovej zóny ", " Results in local time ", " Eredmények helyi idő szerint "}},
    {&TTextSlots::txtResultsClock, {" Výsledky v zákonnom čase ", " Results in clock time ", " Eredmények törvényes idő szerint "}},
    {&TTextSlots::txtTagUtc, {", [UTC] =>   ", ", [UTC] =>   ", ", [UTC] =>   "}},
    {&TTextSlots::txtTagCet, {", [SEČ] =>   ", ", [CET] =>   ", ", [CET] =>   "}},
    {&TTextSlots::txtTagCest, {", [SELČ] =>   ", ", [CEST] =>   ", ", [CEST] =>   "}},
    {&TTextSlots::txtTagLocal, {", [miestny] =>   ", ", [Local] =>   ", ", [Helyi] =>   "}},
    {&TTextSlots::txtTagClock, {", [zákonný] =>   ", ", [Clock] =>   ", ", [Törvényes] =>   "}},
    {&TTextSlots::txtTitleWorldMap, {" Mapa sveta", " Chart of the World", " A Föld térképe"}},
    {&TTextSlots::txtTitleSlovakiaMap, {" Mapa Slovenska", " Chart of Slovakia", " Szlovákia térképe"}},
    {&TTextSlots::txtTitleAbout, {" O programe ...", " About ...", " A programról ..."}},
    {&TTextSlots::txtTitleTable, {" Tabuľka výsledkov", " Table of results", " Eredmények táblázata"}},
    {&TTextSlots::txtTitleMoon, {" Fáza Mesiaca", " Moon phase", " Holdfázis"}},
    {&TTextSlots::txtTitleSunChart, {" Priebeh Slnka", " Sun chart", " Napgrafikon"}},
};

// The row's index is the number GridColumnTitle takes: 0 is the locality, 1 and 2 the hours and
// minutes, 3 to 6 the latitude with its N/S, 7 to 10 the longitude with its E/W. Moving a row
// moves its title in txtGridHeader as well.
const TTriText gridColumns[] = {
    {"Lokalita", "Locality", "Helyszín"},
    {"Hod.", "Hour", "Óra"},
    {"Min.", "Min.", "Perc"},
    {"ZŠ °", "Lat. °", "Sz. °"},
    {"ZŠ ´", "Lat. ´", "Sz. ´"},
    {"ZŠ ˝", "Lat. ˝", "Sz. ˝"},
    {"N/S", "N/S", "N/S"},
    {"ZD °", "Long.°", "H. °"},
    {"ZD ´", "Long.´", "H. ´"},
    {"ZD ˝", "Long.˝", "H. ˝"},
    {"E/W", "E/W", "E/W"},
};

// The names are object names, so renaming a control means changing its row here and in hintRows.
// Label3 holds two headings in a single caption, kept apart by a run of blanks, so a longer first
// heading needs fewer of them. lblDlzkaDna takes its text from ChartTexts::DayLength, which keeps
// one wording for both places. The three language items read the same in every column, so that
// users find their own language whichever one is set.
const TNamedText captionRows[] = {
    {"Label1", {"Databáza lokalít", "Database of locality", "Helyszínek adatbázisa"}},
    {"lblHladat", {"Hľadať:", "Find:", "Keresés:"}},
    {"Label2", {"Kalendár", "Calendar", "Naptár"}},
    {"Label3", {"Názov lokality                                 Posun času", "Name of locality                              Clock time", "A helyszín neve                             Időeltolódás"}},
    {"Label4", {"Zemepisná dĺžka", "Longitude", "Földrajzi hosszúság"}},
    {"Label5", {"Zemepisná šírka", "Latitude", "Földrajzi szélesség"}},
    {"grpLokality", {" Detailné údaje lokality ", " Details of locality ", " A helyszín részletes adatai "}},
    {"grpCasV", {" Formát času: ", " Time in: ", " Időformátum: "}},
    {"lblPolohaS", {"Pologuľa:", "Direction:", "Félteke:"}},
    {"lblPolohaD", {"Pologuľa:", "Direction:", "Félteke:"}},
    {"lblVychod", {"Východ:", "Sunrise:", "Napkelte:"}},
    {"lblPoludnie", {"Poludnie:", "Noon:", "delelés:"}},
    {"lblZapad", {"Západ:", "Sunset:", "Napnyugta:"}},
    {"lblDlzkaDna", ChartTexts::DayLength},
    {"rbUTC", {"UTC", "UTC", "UTC"}},
    {"rbSEC", {"SEČ", "CET", "CET"}},
    {"rbSELC", {"SELČ", "CEST", "CEST"}},
    {"rbMiestny", {"Miestny", "Local", "Helyi"}},
    {"rbZakonny", {"Zákonný", "Clock", "Törvényes"}},
    {"mnuSubor", {"&Súbor", "&File", "&Fájl"}},
    {"mnuVlastne", {"&Vlastné údaje", "&Own dates", "&Saját adatok"}},
    {"mnuDatabaza", {"Údaje z &databázy", "&Dates from database", "Adatok az &adatbázisból"}},
    {"mnuPridat", {"&Pridať do databáze", "&Add to database", "&Mentés az adatbázisba"}},
    {"mnuZmazat", {"&Zmazať z databázy", "&Erase from database", "&Törlés az adatbázisból"}},
    {"mnuJazyk", {"&Jazyk", "&Language", "&Nyelv"}},
    {"mnuSlovensky", {"&Slovensky", "&Slovensky", "&Slovensky"}},
    {"mnuAnglicky", {"&English", "&English", "&English"}},
    {"mnuMadarsky", {"&Magyarul", "&Magyarul", "&Magyarul"}},
    {"mnuKoniec", {"&Koniec", "E&xit", "&Kilépés"}},
    {"mnuNastroje", {"&Nástroje", "&Tools", "&Eszközök"}},
    {"mnuSvet", {"&Mapa sveta", "Map - &World", "A &Föld térképe"}},
    {"mnuSlovensko", {"Mapa &Slovenska", "Map - &Slovakia", "&Szlovákia térképe"}},
    {"mnuVelkaNoc", {"&Veľkonočná nedeľa", "&Easter Sunday", "Húsvétvasárna&p"}},
    {"mnuFazaMesiaca", {"&Fáza Mesiaca", "&Moon Phases", "&Holdfázis"}},
    {"mnuGraf", {"Priebeh Sln&ka", "Sun c&hart", "Nap&grafikon"}},
    {"mnuTabulka", {"Výsledok do &tabuľky", "Result to &table", "Eredmény a &táblázatba"}},
    {"mnuTabulkaMes", {"Výsledky za mesiac &do tabuľky", "&Results of the month to table", "&Egy hónap eredményei a táblázatba"}},
    {"mnuNapoved", {"Nápov&eď", "&Help", "&Súgó"}},
    {"mnuPomoc", {"&Pomoc", "&Help", "&Súgó"}},
    {"mnuOnLine", {"Pomoc on-&line", "H&elp on-line", "On-&line súgó"}},
    {"mnuOPrograme", {"&O programe ...", "&About ...", "&A programról ..."}},
};

// Uses the same kind of names as captionRows, but not the same set: seHod has a hint and no
// caption, Label1 a caption and no hint. The ranges in brackets, such as 0-90 for degrees of
// latitude and 0-180 for longitude, are wording only; when the limit of an input field changes,
// the hint has to be changed by hand.
const TNamedText hintRows[] = {
    {"StringGrid1", {" Súhrn všetkých záznamov lokalít", " Table of the records of all localities", " A helyszínek adatainak táblázata"}},
    {"Hladat", {" Hľadať miesto v databáze a vo svete (Ctrl+F)", " Find a place in the database or in the world (Ctrl+F)", " Hely keresése az adatbázisban és a világban (Ctrl+F)"}},
    {"Edit1", {" Názov lokality", " Name of locality", " A helyszín neve"}},
    {"seHod", {" Časový posun v lokalite oproti UTC (hodiny)", " Clock time in the locality against UTC (hours)", " Helyszíni időtolódás az UTC-hez (óra)"}},
    {"seMin", {" Časový posun v lokalite oproti UTC (minúty)", " Clock time in the locality against UTC (minutes)", " Helyszíni időtolódás az UTC-hez (perc)"}},
    {"rbUTC", {" UTC - univerzálny svetový čas (GMT, ZULU)", " UTC - Coordinated Universal Time (GMT, ZULU)", " UTC - egyeztetett világidő (GMT, ZULU)"}},
    {"rbSEC", {" SEČ - stredoeurópsky čas (UTC + 1h)", " CET - Central Europe Time (UTC + 1h)", " CET - Középeurópai idő (UTC + 1ó)"}},
    {"rbSELC", {" SELČ - stredoeurópsky letný čas (UTC + 2h)", " CEST - Central Europe Summer Time (UTC + 2h)", " CEST - Középeurópai nyári idő (UTC + 2ó)"}},
    {"rbMiestny", {" Miestny čas v lokalite, podľa časovej zóny", " Local time, according to time zone", " Helyi időszámítás időzóna szerint"}},
    {"rbZakonny", {" Zákonný čas v lokalite podľa jej časového pásma, s letným časom", " Clock time at the locality, by its time zone with daylight saving time", " Törvényes idő a helyszínen, időzónája szerint, nyári időszámítással"}},
    {"Kalendar", {" Kalendár na určenie/výber dátumu", " Calendar for selection of date", " Naptár a dátum kezeléséhez"}},
    {"PolohaD", {" Zemská pologuľa: E = Východná, W = Západná", " Direction: E = East, W = West", " Félteke: E = keleti, W = nyugati"}},
    {"PolohaS", {" Zemská pologuľa: N = Severná, S = Južná", " Direction: N = North, S = South", " Félteke: N = északi, S = déli"}},
    {"seSirkaST", {" Stupne zemepisnej šírky (0-90)", " Degrees of latitude (0-90)", " Földrajzi szélesség - fok (0-90)"}},
    {"seSirkaMin", {" Minúty zemepisnej šírky (0-59)", " Minutes of latitude (0-59)", " Földrajzi szélesség - perc (0-59)"}},
    {"seSirkaSek", {" Sekundy zemepisnej šírky (0-59)", " Seconds of latitude (0-59)", " Földrajzi szélesség - másodperc (0-59)"}},
    {"seDlzkaST", {" Stupne zemepisnej dĺžky (0-180)", " Degrees of longitude (0-180)", " Földrajzi hosszúság - fok (0-180)"}},
    {"seDlzkaMin", {" Minúty zemepisnej dĺžky (0-59)", " Minutes of longitude (0-59)", " Földrajzi hosszúság - perc (0-59)"}},
    {"seDlzkaSek", {" Sekundy zemepisnej dĺžky (0-59)", " Seconds of longitude (0-59)", " Földrajzi hosszúság - másodperc (0-59)"}},
    {"Label6", {" Deň a poradové číslo dňa v roku z kalendára", " Day and ordinal number of the day from calendar", " Nap és a nap sorszáma az évben"}},
    {"grpVysledky", {" Zobraziť výsledky v určenom formáte času", " Display result according to selected time format", " Eredmények megjelenítése"}},
    {"mnuVlastne", {" Na výpočet používať vlastné údaje", " Use own dates to calculate", " A számításnál saját adatokat használni"}},
    {"mnuDatabaza", {" Na výpočet používať údaje z databázy", " Use dates from database to calculate", " A számításnál az adatbázis adatait használni"}},
    {"mnuPridat", {" Zapísať vložené údaje do databáze", " Add dates to database", " Az adatokat menteni az adatbázisba"}},
    {"mnuZmazat", {" Zmazať vyznačený záznam z databázy", " Erase selected dates from database", " Törölni az adatotkat az adatbázisból"}},
    {"mnuJazyk", {" Zvoliť uživateľský jazyk", " Change language", " Váltani a kezelőfelület nyelvét"}},
    {"mnuSlovensky", {" Uživateľský jazyk - Slovenský", " Language - Slovak", " Szlovák nyelvre váltani"}},
    {"mnuAnglicky", {" Uživateľský jazyk - Anglický", " Language - English", " Angol nyelvre váltani"}},
    {"mnuMadarsky", {" Uživateľský jazyk - Maďarský", " Language - Hungarian", " Magyar nyelvre váltani"}},
    {"mnuKoniec", {" Ukončiť aplikáciu", " End of application", " Kilépni a programból"}},
    {"mnuSvet", {" Zobraziť mapu sveta", " Display map of the World", " Megjeleníteni a Föld térképét"}},
    {"mnuSlovensko", {" Zobraziť mapu Slovenska", " Display map of Slovakia", " Megjeleníteni Szlovákia térképét"}},
    {"mnuVelkaNoc", {" Vypočítať veľkonočnú nedeľu v danom roku", " Calculate Easter Sunday in selected year", " Kiszámítani a Húsvétvasárnapot az adott évben"}},
    {"mnuFazaMesiaca", {" Vypočítať fázu Mesiaca na daný deň", " Calculate Moon phase on selected day", " Kiszámítani a Holdfázist az adott napon"}},
    {"mnuGraf", {" Zobraziť priebeh Slnka počas roka a dňa", " Display the course of the Sun over the year and the day", " Megjeleníteni a Nap járását az évben és a napon"}},
    {"mnuTabulka", {" Aktuálny výsledok zapísať do tabuľky", " Write current result to table", " Az aktuális eredményt beírni a táblázatba"}},
    {"mnuTabulkaMes", {" Výsledky za mesiac zapísať do tabuľky", " Write month results to table", " Egy hónap eredményeit beírni a táblázatba"}},
    {"mnuPomoc", {" Otvoriť súbor pomocníka", " Show help", " Nyitni a súgót"}},
    {"mnuOnLine", {" Otvoriť súbor pomocníka on-line", " Show help at home page (on-line)", " Nyitni az on-line súgót"}},
    {"mnuOPrograme", {" Základné informácie o programe", " Short information about application", " Megjeleníteni az alapinformációkat a programról"}},
};

// Starts with Sunday, so the index is the weekday number of WeekdayNameIn less one. Qt's
// QDate::dayOfWeek counts from Monday = 1 to Sunday = 7, so its result has to be converted first:
// with day % 7 + 1, Monday's 1 becomes 2 and Sunday's 7 becomes 1.
const TTriText weekdays[] = {
    {"nedeľa", "Sunday", "vasárnap"},
    {"pondelok", "Monday", "hétfő"},
    {"utorok", "Tuesday", "kedd"},
    {"streda", "Wednesday", "szerda"},
    {"štvrtok", "Thursday", "csütörtök"},
    {"piatok", "Friday", "péntek"},
    {"sobota", "Saturday", "szombat"},
};

} // namespace

// First copies the texts that have a row in slotRows, then builds the one joined field from the
// grid titles. The struct is returned by value, so the caller owns its strings and may keep sets
// in different languages side by side.
TTextSlots TTextSlots::For(TUiLanguage language)
{
    TTextSlots texts;
    // row.slot is evaluated before .* is applied, so the assignment goes to the field of texts
    // that the row names. With English, for example, the first row puts "day" into txtDayWord.
    for (const TSlotRow &row : slotRows)
        texts.*row.slot = row.text.in(language);
    // The titles are fetched through GridColumnTitle, so the joined header and a title asked for
    // singly cannot differ.
    QStringList titles;
    for (int column = 0; column < int(std::size(gridColumns)); ++column)
        titles << GridColumnTitle(column, language);
    // The separator stands only between titles: eleven titles give ten carriage returns. Code that
    // takes the header apart must split at the same character, and no title may contain one.
    texts.txtGridHeader = titles.join(QLatin1Char('\r'));
    return texts;
}

// The span takes its length from the array, so a new row needs no count elsewhere. It points at
// static data and owns nothing.
std::span<const TNamedText> CaptionTexts() { return captionRows; }
std::span<const TNamedText> HintTexts() { return hintRows; }

// The column has to be 0 to 10, since it is used as an index as it stands; For keeps to this by
// taking its limit from the size of the array. Column 3 in English gives "Lat. °".
QString GridColumnTitle(int column, TUiLanguage language)
{
    return gridColumns[column].in(language);
}

// A weekday out of range or an unknown language gives an empty string, so a caller may pass on a
// number it has not checked, but should be ready to show nothing.
QString WeekdayNameIn(int weekday, TUiLanguage language)
{
    // This must come before the table is read: a weekday of 0 would give index -1 and 8 would give
    // index 7, both outside the seven rows.
    if (weekday < 1 || weekday > 7 || !IsUiLanguage(language))
        return {};
    // Weekdays count from 1 and the array from 0, so weekday 1 reads row 0, Sunday, and weekday 7
    // reads row 6, Saturday.
    return weekdays[weekday - 1].in(language);
}

namespace Boxes {

// Title and message each carry their own three translations, so both have to be picked with the
// same language.
const TBoxText TableNotSaved = {
    {" Upozornenie", " Warning", " Figyelmeztetés"},
    {"Tabuľka výsledkov nie je uložená", "Table of results is not saved", "A táblázat nincs mentve"},
};

const TBoxText ProgramAborted = {
    {"", "", ""},
    {"Koniec programu", "Program aborted", "Kilépés a programból"},
};

// The file name is spelled out in the text and not filled in through a placeholder. If the file
// ever gets another name, the boxes that spell it out have to be changed in all three languages.
const TBoxText MissingFile = {
    {" Chýba súbor", " File error", " Hiba"},
    {"Súbor »lokality.xml« neexistuje v hlavnom adresári.\n\r\n\rProgram bude spustený s preddefinovanou databázou.",
     "File »lokality.xml« is missing in main folder.\n\r\n\rProgram will start with predefine database.",
     "Hiányzik a »lokality.xml« fájl.\n\r\n\rA program új alap-adatbázissal indul."},
};

// Says that the program ends and that the next start uses the predefined database, so it fits only
// when the damaged file will be out of the way by then. DamagedFileNotMoved covers the case in
// which the file stays in place.
const TBoxText DamagedFile = {
    {" Chyba v súbore", " Error in data", " Hiba az adatokban"},
    {"Súbor »lokality.xml« je poškodený.\n\r\n\rProgram bude ukončený.\n\r\n\rPo znovuspustení sa otvorí s preddefinovanou databázou.",
     "File »lokality.xml« is demaged.\n\r\n\rProgram will be stopped.\n\r\n\rAfter reloading the program will start with predefine database.",
     "A »lokality.xml« fájl sérült.\n\r\n\rKényszerkilépés a programból.\n\r\n\rA program újraindításával új alap-adatbázis készül."},
};

// The title is copied from MissingFile, so this object must stay below it: objects of one source
// file are set up in the order they are written, and an earlier copy could pick up an empty title.
const TBoxText MissingFileInstalled = {
    MissingFile.title,
    {"Súbor »lokality.xml« neexistuje vo vašom priečinku údajov %1.\n\r\n\rProgram bude spustený s preddefinovanou databázou.",
     "File »lokality.xml« is not in your data folder %1.\n\r\n\rThe program starts with the default database.",
     "A »lokality.xml« fájl nincs meg az adatmappájában: %1.\n\r\n\rA program új alap-adatbázissal indul."},
};

// A sentence without a title of its own, so it has to be shown inside a box that takes its title
// from elsewhere.
const TTriText DamagedFileBackup = {
    "Poškodený súbor je uschovaný ako »%1«.",
    "The damaged file is kept as »%1«.",
    "A sérült fájl megőrizve: »%1«.",
};

// One message covers both an empty field and a number out of range, so it does not tell the user
// which field is meant.
const TBoxText InputError = {
    {" Chyba vstupných údajov", " Input data error", " Hibás adatbelépés"},
    {"Prosím, vyplňte všetky vstupné údaje,\r\n\r\nčíselné údaje v povolenom rozsahu!",
     "You must fill in all dates to input,\r\n\r\nnumeric data in authorise range!",
     "Kérem, minden adatot töltsön ki ,\r\n\r\nezeket a megengedett értékekben!"},
};

// Worded as a yes or no question, so the box needs a button for each answer.
const TBoxText DeleteRecord = {
    {" Mazanie záznamu", " Erase", " Törlés"},
    {"Vymazať tento záznam?", "Erase this record?", "Törölni az adatot?"},
};

// The languages put day and month in a different order, which is why the values are numbered. For
// 31 March 2024 the English text becomes "In 2024 Easter Sunday is on MARCH, 31." and the Slovak
// one ends in "na 31. MARCA". No blank stands before %3 in these two, because the month word
// brings it.
const TBoxText EasterSunday = {
    {" Veľkonočná nedeľa", " Easter Sunday", " Húsvétvasárnap"},
    {"V roku %1 veľkonočná nedeľa vychádza na %2.%3", "In %1 Easter Sunday is on%3, %2.",
     "%1 évben a Húsvétvasárnap dátuma %3 %2."},
};

// %1 is only the name of the file; the message does not say which folder was searched.
const TBoxText MapFileMissing = {
    {" Chyba súboru", " File error", " Fájlhiba"},
    {"Súbor »%1« sa nenachádza v adresári", "File »%1« is not in the folder", "A »%1« fájl nem található"},
};

// The reason comes last, after a colon, so a system message of any length fits without breaking
// the sentence.
const TTriText FileNotWritten = {
    "Súbor »%1« sa nedá zapísať: %2",
    "Cannot write file \"%1\": %2",
    "A(z) »%1« fájl nem írható: %2",
};

// Here too %1 is the place and %2 the reason, so values can be passed in the same order as for
// FileNotWritten.
const TTriText SettingsNotWritten = {
    "Nastavenia sa nedajú zapísať do %1: %2",
    "Unable to write to %1: %2",
    "A beállítások nem írhatók ide: %1: %2",
};

const TTriText PictureNotOpened = {
    "Súbor %1 sa nedá otvoriť",
    "Cannot open file %1",
    "A(z) %1 fájl nem nyitható meg",
};

// %2 takes a short reason such as LinkPageMissing, which gives "the page does not exist" after the
// colon. The reasons below therefore begin with a small letter and have no full stop.
const TTriText LinkNotOpened = {
    "»%1« sa nedá otvoriť: %2",
    "Cannot open »%1«: %2",
    "»%1« nem nyitható meg: %2",
};

const TTriText LinkPageMissing = {
    "stránka neexistuje",
    "the page does not exist",
    "az oldal nem létezik",
};

// xdg-open and xdg-utils are the names a user has to look for when installing the missing program,
// so they stay the same in every language.
const TTriText LinkNoLauncher = {
    "chýba program, ktorý otvára odkazy (xdg-open z balíka xdg-utils)",
    "no program to open links is installed (xdg-open, of the xdg-utils package)",
    "nincs telepítve hivatkozásokat megnyitó program (xdg-open, az xdg-utils csomagból)",
};

// For a launcher that is there but did not open the link, while LinkNoLauncher tells the user to
// install one.
const TTriText LinkLauncherFailed = {
    "pracovné prostredie ho neotvorilo",
    "the desktop did not open it",
    "az asztali környezet nem nyitotta meg",
};

// Neighbouring string literals are joined into one text, and only a comma starts the next
// language. A comma lost at the end of a language would silently run two translations together.
const TBoxText LocalityFileTooLarge = {
    {" Príliš veľký súbor", " File too large", " Túl nagy fájl"},
    {"Súbor »lokality.xml« je príliš veľký, program ho nenačíta ani nezmení.\n\r\n\r"
     "Program pracuje bez databázy lokalít; vlastné údaje môžete zadávať.",
     "File »lokality.xml« is too large: the program neither reads nor changes it.\n\r\n\r"
     "The program runs without the locality database; you can fill in your own data.",
     "A »lokality.xml« fájl túl nagy: a program nem olvassa be és nem módosítja.\n\r\n\r"
     "A program helyszín-adatbázis nélkül fut; saját adatokat megadhat."},
};

// The value has to be in megabytes already, since the unit is part of the text. Hungarian adds an
// ending to the unit (MB-os), so it cannot be moved into the value.
const TTriText LocalityFileLimit = {
    "Najväčší súbor, ktorý program načíta, má %1 MB.",
    "The largest file the program reads is %1 MB.",
    "A program legfeljebb %1 MB-os fájlt olvas be.",
};

// The reason follows a colon in the form the Refusals texts have. With NotRegular and the second
// file kind the English text reads "cannot be read: it is not an ordinary file but a named pipe
// (FIFO)".
const TBoxText LocalityFileUnreadable = {
    {" Chyba súboru", " File error", " Fájlhiba"},
    {"Súbor »lokality.xml« sa nedá čítať: %1\n\r\n\r"
     "Program ho nemení a pracuje bez databázy lokalít; vlastné údaje môžete zadávať.",
     "File »lokality.xml« cannot be read: %1\n\r\n\r"
     "The program leaves it as it is and runs without the locality database; you can fill in your own data.",
     "A »lokality.xml« fájl nem olvasható: %1\n\r\n\r"
     "A program nem módosítja, és helyszín-adatbázis nélkül fut; saját adatokat megadhat."},
};

// Unlike DamagedFile, this does not announce the end of the program: the file stays where it is
// and the program goes on without the locality database. The predefined database is promised only
// for a later start, once the user has dealt with the file.
const TBoxText DamagedFileNotMoved = {
    {" Chyba v súbore", " Error in data", " Hiba az adatokban"},
    {"Súbor »lokality.xml« je poškodený a nedá sa odložiť nabok: %1\n\r\n\r"
     "Program ho nemení a pracuje bez databázy lokalít.\n\r\n\r"
     "Súbor opravte, alebo ho presuňte inam (prípadne povoľte zápis do jeho priečinka) a program spustite znova: "
     "potom sa otvorí s preddefinovanou databázou.",
     "File »lokality.xml« is damaged and cannot be moved aside: %1\n\r\n\r"
     "The program leaves it as it is and runs without the locality database.\n\r\n\r"
     "Repair the file, or move it elsewhere (or let the program write to its folder) and start the program again: "
     "it then opens with the predefined database.",
     "A »lokality.xml« fájl sérült, és nem tehető félre: %1\n\r\n\r"
     "A program nem módosítja, és helyszín-adatbázis nélkül fut.\n\r\n\r"
     "Javítsa ki a fájlt, vagy helyezze át máshová (vagy tegye írhatóvá a mappáját), és indítsa újra a programot: "
     "akkor új alap-adatbázissal indul."},
};

// %1 is the name of the copy, not of the file itself, which the text spells out. The message
// speaks in the past tense, so it fits only after the copy has been made.
const TBoxText HandEditsKept = {
    {" Záloha súboru", " File backup", " Biztonsági másolat"},
    {"Súbor »lokality.xml« obsahoval aj to, čo program nezapisuje (komentáre, ďalšie prvky alebo DOCTYPE).\n\r\n\r"
     "Pred jeho prvým prepísaním ho program uschoval ako »%1«.",
     "File »lokality.xml« held more than the program writes (comments, other elements or a DOCTYPE).\n\r\n\r"
     "Before rewriting it for the first time, the program kept it as »%1«.",
     "A »lokality.xml« fájl olyat is tartalmazott, amit a program nem ír ki (megjegyzéseket, további elemeket vagy "
     "DOCTYPE-ot).\n\r\n\r"
     "Az első felülírás előtt a program megőrizte: »%1«."},
};

// Ends without a full stop, so a sentence set after it, such as ChangeNotSaved, needs a separator
// from the code that joins them.
const TTriText LocalityFileChanged = {
    "Súbor »%1« medzitým zmenil iný program; zmena sa doň nezapísala, aby sa jeho obsah nestratil",
    "Another program has changed the file \"%1\" since it was read; the change was not written, so that its "
    "contents are not lost",
    "A(z) »%1« fájlt időközben egy másik program módosította; a változás nem íródott bele, hogy a tartalma ne "
    "vesszen el",
};

// The limit for reading also bounds writing, because a larger file would be one the program could
// not open at its next start. The text says that the file stays as it was, so it fits only when
// the size was checked before the old contents were replaced.
const TTriText LocalityFileWouldBeTooLarge = {
    "Zmena sa nezapísala: súbor »%1« by bol väčší ako %2 MB a taký program už nenačíta. Súbor zostáva, ako bol",
    "The change was not written: the file \"%1\" would be larger than %2 MB, which the program cannot read again. "
    "The file stays as it was",
    "A változás nem íródott ki: a(z) »%1« fájl nagyobb lenne %2 MB-nál, azt pedig a program már nem tudná "
    "beolvasni. A fájl változatlan marad",
};

// Promises two things that the saving code has to keep: the change is written together with the
// next one the file takes, and the user is reminded on quitting, for which UnsavedLocalities holds
// the question.
const TTriText ChangeNotSaved = {
    "Zmena zostáva v zozname v okne, ale v súbore nie je; zapíše sa s ďalšou zmenou, ktorú súbor prijme. "
    "Pri ukončení vám to program pripomenie.",
    "The change stays in the list in the window but is not in the file; it is written with the next change the "
    "file takes. The program reminds you of it when you quit.",
    "A változás megmarad az ablak listájában, de a fájlban nincs benne; a következő sikeresen mentett változással "
    "együtt íródik ki. Kilépéskor a program emlékezteti rá.",
};

// The message quotes its buttons, so the names between » and « must match ReloadAndApply,
// ReloadWithout and ReloadCancel letter for letter in the same language. The choices differ in
// what becomes of the unsaved changes: the first makes them again on the freshly read file, the
// second drops them, and the third keeps them unsaved and leaves the list in the window alone.
const TBoxText LocalityFileReload = {
    {" Súbor lokalít sa zmenil", " Locality file changed", " A helyszínfájl megváltozott"},
    {"»Načítať a zapísať«: program súbor načíta znova a urobí v ňom vaše zmeny, ktoré ešte nie sú uložené.\n\r\n\r"
     "»Načítať bez zmien«: program súbor načíta znova taký, aký je, a vaše neuložené zmeny zahodí.\n\r\n\r"
     "»Zrušiť«: zoznam v okne zostane, ako je, vaše zmeny zostanú neuložené a program sa opýta znova pri ďalšej "
     "zmene.",
     "»Reload and apply«: the program reads the file again and makes on it your changes that are not saved yet."
     "\n\r\n\r"
     "»Reload without changes«: the program reads the file again as it is and drops your unsaved changes.\n\r\n\r"
     "»Cancel«: the list in the window stays as it is, your changes stay unsaved, and the program asks again at "
     "your next change.",
     "»Újratöltés és mentés«: a program újra beolvassa a fájlt, és elvégzi rajta a még nem mentett "
     "változtatásait.\n\r\n\r"
     "»Újratöltés változtatás nélkül«: a program újra beolvassa a fájlt úgy, ahogy van, a nem mentett "
     "változtatásokat pedig elveti.\n\r\n\r"
     "»Mégse«: a lista az ablakban változatlan marad, a változtatásai mentetlenek maradnak, és a program a "
     "következő változtatásnál újra megkérdezi."},
};

// Rewording a button means rewording its quoted name in the same column of LocalityFileReload.
const TTriText ReloadAndApply = {"Načítať a zapísať", "Reload and apply", "Újratöltés és mentés"};
// "Without changes" means the user's own unsaved ones, which this choice gives up; what another
// program wrote to the file is read in.
const TTriText ReloadWithout = {"Načítať bez zmien", "Reload without changes", "Újratöltés változtatás nélkül"};
const TTriText ReloadCancel = {"Zrušiť", "Cancel", "Mégse"};

// Speaks of the file only as "it", so it cannot stand alone: a sentence that names the file has to
// come first.
const TTriText LocalityFileReloaded = {
    "Program ho načítal znova; okno ukazuje, čo v ňom je teraz.",
    "The program has read it again; the window shows what it holds now.",
    "A program újra beolvasta; az ablak a mostani tartalmát mutatja.",
};

// The question is whether to quit, not whether to save: yes gives up the unsaved changes, and no
// returns to the program with them still in the list.
const TBoxText UnsavedLocalities = {
    {" Neuložené zmeny", " Unsaved changes", " Mentetlen változások"},
    {"Zmeny databázy lokalít sa nepodarilo zapísať do súboru »%1«; po ukončení programu sa stratia.\n\r\n\r"
     "Ukončiť program aj tak?",
     "Changes to the locality database could not be written to the file »%1«; they are lost when the program "
     "ends.\n\r\n\rQuit all the same?",
     "A helyszín-adatbázis változásait nem sikerült a(z) »%1« fájlba írni; a program bezárásakor elvesznek."
     "\n\r\n\rMégis kilép?"},
};

// The text promises that the refused file is left as it is, so the defaults used in this run must
// not be saved over it later, not even on quitting.
const TBoxText SettingsFileRefused = {
    {" Upozornenie", " Warning", " Figyelmeztetés"},
    {"Súbor nastavení »%1« sa nedá načítať: %2\n\r\n\r"
     "Program použije predvolené nastavenia a tento súbor nezmení.",
     "The settings file \"%1\" cannot be read: %2\n\r\n\r"
     "The program uses its default settings and leaves this file as it is.",
     "A(z) »%1« beállításfájl nem olvasható: %2\n\r\n\r"
     "A program az alapbeállításokat használja, és ezt a fájlt nem módosítja."},
};

// A full stop follows %2, so the reason must not end in one. With FolderOfAnotherUser the English
// sentence ends in "the program's lock: it belongs to another user." XDG_RUNTIME_DIR is the name
// of an environment variable and is not translated.
const TBoxText InstanceFolderRefused = {
    {" Upozornenie", " Warning", " Figyelmeztetés"},
    {"Priečinok »%1« sa na zámok programu nepoužije: %2.\n\r\n\r"
     "Program sa spustí, ale nezistí, či už nie je spustený. "
     "Nastavte premennú XDG_RUNTIME_DIR na priečinok, ktorý patrí len vám.",
     "The folder \"%1\" is not used for the program's lock: %2.\n\r\n\r"
     "The program starts, but it cannot tell whether it runs already. "
     "Set XDG_RUNTIME_DIR to a folder that is yours alone.",
     "A(z) »%1« mappa nem használható a program zárolására: %2.\n\r\n\r"
     "A program elindul, de nem tudja megállapítani, hogy fut-e már. "
     "Állítsa az XDG_RUNTIME_DIR változót egy csak az Ön által használt mappára."},
};

// Here %1 is the lock file and not its folder, and a line break follows the reason in place of a
// full stop. Like InstanceFolderRefused it only warns: the program starts all the same, so a
// second copy may run unnoticed.
const TBoxText InstanceLockFailed = {
    {" Upozornenie", " Warning", " Figyelmeztetés"},
    {"Zámok programu »%1« sa nedá vytvoriť: %2\n\r\n\r"
     "Program sa spustí, ale nezistí, či už nie je spustený.",
     "The program's lock \"%1\" cannot be made: %2\n\r\n\r"
     "The program starts, but it cannot tell whether it runs already.",
     "A program zárolófájlja (»%1«) nem hozható létre: %2\n\r\n\r"
     "A program elindul, de nem tudja megállapítani, hogy fut-e már."},
};

// There is nothing to fill in, so the text can be shown just as it is picked.
const TTriText OutOfMemory = {
    "Na túto operáciu nie je dosť pamäte",
    "There is not enough memory for this",
    "Ehhez a művelethez nincs elég memória",
};

} // namespace Boxes

namespace Refusals {

// A kind from FileKindName completes the sentence: kind 0 gives "it is not an ordinary file but a
// folder". The result is still only a reason and goes behind a sentence that names the file.
const TTriText NotRegular = {
    "nie je to obyčajný súbor, ale %1",
    "it is not an ordinary file but %1",
    "nem közönséges fájl, hanem %1",
};

// The unit is in the text, so %1 is the bare number of megabytes.
const TTriText TooLarge = {
    "je väčší ako %1 MB",
    "it is larger than %1 MB",
    "nagyobb, mint %1 MB",
};

// %1 is the lock file, not the file that could not be read; that one is named by the sentence in
// front.
const TTriText Locked = {
    "iný program drží jeho zámok »%1«",
    "another program holds its lock \"%1\"",
    "egy másik program tartja a zárolását (»%1«)",
};

// Fits %2 of InstanceFolderRefused, which has already named the folder, so the reason says only
// "it".
const TTriText FolderOfAnotherUser = {
    "patrí inému používateľovi",
    "it belongs to another user",
    "más felhasználóé",
};

// A separate reason from FolderOfAnotherUser, because a folder can belong to the user and still
// let others write to it.
const TTriText FolderOpenToOthers = {
    "môžu doň zapisovať aj iní",
    "others can write to it",
    "mások is írhatnak bele",
};

} // namespace Refusals

namespace {

// The row's index is the kind passed to FileKindName, so a new kind needs its row at the matching
// place. The last row is the catch-all and has to stay last, because numbers past the end fall
// back on it. The names begin with a small letter, and the English ones bring their own "a" or
// "another", since they stand in the middle of NotRegular's sentence.
const TTriText fileKindNames[] = {
    {"priečinok", "a folder", "mappa"},
    {"pomenovaná rúra (FIFO)", "a named pipe (FIFO)", "nevesített csővezeték (FIFO)"},
    {"zariadenie", "a device", "eszközfájl"},
    {"soket", "a socket", "socket"},
    {"iný druh súboru", "another kind of file", "másfajta fájl"},
};

} // namespace

// Accepts any number and returns a reference to a row of the static table, so nothing is copied
// and the caller still picks the language.
const TTriText &FileKindName(int kind)
{
    // With five rows the upper limit is 4: kind 7 gives row 4, "another kind of file", while -1
    // gives row 0, "a folder". The cast is needed because std::clamp wants its three arguments in
    // one type and std::size gives an unsigned one.
    return fileKindNames[std::clamp(kind, 0, int(std::size(fileKindNames)) - 1)];
}

// The Slovak and English words begin with a blank because their sentences have none before %3. The
// Hungarian word has none, as its sentence already sets a blank there; adding one would show two.
const TTriText EasterMarch = {" MARCA", " MARCH", "MÁRCIUS"};
const TTriText EasterApril = {" APRÍLA", " APRIL", "ÁPRILIS"};

namespace {

const TNamedText aboutCaptionRows[] = {
    {"ProductName", {"ORVIK v4.0", "ORVIK v4.0", "ORVIK v4.0"}},
    {"Label2", {"e-mail :", "e-mail :", "e-mail :"}},
    {"Label5", {"WWW :", "WWW :", "WWW :"}},
    // Unbreakable blanks keep a licence's name and a copyright sign with what they belong to.
    {"Label7",
     {"Miesta: GeoNames (geonames.org), CC\u00a0BY\u00a04.0\nČasové pásma: tz-lookup, CC0; hranice ©\u00a0prispievatelia OpenStreetMap",
      "Places: GeoNames (geonames.org), CC\u00a0BY\u00a04.0\nTime zones: tz-lookup, CC0; borders ©\u00a0OpenStreetMap contributors",
      "Helyek: GeoNames (geonames.org), CC\u00a0BY\u00a04.0\nIdőzónák: tz-lookup, CC0; határok ©\u00a0az OpenStreetMap közreműködői"}},
    {"OKButton", {"OK", "OK", "OK"}},
};

} // namespace

// Label2 and Label5 are also names in CaptionTexts, with other texts, so these rows may be applied
// only to the About window.
std::span<const TNamedText> AboutCaptionTexts() { return aboutCaptionRows; }

namespace PlaceTexts {

// Begins with a small letter and gives no reason, since it fills the spot where a zone would
// stand. ZoneMapUnreadable is the full sentence that also says why.
const TTriText ZoneUnknown = {
    "časové pásmo sa nedá určiť",
    "the time zone cannot be found",
    "az időzóna nem állapítható meg",
};

// The reason goes last, behind the colon, so a text such as those in Refusals can follow directly.
const TTriText ZoneMapUnreadable = {
    "Časové pásmo miesta sa nedá určiť: %1",
    "The place's time zone cannot be found: %1",
    "A hely időzónája nem állapítható meg: %1",
};

// Stands where a number would otherwise be, so a translation has to stay about as short as these.
const TTriText OwnRecord = {"v databáze", "in database", "adatbázisban"};

// Speaks only of the places of the world, so records found in the user's own database can still be
// listed above it.
const TTriText WorldUnreadable = {
    "Miesta sveta sa nedajú načítať",
    "The places of the world cannot be read",
    "A világ helységei nem olvashatók be",
};

} // namespace PlaceTexts
