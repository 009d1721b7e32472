/*
 * Compares the whole Easter Sunday sentence, date included, with fixed texts in Slovak, English
 * and Hungarian. Each case passes a year and a language to EasterSundayText, which writes its
 * answer into the caller's string; a last test covers a language value it does not know.
 */
#include "results/EasterText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SentenceCase {
    int year;
    TUiLanguage language;
    // UTF-8, decoded before the comparison because the Slovak and Hungarian texts hold accented
    // letters.
    const char *text;
};

// The language is printed as its number, so a failing case can be told from others of the same
// year.
std::ostream &operator<<(std::ostream &out, const SentenceCase &c)
{
    return out << c.year << " in language " << int(c.language);
}

class EasterSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(EasterSentence, ReadsAsTheProgramSaysIt)
{
    const SentenceCase &c = GetParam();
    QString text;
    EasterSundayText(c.year, c.language, text);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
}

// Month before the day in English; no full stop after the Slovak month word;
// the Hungarian month word without a leading blank.
INSTANTIATE_TEST_SUITE_P(
    Sentences, EasterSentence,
    testing::Values(SentenceCase{2006, ulSlovak, "V roku 2006 veľkonočná nedeľa vychádza na 16. APRÍLA"},
                    SentenceCase{2006, ulEnglish, "In 2006 Easter Sunday is on APRIL, 16."},
                    SentenceCase{2006, ulHungarian, "2006 évben a Húsvétvasárnap dátuma ÁPRILIS 16."},
                    SentenceCase{2008, ulSlovak, "V roku 2008 veľkonočná nedeľa vychádza na 23. MARCA"},
                    SentenceCase{2008, ulEnglish, "In 2008 Easter Sunday is on MARCH, 23."},
                    SentenceCase{2008, ulHungarian, "2008 évben a Húsvétvasárnap dátuma MÁRCIUS 23."},
                    SentenceCase{2019, ulEnglish, "In 2019 Easter Sunday is on APRIL, 21."},
                    SentenceCase{2019, ulHungarian, "2019 évben a Húsvétvasárnap dátuma ÁPRILIS 21."},
                    SentenceCase{1899, ulSlovak, "V roku 1899 veľkonočná nedeľa vychádza na 2. APRÍLA"}));

TEST(EasterSentence, LeavesTheTextAloneInAnUnknownLanguage)
{
    // Starts non-empty, so clearing the text would be noticed as well as writing to it.
    QString text = QStringLiteral("before");
    EasterSundayText(2006, TUiLanguage(3), text);
    EXPECT_EQ(text, QStringLiteral("before"));
}

} // namespace
