#pragma once

#include "astro/DateTime.h"

#include <optional>

// The Moon's phase from a mean synodic month: good to about a day, which is
// what a choice among 29 pictures needs.

// The time of day of the main window's date picker, whatever day is picked
// (its first value was 1 January 2005, 21:39:43.5): the moment of a day's phase.
constexpr TDateTime KalendarInitialValue = 38353.9025870255;
constexpr TDateTime KalendarTimeOfDay = KalendarInitialValue - 38353.0;

// Fraction of the mean synodic month elapsed at the moment (its clock time
// taken as it reads): 0 at a mean new Moon, about 0.5 at full Moon. Lies in
// [0, 1]; 1 only where the 80-bit fraction rounds up to it.
double MoonPhase(TDateTime moment);

// The number (1-29) of the picture for the phase x: 29 the new Moon, 13 the
// full Moon. None for an x outside [0, 1].
std::optional<int> MoonPicture(double x);
