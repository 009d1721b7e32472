#pragma once

#include <cstdint>

// One moment of a zone rule. With wYear 0 it is the weekday form: the wDay-th
// (1-4, or 5 for the last) weekday wDayOfWeek (0 = Sunday) of month wMonth.
// With wYear set it is an absolute date. wMonth 0 means "no transition".
struct TSystemTime {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;

    bool operator==(const TSystemTime &) const = default;
};

// A time zone's rules for one year. Biases in minutes, UTC = local + bias.
struct TTimeZoneInformation {
    std::int32_t Bias = 0;
    TSystemTime StandardDate; // local wall-clock moment standard time begins
    std::int32_t StandardBias = 0;
    TSystemTime DaylightDate; // local wall-clock moment daylight time begins
    std::int32_t DaylightBias = 0;

    bool operator==(const TTimeZoneInformation &) const = default;
};
