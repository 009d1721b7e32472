#include "texts/TimeBases.h"

namespace {

const TTimeBasis bases[TimeBasisCount] = {
    {tfUtc, "utc", "rbUTC", 0.0L, false, &TTextSlots::txtResultsUtc, &TTextSlots::txtTagUtc},
    {tfCet, "cet", "rbSEC", 1.0L, false, &TTextSlots::txtResultsCet, &TTextSlots::txtTagCet},
    {tfCest, "cest", "rbSELC", 2.0L, false, &TTextSlots::txtResultsCest, &TTextSlots::txtTagCest},
    {tfLocal, "local", "rbMiestny", std::nullopt, false, &TTextSlots::txtResultsLocal, &TTextSlots::txtTagLocal},
    {tfClock, "clock", "rbZakonny", std::nullopt, true, &TTextSlots::txtResultsClock, &TTextSlots::txtTagClock},
};

} // namespace

std::span<const TTimeBasis> TimeBases()
{
    return bases;
}

const TTimeBasis *FindTimeBasis(int format)
{
    return format >= 0 && format < TimeBasisCount ? &bases[format] : nullptr;
}

const TTimeBasis *FindTimeBasis(QStringView key)
{
    for (const TTimeBasis &basis : bases) {
        if (key == QLatin1String(basis.key))
            return &basis;
    }
    return nullptr;
}
