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

// A clock offset "+1:00", "-3:30" or "5" as the record's hours and minutes,
// which add up: -3:30 is -4 hours and 30 minutes. Nothing beyond -12:00 and
// +14:00.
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
