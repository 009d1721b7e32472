#pragma once

#include "texts/Languages.h"

#include <QString>
#include <QStringList>

// The year, the day and the month word of the sentence below, for %1, %2
// and %3 of its text.
QStringList EasterSundayArguments(int year, TUiLanguage language);

// The sentence that tells the day of Easter Sunday in the year, in the
// language; for a language other than Slovak, English and Hungarian the text
// is left as it was.
void EasterSundayText(int year, TUiLanguage language, QString &text);
