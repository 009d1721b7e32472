#include "results/EasterText.h"

#include "astro/CalCalc.h"
#include "texts/Texts.h"

QStringList EasterSundayArguments(int year, TUiLanguage language)
{
    const TEasterDate easter = EasterSunday(year);
    const TTriText &month = easter.month == 3 ? EasterMarch : EasterApril;
    return {QString::number(year), QString::number(easter.day), month.in(language)};
}

void EasterSundayText(int Year, TUiLanguage Language, QString &Text)
{
    if (!IsUiLanguage(Language))
        return;
    Text = Boxes::EasterSunday.text.in(Language, EasterSundayArguments(Year, Language));
}
