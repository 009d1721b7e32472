#include "astro/SunTime.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DaysInYear = 365;
constexpr int EventsPerDay = 3;

const TDateTime FirstDay = Dates::EncodeDate(2006, 1, 1);

void ReportEvents(benchmark::State &state)
{
    state.counters["events"] = benchmark::Counter(
        double(state.iterations()) * DaysInYear * EventsPerDay, benchmark::Counter::kIsRate);
}

// A year of results the way the main window and the month tables ask for them.
void SunTimeYear(benchmark::State &state)
{
    TSunTime sun([](int) { return TTimeZoneInformation{}; });
    sun.SetTimeZone(1);
    sun.Latitude().SetDegrees(48);
    sun.Latitude().SetMinutes(37);
    sun.Latitude().SetSeconds(4);
    sun.Longitude().SetDegrees(19);
    sun.Longitude().SetMinutes(8);
    sun.Longitude().SetSeconds(22);
    sun.Longitude().SetDir(dEast);
    for (auto _ : state) {
        for (int day = 0; day < DaysInYear; ++day) {
            // Each day differs from the one before, so every day computes afresh.
            sun.SetDate(FirstDay + day);
            benchmark::DoNotOptimize(sun.GetEventTime(seSunrise));
            benchmark::DoNotOptimize(sun.GetEventTime(seNoon));
            benchmark::DoNotOptimize(sun.GetEventTime(seSunset));
        }
    }
    ReportEvents(state);
}
BENCHMARK(SunTimeYear);

// The solar routines alone for the same year.
void SolarChainYear(benchmark::State &state)
{
    const Real latitude = 48.617778L;
    const Real longitude = -19.139444L;
    const Real firstJd = JulianDay(FirstDay);
    for (auto _ : state) {
        for (int day = 0; day < DaysInYear; ++day) {
            const Real jd = firstJd + day;
            benchmark::DoNotOptimize(SunriseUTC(jd, latitude, longitude));
            benchmark::DoNotOptimize(SunsetUTC(jd, latitude, longitude));
            benchmark::DoNotOptimize(SolarNoonUTC(jd, longitude));
        }
    }
    ReportEvents(state);
}
BENCHMARK(SolarChainYear);

} // namespace

BENCHMARK_MAIN();
