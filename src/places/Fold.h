#pragma once

#include <QString>
#include <QStringView>

// The one form in which the program compares place names: letters without
// their case, accents and other marks ("Žilina", "ŽILINA", "zilina", composed
// or decomposed, are one), letters that carry no mark to drop written as
// plain ones ("Łódź" as "lodz", "Straße" as "strasse"), blanks, dashes and
// underscores as one blank, apostrophes and full stops left out, no blank at
// either end.
QString FoldForMatching(QStringView text);
