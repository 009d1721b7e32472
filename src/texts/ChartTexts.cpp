/*
 * Supplies the chart's wording in Slovak, English and Hungarian. Menu captions are handed out as
 * rows keyed by object name, the other words as separate constants, with PolarCaseName choosing
 * between two of them.
 */
#include "texts/ChartTexts.h"

namespace {

// The first string must equal the object name of the menu or action; the ampersand marks the
// access key.
const TNamedText captionRows[] = {
    {"mnuPriebeh", {"&Graf", "&Chart", "&Grafikon"}},
    {"mnuUlozitPng", {"Uložiť ako &PNG...", "Save as &PNG...", "Mentés &PNG-ként..."}},
    {"mnuUlozitSvg", {"Uložiť ako &SVG...", "Save as &SVG...", "Mentés &SVG-ként..."}},
    {"mnuTlacit", {"&Tlačiť", "&Print", "&Nyomtatás"}},
    {"mnuZavriet", {"&Zavrieť", "&Close", "&Bezárás"}},
};

} // namespace

std::span<const TNamedText> ChartCaptionTexts() { return captionRows; }

namespace ChartTexts {

// These constants are visible to other files only because the header declares them extern; a const
// is otherwise local to its file.
const TTriText Year = {"Rok", "Year", "Év"};
const TTriText Day = {"Deň", "Day", "Nap"};
const TTriText Sunrise = {"Východ Slnka", "Sunrise", "Napkelte"};
const TTriText SolarNoon = {"Poludnie", "Solar noon", "Delelés"};
const TTriText Sunset = {"Západ Slnka", "Sunset", "Napnyugta"};
const TTriText DayLength = {"Dĺžka dňa", "Day length", "A nappal hossza"};
// Shares its Slovak word with Day but differs in the other two languages, so the two cannot be
// merged.
const TTriText Daylight = {"Deň", "Daylight", "Nappal"};
const TTriText CivilTwilight = {"Občiansky súmrak", "Civil twilight", "Polgári szürkület"};
const TTriText NauticalTwilight = {"Nautický súmrak", "Nautical twilight", "Hajózási szürkület"};
const TTriText AstronomicalTwilight = {"Astronomický súmrak", "Astronomical twilight", "Csillagászati szürkület"};
const TTriText Night = {"Noc", "Night", "Éjszaka"};
const TTriText PolarDay = {"Polárny deň", "Polar day", "Sarki nappal"};
const TTriText PolarNight = {"Polárna noc", "Polar night", "Sarki éjszaka"};
const TTriText Today = {"Dnes", "Today", "Ma"};
const TTriText Altitude = {"Výška Slnka", "Altitude of the Sun", "A Nap magassága"};
const TTriText Azimuth = {"Azimut", "Azimuth", "Azimut"};
const TTriText Horizon = {"Obzor", "Horizon", "Látóhatár"};
const TTriText HourUnit = {"h", "h", "ó"};

// Any status but PolarDay gives the polar night, so ask only about an event that does not occur.
const TTriText &PolarCaseName(TEventStatus status)
{
    return status == TEventStatus::PolarDay ? PolarDay : PolarNight;
}

} // namespace ChartTexts
