#pragma once

#include "astro/SolarCalc.h"
#include "texts/Texts.h"

#include <span>

// The texts of the Sun chart window, and the words of the Sun's day that the
// main window's results share with it.

// Menu captions of the chart window, in the order they are applied.
std::span<const TNamedText> ChartCaptionTexts();

namespace ChartTexts {
// The two views.
extern const TTriText Year;
extern const TTriText Day;
// The curves, the skies and the marks.
extern const TTriText Sunrise;
extern const TTriText SolarNoon;
extern const TTriText Sunset;
extern const TTriText DayLength;
extern const TTriText Daylight;
extern const TTriText CivilTwilight;
extern const TTriText NauticalTwilight;
extern const TTriText AstronomicalTwilight;
extern const TTriText Night;
// The Sun stays above / below the horizon all day.
extern const TTriText PolarDay;
extern const TTriText PolarNight;
// PolarDay or PolarNight by the case of an event that does not occur.
const TTriText &PolarCaseName(TEventStatus status);
extern const TTriText Today;
extern const TTriText Altitude;
extern const TTriText Azimuth;
extern const TTriText Horizon;
extern const TTriText HourUnit; // after a number of hours
} // namespace ChartTexts
