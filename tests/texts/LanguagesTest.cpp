/*
 * Checks how a text's numbered markers are filled from a list of arguments. One test body runs
 * over a table of cases and compares each filled text with the expected string decoded from UTF-8.
 */
#include "texts/Languages.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FillCase {
    const char *what;
    const char *text;
    QStringList arguments;
    const char *filled;
};

std::ostream &operator<<(std::ostream &out, const FillCase &c)
{
    return out << c.what;
}

class FillTest : public testing::TestWithParam<FillCase> {};

// As QString::arg with all the arguments at once: the lowest marker takes the
// first argument, whatever order the markers stand in.
TEST_P(FillTest, FillsTheMarkersAsQStringArgDoes)
{
    const FillCase &c = GetParam();
    // The same string fills all three slots, so a case doesn't depend on which slot ulEnglish
    // reads.
    const TTriText text = {c.text, c.text, c.text};
    EXPECT_EQ(text.in(ulEnglish, c.arguments), QString::fromUtf8(c.filled));
}

// Markers rank by number: in "%1 and %3" with {a, b}, %3 is the second lowest and takes b. Text
// brought in by an argument isn't scanned again, so "folder %2" keeps its %2.
INSTANTIATE_TEST_SUITE_P(Texts, FillTest, testing::Values(
    FillCase{"in order", "In %1 Easter Sunday is on%3, %2.", {"2008", "23", " MARCH"}, "In 2008 Easter Sunday is on MARCH, 23."},
    FillCase{"a marker twice", "%1 and %1 again", {"x"}, "x and x again"},
    FillCase{"markers out of order", "%2 before %1", {"first", "second"}, "second before first"},
    FillCase{"numbers with a gap", "%1 and %3", {"a", "b"}, "a and b"},
    FillCase{"an argument that holds a marker", "%1: %2", {"folder %2", "reason"}, "folder %2: reason"},
    FillCase{"fewer arguments than markers", "%1 %2", {"a"}, "a %2"},
    FillCase{"no arguments", "%1 stays", {}, "%1 stays"},
    FillCase{"a percent sign that is no marker", "100 % sure, %1", {"yes"}, "100 % sure, yes"},
    FillCase{"a marker at the end", "file »%1«", {"lokality.xml"}, "file »lokality.xml«"}));

} // namespace
