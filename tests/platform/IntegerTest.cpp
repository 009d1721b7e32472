/*
 * Runs ParseInteger and ParseClampedInteger over tables of texts. Both accept an optional sign
 * followed by decimal digits and give no value for other text. They differ for numbers out of
 * range: the first gives no value, the second the nearest bound.
 */
#include "platform/Integer.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

// An empty optional means that the text must be rejected, which keeps a rejection apart from a
// parsed 0.
struct IntegerCase {
    const char *text;
    std::optional<int> value;
};

std::ostream &operator<<(std::ostream &out, const IntegerCase &c)
{
    return out << '"' << c.text << '"';
}

class ParseIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsSignAndDecimalDigitsOnly)
{
    EXPECT_EQ(ParseInteger(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// The limits are tested from both sides: 2147483647 is accepted and 2147483648 is not. The
// twenty-digit number exceeds 64 bits too, so overflow must be noticed even beyond a wider type.
// Spaces are not trimmed.
const IntegerCase IntegerCases[] = {
    {"0", 0}, {"05", 5}, {"007", 7}, {"45", 45}, {"+5", 5}, {"-12", -12}, {"-0", 0},
    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"+-5", std::nullopt}, {"--1", std::nullopt},
    {" 5", std::nullopt}, {"5 ", std::nullopt}, {"1,5", std::nullopt}, {"1.5", std::nullopt},
    {"1e3", std::nullopt}, {"a", std::nullopt}, {"abc", std::nullopt}, {"šesť", std::nullopt},
    {"5a", std::nullopt}, {"0x10", std::nullopt}, {"$10", std::nullopt},
    {"١٢", std::nullopt}, // Arabic-Indic digits are not decimal digits here
    {"٣", std::nullopt},
    {"５", std::nullopt},  // nor is a full-width five
};
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerTest, testing::ValuesIn(IntegerCases));

// Both bounds belong to the range: 90 in 0..90 stays 90, and 91 becomes 90.
struct ClampCase {
    const char *text;
    int min;
    int max;
    std::optional<int> value;
};

std::ostream &operator<<(std::ostream &out, const ClampCase &c)
{
    return out << '"' << c.text << "\" in " << c.min << ".." << c.max;
}

class ParseClampedIntegerTest : public testing::TestWithParam<ClampCase> {};

TEST_P(ParseClampedIntegerTest, BringsANumberOfAnyLengthToTheNearestBound)
{
    const ClampCase &c = GetParam();
    EXPECT_EQ(ParseClampedInteger(QString::fromUtf8(c.text), c.min, c.max), c.value);
}

// A number too long for an int still has a nearest bound, chosen by its sign: with -12..12 the
// long negative one gives -12. Length alone decides nothing, as the zeros before 59 show. The
// letter after a long row of nines still spoils the text, so reading cannot stop once the upper
// bound is passed.
const ClampCase ClampCases[] = {
    {"45", 0, 90, 45},       {"+5", 0, 90, 5},        {"0", 0, 90, 0},         {"90", 0, 90, 90},
    {"91", 0, 90, 90},       {"1000", 0, 90, 90},     {"-1", 0, 90, 0},        {"-13", -12, 12, -12},
    {"99999999999999999999", 0, 90, 90},              {"-99999999999999999999", -12, 12, -12},
    {"2147483648", 0, 90, 90},                        {"-2147483649", -12, 12, -12},
    {"99999999999999999999", INT_MIN, INT_MAX, INT_MAX},
    {"-99999999999999999999", INT_MIN, INT_MAX, INT_MIN},
    {"00000000000000000000000059", 0, 59, 59},
    // The grammar is ParseInteger's: no number, no value.
    {"", 0, 90, std::nullopt}, {"-", 0, 90, std::nullopt}, {"1,5", 0, 90, std::nullopt},
    {" 5", 0, 90, std::nullopt}, {"9999999999999999999a", 0, 90, std::nullopt}, {"٣", 0, 90, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Texts, ParseClampedIntegerTest, testing::ValuesIn(ClampCases));

} // namespace
