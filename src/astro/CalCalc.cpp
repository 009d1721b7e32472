#include "astro/CalCalc.h"

TEasterDate EasterSunday(int year)
{
    const int k = year / 100;
    const int p = (8 * k + 13) / 25;
    const int q = k / 4;
    const int a = year % 19;
    const int b = year % 4;
    const int c = year % 7;
    // The century's epact and weekday terms. The weekday term is 5 for every
    // year from 1900 to 2099; other centuries need their own, or the date
    // found is no Sunday.
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;

    TEasterDate easter{3, d + e + 22};
    if (easter.day > 31) {
        easter.month = 4;
        easter.day -= 31;
    }
    // 26 April becomes 19 April, and 25 April 18 April where the epact repeats
    // within the cycle (d = 28 with a > 10 is that case in every century).
    if (d == 29 && e == 6)
        easter.day -= 7;
    if (d == 28 && e == 6 && a > 10)
        easter.day -= 7;
    return easter;
}
