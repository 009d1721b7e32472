#include "texts/TimeBases.h"

namespace {

const TTimeBasis bases[TimeBasisCount] = {
    {tfUtc, "rbUTC", 0.0L, &TTextSlots::txtResultsUtc, &TTextSlots::txtTagUtc},
    {tfCet, "rbSEC", 1.0L, &TTextSlots::txtResultsCet, &TTextSlots::txtTagCet},
    {tfCest, "rbSELC", 2.0L, &TTextSlots::txtResultsCest, &TTextSlots::txtTagCest},
    {tfLocal, "rbMiestny", std::nullopt, &TTextSlots::txtResultsLocal, &TTextSlots::txtTagLocal},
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
