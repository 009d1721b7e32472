#include "platform/Integer.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace {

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

} // namespace
