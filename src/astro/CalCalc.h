#pragma once

// Calendar reckoning that is not plain date arithmetic: the date of Easter.

struct TEasterDate {
    int month; // 3 March or 4 April
    int day;
};

// Easter Sunday of the Gregorian calendar in the given year (1 or later),
// by Gauss's rule.
TEasterDate EasterSunday(int year);
