#pragma once

#include "texts/Languages.h"

#include <QString>

// The sentence that tells the day of Easter Sunday in the year, in the
// language; for a language other than Slovak, English and Hungarian the text
// is left as it was.
void EasterSundayText(int year, TUiLanguage language, QString &text);
