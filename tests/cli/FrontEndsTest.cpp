// The window and the command-line program write the same result line for the
// same place, day, time basis and language: one table of cases drives both.

#include "app/OrvikFixture.h"
#include "CliRun.h"
#include "support/Records.h"
#include "table/Tabulka.h"

#include <QAbstractItemView>
#include <QRadioButton>

namespace {

// Feeds one set of inputs to both front ends and compares the text each gives back. A case names
// its basis and language twice over, as widgets of the window and as command-line options, and the
// two names must mean the same. The fixture first works the window and reads its table, then runs
// the program on the locality file that the window made, so this order has to stay.
struct LineCase {
    const char *what;
    TLocality place;
    bool fromDatabase; // picked in the grid and named on the command line, or typed
    QDate day;
    const char *basisButton;
    const char *basis;
    const char *languageItem;
    const char *language;
};

// GoogleTest prints a failed case's parameter through this operator; without it the report would
// show raw bytes.
std::ostream &operator<<(std::ostream &out, const LineCase &c)
{
    return out << c.what;
}

// A place from the database needs only its name here, spelt as in the grid. A typed one gives its
// name, the hours and minutes of its offset, then degrees, minutes, seconds and letter of latitude
// and of longitude.
const LineCase lineCases[] = {
    {"Bratislava, leap day, SEČ, Slovak", Record({"SK - Bratislava"}), true, {2024, 2, 29}, "rbSEC", "cet", "mnuSlovensky", "sk"},
    {"Žilina, midsummer, UTC, English", Record({"SK - Žilina"}), true, {2006, 6, 21}, "rbUTC", "utc", "mnuAnglicky", "en"},
    {"Košice, 2100, CEST, Hungarian", Record({"SK - Košice"}), true, {2100, 2, 28}, "rbSELC", "cest", "mnuMadarsky", "hu"},
    {"Rožňava, New Year's Eve, local, Slovak", Record({"SK - Rožňava"}), true, {1999, 12, 31}, "rbMiestny", "local", "mnuSlovensky", "sk"},
    {"polar day, local, English", Record({"Longyearbyen", "1", "0", "78", "13", "0", "N", "15", "38", "0", "E"}), false,
     {2024, 6, 21}, "rbMiestny", "local", "mnuAnglicky", "en"},
    {"south and west, half an hour, Hungarian", Record({"St. John's", "-4", "30", "47", "33", "40", "N", "52", "42", "45", "W"}),
     false, {2024, 12, 21}, "rbMiestny", "local", "mnuMadarsky", "hu"},
};

class FrontEndsTest : public OrvikFixture, public testing::WithParamInterface<LineCase> {
protected:
    // The text of the table window after the single-result command, its line
    // breaks as line feeds.
    QString windowLine(const LineCase &c)
    {
        open();
        trigger(c.languageItem);
        if (c.fromDatabase) {
            auto *grid = child<QAbstractItemView>("StringGrid1");
            // If no name matches, row ends at rowCount, which is no row of the model.
            int row = 0;
            while (row < grid->model()->rowCount()
                   && grid->model()->index(row, 0).data().toString() != c.place[lfMesto])
                ++row;
            grid->setCurrentIndex(grid->model()->index(row, 0));
        } else {
            trigger("mnuVlastne");
            child<QLineEdit>("Edit1")->setText(c.place[lfMesto]);
            // One entry for each field from lfHod to lfZD3, in the record's order; the null stands
            // for the latitude's letter, which goes into a combo box below.
            const char *spins[] = {"seHod", "seMin", "seSirkaST", "seSirkaMin", "seSirkaSek",
                                   nullptr, "seDlzkaST", "seDlzkaMin", "seDlzkaSek"};
            for (int field = lfHod; field <= lfZD3; ++field) {
                if (spins[field - lfHod])
                    spin(spins[field - lfHod])->setText(c.place[field]);
            }
            child<QComboBox>("PolohaS")->setCurrentIndex(c.place[lfZS4] == QLatin1String("S") ? 1 : 0);
            child<QComboBox>("PolohaD")->setCurrentIndex(c.place[lfZD4] == QLatin1String("E") ? 1 : 0);
            // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it
            // is emitted by hand.
            child<QComboBox>("PolohaD")->activated(child<QComboBox>("PolohaD")->currentIndex());
        }
        child<QRadioButton>(c.basisButton)->setChecked(true);
        window->SetKalendarDate(Dates::EncodeDate(c.day.year(), c.day.month(), c.day.day()));
        trigger("mnuTabulka");
        auto *table = window->findChild<TfrmTabulka *>();
        // With no table window the text is empty, and the test's check for a line end then fails.
        return table ? table->TableText() : QString();
    }

    QString commandLine(const LineCase &c) const
    {
        QStringList arguments;
        if (c.fromDatabase) {
            arguments << QStringLiteral("--place") << c.place[lfMesto];
        } else {
            const TLocality &p = c.place;
            // The record's minutes add to its signed hours.
            const int minutes = p[lfHod].toInt() * 60 + p[lfMin].toInt();
            // St. John's has -4 h and 30 min: -240 + 30 = -210, written -3:30. The sign comes from
            // the total, since at -30 minutes the hours would be 0 and lose it.
            arguments << QStringLiteral("--name") << p[lfMesto]
                      << QStringLiteral("--lat")
                      << QStringLiteral("%1:%2:%3%4").arg(p[lfZS1], p[lfZS2], p[lfZS3], p[lfZS4])
                      << QStringLiteral("--lon")
                      << QStringLiteral("%1:%2:%3%4").arg(p[lfZD1], p[lfZD2], p[lfZD3], p[lfZD4])
                      << QStringLiteral("--offset")
                      << QStringLiteral("%1%2:%3")
                             .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(minutes) / 60)
                             .arg(std::abs(minutes) % 60, 2, 10, QLatin1Char('0'));
        }
        arguments << QStringLiteral("--date") << c.day.toString(Qt::ISODate) << QStringLiteral("--basis")
                  << QLatin1String(c.basis) << QStringLiteral("--lang") << QLatin1String(c.language);
        // The window made lokality.xml with the defaults in its folder.
        const TCollectedRun result = RunCollected(arguments, CliEnvironment(c.day, path(QStringLiteral("lokality.xml")), locale));
        // EXPECT, as the ASSERT macros return without a value and cannot stand in a function that
        // gives back a string.
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        return result.output;
    }
};

TEST_P(FrontEndsTest, WriteTheSameLine)
{
    const QString window = windowLine(GetParam());
    const QString cli = commandLine(GetParam());
    ASSERT_TRUE(window.endsWith(QLatin1Char('\n'))) << window.toStdString();
    // The line feed just found at the end must be the only one, so the table holds a single line.
    EXPECT_EQ(window.count(QLatin1Char('\n')), 1) << window.toStdString();
    EXPECT_EQ(cli, window);
    // Two equal lines could still both be for a wrong place, so the name is looked for too.
    EXPECT_TRUE(window.startsWith(GetParam().place[lfMesto] + QStringLiteral(", "))) << window.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FrontEndsTest, testing::ValuesIn(lineCases));

} // namespace
