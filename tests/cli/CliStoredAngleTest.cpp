// orvik-cli with stored places whose angles the file check lets through
// field by field, though they add up past the pole or the date line.

#include "CliRun.h"

#include "localities/XmlDocument.h"
#include "support/Records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StoredAngleCase {
    TLocality record;
    double latitude;  // as the output gives it, north positive
    double longitude; // east positive
};

std::ostream &operator<<(std::ostream &out, const StoredAngleCase &c)
{
    return out << SortKeyLine(c.record).toStdString();
}

class CliStoredAngleTest : public testing::TestWithParam<StoredAngleCase> {};

// The place lies at the pole or on the date line, not beyond: 90°59′ N is
// the North Pole, not 90.98°.
TEST_P(CliStoredAngleTest, ComputesAtThePoleOrTheDateLine)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lokality.xml"));
    TXmlDocument::CreateEmpty().Save(file, {GetParam().record});
    TCliEnvironment environment;
    environment.localityFile = file;
    environment.locale = QLocale::c();
    const TCollectedRun result =
        RunCollected({"--all-places", "--date", "2024-06-21", "--basis", "utc", "--json"}, environment);
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    const QJsonObject row = QJsonDocument::fromJson(result.output.toUtf8()).array()[0].toObject();
    EXPECT_EQ(row[QStringLiteral("latitude")].toDouble(), GetParam().latitude);
    EXPECT_EQ(row[QStringLiteral("longitude")].toDouble(), GetParam().longitude);
}

INSTANTIATE_TEST_SUITE_P(Records, CliStoredAngleTest, testing::Values(
    StoredAngleCase{Record({"Pole", "0", "0", "90", "59", "0", "N", "0", "0", "0", "E"}), 90, 0},
    StoredAngleCase{Record({"Pole", "0", "0", "90", "0", "1", "S", "10", "0", "0", "W"}), -90, -10},
    StoredAngleCase{Record({"Date line", "12", "0", "0", "0", "0", "N", "180", "30", "0", "E"}), 0, 180},
    StoredAngleCase{Record({"Date line", "-12", "0", "0", "0", "0", "N", "180", "0", "59", "W"}), 0, -180}));

} // namespace
