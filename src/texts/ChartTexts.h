#pragma once

#include "texts/Texts.h"

#include <span>

// The texts of the Sun chart window and of the command that opens it.

// The main window's command that opens the chart: its caption and hint, for
// the main window's tables once it has the command.
std::span<const TNamedText> SunChartCommandCaptions();
std::span<const TNamedText> SunChartCommandHints();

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
extern const TTriText Today;
extern const TTriText Altitude;
extern const TTriText Azimuth;
extern const TTriText Horizon;
extern const TTriText HourUnit; // after a number of hours
} // namespace ChartTexts
