/*
 * Runs ReadSettings and WriteSettings on real files in a temporary folder of the test's own. For
 * reading, raw bytes are put on disk and the four fields of the result compared; for writing, the
 * bytes of the file are compared afterwards. A value that is missing, out of range or not an
 * integer has to read as its default.
 */
#include "app/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public testing::Test {
protected:
    QString path() const { return folder.filePath(SettingsFileName); }

    // Returns void because ASSERT_TRUE compiles only in such a function. The QFile flushes and
    // closes as it goes out of scope, so the contents are on disk before a test reads them.
    void write(const QByteArray &contents) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // googletest builds a new fixture for each test, and the folder is deleted with it, so no file
    // passes from one test to the next.
    QTemporaryDir folder;
};

TEST_F(SettingsTest, AMissingFileReadsAsTheDefaults)
{
    const TOrvikSettings settings = ReadSettings(path());
    EXPECT_EQ(settings.left, 50);
    EXPECT_EQ(settings.top, 50);
    EXPECT_EQ(settings.language, ulSlovak);
    EXPECT_EQ(settings.timeFormat, tfCet);
}

struct ValueCase {
    const char *what;
    const char *file;
    TOrvikSettings expected;
};

std::ostream &operator<<(std::ostream &out, const ValueCase &c)
{
    return out << c.what;
}

class SettingsValueTest : public SettingsTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValueTest, ReadsValuesInRangeAndDefaultsTheRest)
{
    write(GetParam().file);
    const TOrvikSettings settings = ReadSettings(path());
    const TOrvikSettings &expected = GetParam().expected;
    EXPECT_EQ(settings.left, expected.left);
    EXPECT_EQ(settings.top, expected.top);
    EXPECT_EQ(settings.language, expected.language);
    EXPECT_EQ(settings.timeFormat, expected.timeFormat);
}

// The places may be negative, as -30 shows. jazyk=2 and formatcasu=4 are still accepted, 3 and 5
// are the first values past them, and -1 is the first below zero.
INSTANTIATE_TEST_SUITE_P(Files, SettingsValueTest, testing::Values(
    ValueCase{"every key", "[Poloha]\nvlavo=-30\nhore=2000\n[Nastavenie]\njazyk=2\nformatcasu=0\n", {-30, 2000, ulHungarian, tfUtc}},
    ValueCase{"names in any case", "[nastavenie]\nJAZYK=1\nFormatCasu=3\n", {50, 50, ulEnglish, tfLocal}},
    ValueCase{"the place's clock", "[Nastavenie]\nformatcasu=4\n", {50, 50, ulSlovak, tfClock}},
    ValueCase{"above the ranges", "[Nastavenie]\njazyk=3\nformatcasu=5\n", {50, 50, ulSlovak, tfCet}},
    ValueCase{"below the ranges", "[Nastavenie]\njazyk=-1\nformatcasu=-1\n", {50, 50, ulSlovak, tfCet}},
    ValueCase{"not integers", "[Poloha]\nvlavo=1,5\nhore=\n[Nastavenie]\njazyk=en\n", {50, 50, ulSlovak, tfCet}}));

TEST_F(SettingsTest, WritesTheFourKeysAndKeepsForeignLines)
{
    write("; kept\n[Iné]\nkľúč=hodnota\n");
    WriteSettings(path(), {120, -5, ulEnglish, tfCest});

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Sections not yet in the file go after the foreign lines, which keep their bytes and order.
    // The enums are stored as numbers: ulEnglish as 1, tfCest as 2.
    EXPECT_EQ(file.readAll(), QByteArray("; kept\n[Iné]\nkľúč=hodnota\n[Poloha]\nvlavo=120\nhore=-5\n"
                                         "[Nastavenie]\njazyk=1\nformatcasu=2\n"));
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsAFailure)
{
    // The folder "gone" is never created, so the file cannot be opened; WriteSettings has to throw
    // and not return quietly.
    const QString missingFolder = folder.filePath(QStringLiteral("gone/") + SettingsFileName);
    EXPECT_THROW(WriteSettings(missingFolder, {}), std::runtime_error);
}

} // namespace
