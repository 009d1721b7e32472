#include "results/EasterText.h"

#include "astro/CalCalc.h"
#include "texts/Texts.h"

void EasterSundayText(int Year, TUiLanguage Language, QString &Text)
{
    if (!IsUiLanguage(Language))
        return;
    const TEasterDate easter = EasterSunday(Year);
    const TTriText &month = easter.month == 3 ? EasterMarch : EasterApril;
    Text = Boxes::EasterSunday.text.in(Language).arg(QString::number(Year), QString::number(easter.day),
                                                      month.in(Language));
}
