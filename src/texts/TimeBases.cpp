#include "texts/TimeBases.h"

namespace {

const TTimeBasis bases[TimeBasisCount] = {
    {tfUtc, "utc", "rbUTC", 0.0L, &TTextSlots::txtResultsUtc, &TTextSlots::txtTagUtc},
    {tfCet, "cet", "rbSEC", 1.0L, &TTextSlots::txtResultsCet, &TTextSlots::txtTagCet},
    {tfCest, "cest", "rbSELC", 2.0L, &TTextSlots::txtResultsCest, &TTextSlots::txtTagCest},
    {tfLocal, "local", "rbMiestny", std::nullopt, &TTextSlots::txtResultsLocal, &TTextSlots::txtTagLocal},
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
