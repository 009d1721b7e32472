/*
 * Keeps one constant table of time bases and hands out views and rows of it, so callers get
 * pointers into static storage that they must not free. Lookup by number indexes the table and
 * stops after the window's rows, while lookup by key scans the whole table.
 */
#include "texts/TimeBases.h"

#include <algorithm>

namespace {

// The place's clock waits for its radio button: until the window offers it,
// the window builds, reads and stores the four bases before it as ever.
constexpr TTimeBasis bases[TimeBasisCount] = {
    {tfUtc, "utc", "rbUTC", 0.0L, false, true, &TTextSlots::txtResultsUtc, &TTextSlots::txtTagUtc},
    {tfCet, "cet", "rbSEC", 1.0L, false, true, &TTextSlots::txtResultsCet, &TTextSlots::txtTagCet},
    {tfCest, "cest", "rbSELC", 2.0L, false, true, &TTextSlots::txtResultsCest, &TTextSlots::txtTagCest},
    {tfLocal, "local", "rbMiestny", std::nullopt, false, true, &TTextSlots::txtResultsLocal, &TTextSlots::txtTagLocal},
    {tfClock, "clock", "rbZakonny", std::nullopt, true, false, &TTextSlots::txtResultsClock, &TTextSlots::txtTagClock},
};

// Counts the rows before the first one with inWindow false: the clock's row has index 4, so the
// count is 4.
constexpr std::size_t windowBaseCount = std::size_t(
    std::find_if(std::begin(bases), std::end(bases), [](const TTimeBasis &basis) { return !basis.inWindow; })
    - std::begin(bases));
static_assert(std::none_of(std::begin(bases) + windowBaseCount, std::end(bases),
                           [](const TTimeBasis &basis) { return basis.inWindow; }),
              "the window's bases come first, so that each keeps its stored value");

} // namespace

std::span<const TTimeBasis> AllTimeBases()
{
    return bases;
}

std::span<const TTimeBasis> TimeBases()
{
    return std::span(bases).first(windowBaseCount);
}

const TTimeBasis *FindTimeBasis(int format)
{
    // The stored value is itself the row index, so the table must keep the order of TTimeFormat.
    // Here 3 gives the local row, while 4 and -1 give nullptr.
    return format >= 0 && std::size_t(format) < windowBaseCount ? &bases[format] : nullptr;
}

const TTimeBasis *FindTimeBasis(QStringView key)
{
    for (const TTimeBasis &basis : bases) {
        if (key == QLatin1String(basis.key))
            return &basis;
    }
    return nullptr;
}
