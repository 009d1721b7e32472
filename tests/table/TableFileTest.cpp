/*
 * Checks how table text becomes the bytes of a file: Windows-1250, CR LF line ends, and a list of
 * the characters that did not fit. Each named case goes through EncodeTableText, and both halves
 * of the result are compared. A separate test checks how LostCharactersText words such a list.
 */
#include "table/TableFile.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct EncodingCase {
    const char *name;
    const char *text; // UTF-8, line feeds
    QByteArray bytes; // Windows-1250, from its code chart
    // The characters replaced by ?, once each in order of first appearance: a→b中c→ loses three but
    // lists two.
    const char *lost;
};

std::ostream &operator<<(std::ostream &out, const EncodingCase &c)
{
    return out << c.name;
}

class EncodeTableTextTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodeTableTextTest, GivesWindows1250WithCrLfAndNothingElse)
{
    const EncodingCase &c = GetParam();
    const TTableBytes table = EncodeTableText(QString::fromUtf8(c.text));
    // Compared as spaced hex, so a failure shows byte values rather than raw bytes that may not
    // print.
    EXPECT_EQ(table.bytes.toHex(' '), c.bytes.toHex(' '));
    EXPECT_EQ(table.lost, QString::fromUtf8(c.lost));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeTableTextTest,
    ::testing::Values(
        EncodingCase{"SlovakSmall", "ľščťžýáíéúäôňĺŕď", QByteArray::fromHex("be9ae89d9efde1ede9fae4f4f2e5e0ef"), ""},
        EncodingCase{"SlovakCapital", "ĽŠČŤŽÝÁÍÉÚÄÔŇ", QByteArray::fromHex("bc8ac88d8eddc1cdc9dac4d4d2"), ""},
        EncodingCase{"Hungarian", "őűŐŰöü", QByteArray::fromHex("f5fbd5dbf6fc"), ""},
        EncodingCase{"Marks", "€„“\u00a0°´˝", QByteArray::fromHex("808493a0b0b4bd"), ""},
        EncodingCase{"LineEnds", "a\nb\n\n", QByteArray("a\r\nb\r\n\r\n"), ""},
        EncodingCase{"NoLineEndAdded", "Košice", QByteArray("Ko\x9a" "ice"), ""},
        EncodingCase{"Empty", "", QByteArray(), ""},
        EncodingCase{"LostOnceEachInOrder", "a→b中c→\n", QByteArray("a?b?c?\r\n"), "→中"},
        EncodingCase{"BeyondTheBasicPlane", "x😀y", QByteArray("x?y"), "😀"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LostCharactersText, NamesEachCharacterWithItsCode)
{
    EXPECT_EQ(LostCharactersText(QString::fromUtf8("→中😀\u200b")),
              QString::fromUtf8("→ (U+2192), 中 (U+4E2D), 😀 (U+1F600), \u200b (U+200B)"));
}

} // namespace
