/*
 * Holds the wording of the results table window as constant tables, with Slovak, English and
 * Hungarian side by side in that order. The menu rows are handed out as a span, while status texts
 * and message boxes are plain constants that other code reads directly through the header's extern
 * declarations.
 */
#include "texts/TableTexts.h"

namespace {

// An ampersand marks the next letter as the menu's shortcut key, so a new caption should take a
// letter its neighbours leave free.
const TNamedText tableCaptionRows[] = {
    {"mnuTabulka", {"&Tabuľka", "&Table", "&Táblázat"}},
    {"mnuUlozit", {"&Uložiť", "&Save", "&Mentés"}},
    {"mnuUlozitAko", {"Uložiť &Ako", "Save &As", "M&entés másként"}},
    {"mnuTlacit", {"&Tlačiť", "&Print", "&Nyomtatás"}},
    {"mnuZavrietTabulku", {"&Zavrieť", "&Close", "&Kilépés"}},
};

} // namespace

std::span<const TNamedText> TableCaptionTexts() { return tableCaptionRows; }

namespace TableTexts {

const TTriText TextNotSaved = {
    " Tabuľka výsledkov nie je uložená",
    " Table of results is not saved",
    " Az eredmények táblázata nincs mentve",
};

const TTriText TextSaved = {
    " Tabuľka výsledkov je uložená",
    " Table of results is saved",
    " Az eredmények táblázat mentve van",
};

const TTriText PagesPrinted = {
    "Prebieha tlač výsledkov, počet strán: %1",
    "%1 pages printed",
    "%1 oldal nyomtatva",
};

} // namespace TableTexts

namespace Boxes {

const TBoxText SaveChanges = {
    {" Potvrdenie", " Confirmation", " Megerősítés"},
    {"Tabuľka výsledkov bola zmenená. Uložiť zmeny?",
     "Table of results is modified. Save the table?",
     "Az eredmények táblázata megváltozott. Menteni?"},
};

const TBoxText PrinterError = {
    {" Chyba tlače", " Printer error", " Nyomtatási hiba"},
    {"Tlačiareň nie je pripravená", "Printer is not ready", "Hiba történt a nyomtatás alatt"},
};

// %1 stands once in each language, and the question mark in »?« is the character that would be
// written instead.
const TBoxText UnsavableCharacters = {
    {" Potvrdenie", " Confirmation", " Megerősítés"},
    {"Tieto znaky sa do súboru v kódovaní Windows-1250 nedajú uložiť: %1\r\n\r\nUložiť ich ako »?«?",
     "These characters cannot be kept in a Windows-1250 file: %1\r\n\r\nSave them as »?«?",
     "Ezek a karakterek nem menthetők Windows-1250 kódolású fájlba: %1\r\n\r\nMentés »?« jelekkel?"},
};

} // namespace Boxes
