/*
 * Turns typed angles and clock offsets, and computed decimal degrees, into the separate texts a
 * locality record holds, and puts such texts together into a record. Both angle paths count in
 * whole seconds of arc and meet in FromSeconds, which applies the limit and splits the total, so
 * typed and computed places come out in one form. The typed paths give nothing for a bad or too
 * large value, while the computed one cuts it to the limit. Offsets work alike with total minutes,
 * split in OffsetFromMinutes.
 */
#include "cli/Coordinates.h"

#include "platform/Integer.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int secondsPerDegree = 3600;

// Takes the size without a sign, as the direction lies in the hemisphere letter alone. Exactly
// maxDegrees passes, and one second of arc more gives nothing.
std::optional<TAngleText> FromSeconds(long long seconds, int maxDegrees, QChar hemisphere)
{
    if (seconds > qint64(maxDegrees) * secondsPerDegree)
        return std::nullopt;
    return TAngleText{QString::number(seconds / secondsPerDegree), QString::number(seconds / 60 % 60),
                      QString::number(seconds % 60), QString(hemisphere)};
}

std::optional<TAngleText> ParseAngle(const QString &text, const TAngleFields &angle)
{
    const QChar positive = QLatin1Char(angle.northOrEast);
    const QChar negative = QLatin1Char(OtherHemisphere(angle, angle.northOrEast));
    // Anchored over the whole text: a plain $ would let a final line break through.
    static const QRegularExpression sexagesimal(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,3})(?::(\\d{1,2})(?::(\\d{1,2}))?)?([A-Za-z])")));
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("([+-])?(\\d{1,3}(?:\\.\\d+)?)([A-Za-z])?")));
    // This pattern goes first and needs a letter, so "48N" is read here, with the parts left out
    // counting as 0. A text that matches but has a wrong letter or too many minutes is refused at
    // once and not tried as a decimal.
    if (const auto match = sexagesimal.match(text); match.hasMatch()) {
        const QChar letter = match.captured(4).front().toUpper();
        const int minutes = ParseInteger(match.captured(2)).value_or(0);
        const int seconds = ParseInteger(match.captured(3)).value_or(0);
        if ((letter != positive && letter != negative) || minutes > MaxAngleMinutes || seconds > MaxAngleMinutes)
            return std::nullopt;
        const long long total = *ParseInteger(match.captured(1)) * 3600LL + minutes * 60LL + seconds;
        return FromSeconds(total, angle.maxDegrees, letter);
    }
    if (const auto match = decimal.match(text); match.hasMatch()) {
        const bool hasSign = match.capturedLength(1) > 0;
        const bool lettered = match.capturedLength(3) > 0;
        if (hasSign && lettered)
            return std::nullopt;
        // The sign picks the letter and stays out of the number: "-33.9" becomes 122040 seconds
        // with the southern letter, which is 33, 54 and 0.
        QChar letter = match.captured(1) == QLatin1String("-") ? negative : positive;
        if (lettered) {
            letter = match.captured(3).front().toUpper();
            if (letter != positive && letter != negative)
                return std::nullopt;
        }
        // The record holds whole seconds; the nearest one.
        const long long seconds = std::llround(match.captured(2).toDouble() * secondsPerDegree);
        // "48.6178N" comes to 175024.08, rounded to 175024 seconds: 48 degrees, 37 minutes, 4
        // seconds.
        return FromSeconds(seconds, angle.maxDegrees, letter);
    }
    return std::nullopt;
}

// Degrees north or east, to the nearest whole second of arc, at most the
// angle's largest.
TAngleText AngleFromDegrees(double degrees, const TAngleFields &angle)
{
    // The cut to the largest angle is what lets the result of FromSeconds be dereferenced below
    // without a test.
    const long long seconds = std::min(std::llround(std::fabs(degrees) * secondsPerDegree),
                                       qint64(angle.maxDegrees) * secondsPerDegree);
    const char letter = degrees < 0 ? OtherHemisphere(angle, angle.northOrEast) : angle.northOrEast;
    return *FromSeconds(seconds, angle.maxDegrees, QLatin1Char(letter));
}

} // namespace

std::optional<TAngleText> ParseLatitude(const QString &text)
{
    return ParseAngle(text, LatitudeFields);
}

std::optional<TAngleText> ParseLongitude(const QString &text)
{
    return ParseAngle(text, LongitudeFields);
}

std::optional<TOffsetText> ParseClockOffset(const QString &text)
{
    static const QRegularExpression offset(
        QRegularExpression::anchoredPattern(QStringLiteral("([+-])?(\\d{1,2})(?::(\\d{2}))?")));
    const auto match = offset.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = *ParseInteger(match.captured(2));
    const int minutes = ParseInteger(match.captured(3)).value_or(0);
    if (minutes > 59)
        return std::nullopt;
    // The sign covers hours and minutes together, so "-0:30" is 30 minutes behind UTC although its
    // hours are 0. Both ends of the range are allowed.
    const int sign = match.captured(1) == QLatin1String("-") ? -1 : 1;
    const int totalMinutes = sign * (hours * 60 + minutes);
    if (totalMinutes < MinClockOffsetMinutes || totalMinutes > MaxClockOffsetMinutes)
        return std::nullopt;
    return OffsetFromMinutes(totalMinutes);
}

TOffsetText OffsetFromMinutes(int minutes)
{
    // The record's minutes always add to its signed hours: -3:30 is -4 and 30.
    const int hours = minutes >= 0 ? minutes / 60 : -((-minutes + 59) / 60);
    // For -210 minutes the hours round away from zero, (210 + 59) / 60 = 4, giving -4, and -210 +
    // 240 leaves 30. Whole hours stay as they are: -180 gives -3 and 0.
    return TOffsetText{QString::number(hours), QString::number(minutes - hours * 60)};
}

TAngleText LatitudeFromDegrees(double degrees)
{
    return AngleFromDegrees(degrees, LatitudeFields);
}

TAngleText LongitudeFromDegrees(double degrees)
{
    return AngleFromDegrees(degrees, LongitudeFields);
}

TLocality TypedLocality(const QString &name, const TOffsetText &offset, const TAngleText &latitude,
                        const TAngleText &longitude)
{
    // The values go in by position and are all QString, so two swapped ones would still compile.
    return {name,           offset.hours,    offset.minutes,     latitude.degrees,
            latitude.minutes, latitude.seconds, latitude.hemisphere, longitude.degrees,
            longitude.minutes, longitude.seconds, longitude.hemisphere};
}
