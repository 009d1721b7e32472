#pragma once

#include "localities/Locality.h"

#include <QString>

#include <optional>

// A typed angle as the record's degrees, minutes, seconds and hemisphere
// letter: "48:37:04N" (degrees[:minutes[:seconds]] and the letter), "48.6178N"
// (decimal degrees and the letter) or a signed decimal, north and east
// positive ("-33.9"). Nothing for a text that is none of these or lies
// beyond the pole or the date line.
struct TAngleText {
    QString degrees;
    QString minutes;
    QString seconds;
    QString hemisphere;
};
std::optional<TAngleText> ParseLatitude(const QString &text);
std::optional<TAngleText> ParseLongitude(const QString &text);

// The clocks of the world run from 12 hours behind UTC to 14 hours ahead of it.
inline constexpr int MinClockOffsetMinutes = -12 * 60;
inline constexpr int MaxClockOffsetMinutes = 14 * 60;

// A clock offset "+1:00", "-3:30" or "5" as the record's hours and minutes,
// which add up: -3:30 is -4 hours and 30 minutes. Nothing beyond the world's
// clocks.
struct TOffsetText {
    QString hours;
    QString minutes;
};
std::optional<TOffsetText> ParseClockOffset(const QString &text);
// Minutes east of UTC as the record's hours and minutes.
TOffsetText OffsetFromMinutes(int minutes);

// Signed decimal degrees, north and east positive, as the record's angle:
// whole seconds of arc, the nearest.
TAngleText LatitudeFromDegrees(double degrees);
TAngleText LongitudeFromDegrees(double degrees);

// A record of a typed place.
TLocality TypedLocality(const QString &name, const TOffsetText &offset, const TAngleText &latitude,
                        const TAngleText &longitude);
