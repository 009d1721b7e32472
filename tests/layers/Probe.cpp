// What a program without windows builds on: a locality, its sun times and
// the texts to write them in.

#include "astro/SunTime.h"
#include "localities/Locality.h"
#include "results/DateText.h"
#include "texts/TimeBases.h"

#include <cstdio>

int main()
{
    const TLocality place = DefaultLocalities().front();
    TSunTime sun(nullptr, Dates::EncodeDate(2006, 6, 21));
    sun.SetTimeZone(*FindTimeBasis(tfCet)->hours);
    const TTextSlots texts = TTextSlots::For(ulEnglish);
    const QString line = place[lfMesto] + texts.*FindTimeBasis(tfCet)->tag
        + EventTimeText(sun.GetEventTime(seSunrise), QLocale::c());
    std::puts(line.toUtf8().constData());
    return 0;
}
