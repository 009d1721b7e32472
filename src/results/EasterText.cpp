/*
 * Builds the sentence for Easter Sunday from the computed date and the month's word in the chosen
 * language.
 */
#include "results/EasterText.h"

#include "astro/CalCalc.h"
#include "texts/Texts.h"

QStringList EasterSundayArguments(int year, TUiLanguage language)
{
    const TEasterDate easter = EasterSunday(year);
    // Easter Sunday falls in March or April, so any other number than 3 means April.
    const TTriText &month = easter.month == 3 ? EasterMarch : EasterApril;
    return {QString::number(year), QString::number(easter.day), month.in(language)};
}

void EasterSundayText(int year, TUiLanguage language, QString &text)
{
    if (!IsUiLanguage(language))
        return;
    text = Boxes::EasterSunday.text.in(language, EasterSundayArguments(year, language));
}
