#include "results/EasterText.h"

#include "astro/CalCalc.h"
#include "texts/Texts.h"

void EasterSundayText(int year, TUiLanguage language, QString &text)
{
    if (!IsUiLanguage(language))
        return;
    const TEasterDate easter = EasterSunday(year);
    const TTriText &month = easter.month == 3 ? EasterMarch : EasterApril;
    text = Boxes::EasterSunday.text.in(language).arg(QString::number(year), QString::number(easter.day),
                                                      month.in(language));
}
