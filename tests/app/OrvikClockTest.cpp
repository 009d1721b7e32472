// The place's own clock as the fifth time basis of the main window.

#include "OrvikFixture.h"
#include "support/ExpectBox.h"

#include "results/DateText.h"
#include "table/Tabulka.h"

#include <QAction>
#include <QRadioButton>

#include <cmath>

namespace {

using Icon = IDialogs::Icon;

// The program's zone map in the window's places/ folder.
void CopyZoneMap(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("places"));
    const QString source = qEnvironmentVariable("ORVIK_TEST_DATA") + QStringLiteral("/../data/places/zones.bin");
    ASSERT_TRUE(QFile::copy(source, QDir(folder).filePath(QStringLiteral("places/zones.bin")))) << source.toStdString();
}

class ClockTest : public OrvikFixture {
protected:
    TfrmOrvik &openWithZones()
    {
        CopyZoneMap(folder.path());
        TfrmOrvik &frm = open();
        dialogs.messages.clear();
        return frm;
    }

    void tickClock() const { child<QRadioButton>("rbZakonny")->click(); }

    // A place typed into the inputs in degrees (north and east positive),
    // each angle to the nearest second of arc.
    void typePlace(const QString &name, double latitude, double longitude) const
    {
        trigger("mnuVlastne");
        child<QLineEdit>("Edit1")->setText(name);
        const struct {
            double degrees;
            const char *fields[3];
            const char *list;
            int negativeItem; // S of N/S, W of W/E
        } angles[] = {{latitude, {"seSirkaST", "seSirkaMin", "seSirkaSek"}, "PolohaS", 1},
                      {longitude, {"seDlzkaST", "seDlzkaMin", "seDlzkaSek"}, "PolohaD", 0}};
        for (const auto &angle : angles) {
            const long seconds = std::lround(std::fabs(angle.degrees) * 3600);
            const long parts[] = {seconds / 3600, seconds / 60 % 60, seconds % 60};
            for (int i = 0; i < 3; ++i)
                spin(angle.fields[i])->setText(QString::number(parts[i]));
            auto *list = child<QComboBox>(angle.list);
            list->setCurrentIndex(angle.degrees < 0 ? angle.negativeItem : 1 - angle.negativeItem);
            emit list->activated(list->currentIndex());
        }
    }

    QList<TfrmTabulka *> tables() const
    {
        return window->findChildren<TfrmTabulka *>(QString(), Qt::FindDirectChildrenOnly);
    }
    QStringList tableLines() const { return tables().value(0)->TableText().split(u'\n'); }
};

// ---------------------------------------------------------------- its texts

struct LanguageCase {
    const char *menuItem;
    const char *button;
    const char *hint;
    const char *title;
    const char *tag;
};

void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << c.menuItem;
}

const LanguageCase languages[] = {
    {"mnuSlovensky", "Zákonný", " Zákonný čas v lokalite podľa jej časového pásma, s letným časom",
     " Výsledky v zákonnom čase ", ", [zákonný] =>   "},
    {"mnuAnglicky", "Clock", " Clock time at the locality, by its time zone with daylight saving time",
     " Results in clock time ", ", [Clock] =>   "},
    {"mnuMadarsky", "Törvényes", " Törvényes idő a helyszínen, időzónája szerint, nyári időszámítással",
     " Eredmények törvényes idő szerint ", ", [Törvényes] =>   "},
};

class ClockLanguageTest : public ClockTest, public testing::WithParamInterface<LanguageCase> {};

// Ticked in Slovak, then the language switched: every text of the basis follows.
TEST_P(ClockLanguageTest, TheBasisSpeaksTheLanguageSwitchedTo)
{
    const LanguageCase &c = GetParam();
    openWithZones();
    tickClock();
    trigger(c.menuItem);
    auto *button = child<QRadioButton>("rbZakonny");
    EXPECT_EQ(button->text(), QString::fromUtf8(c.button));
    EXPECT_EQ(button->statusTip(), QString::fromUtf8(c.hint));
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(child<QGroupBox>("grpVysledky")->title(), QString::fromUtf8(c.title));
    trigger("mnuTabulka");
    const QString line = tableLines().value(0);
    EXPECT_TRUE(line.startsWith(QStringLiteral("SK - Bratislava, 04.") + locale.monthName(2, QLocale::ShortFormat)
                                + QStringLiteral(".2008") + QString::fromUtf8(c.tag)))
        << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ClockLanguageTest, testing::ValuesIn(languages));

// The button stands after "Miestny", among the other bases.
TEST_F(ClockTest, TheButtonComesAfterTheLocalOne)
{
    open();
    QStringList order;
    for (const QRadioButton *button : child<QGroupBox>("grpCasV")->findChildren<QRadioButton *>())
        order << button->objectName();
    EXPECT_EQ(order, (QStringList{"rbUTC", "rbSEC", "rbSELC", "rbMiestny", "rbZakonny"}));
}

TEST_F(ClockTest, TheBasisChosenIsStoredAsFour)
{
    TfrmOrvik &frm = openWithZones();
    tickClock();
    EXPECT_EQ(frm.TimeFormat(), tfClock);
    ASSERT_TRUE(frm.close());
    EXPECT_TRUE(readFile(QStringLiteral("orvik.ini")).contains("formatcasu=4\n"));
}

// ---------------------------------------------------------------- the zone below the date

// The offset in force on the day, at its solar noon. Reference: Python's
// zoneinfo (Debian's tzdata) for Europe/Bratislava at 10:52 UTC of each day.
struct ZoneDayCase {
    int year, month, day;
    const char *shown;
};

std::ostream &operator<<(std::ostream &out, const ZoneDayCase &c)
{
    return out << c.year << '-' << c.month << '-' << c.day;
}

class ClockZoneTest : public ClockTest, public testing::WithParamInterface<ZoneDayCase> {};

TEST_P(ClockZoneTest, ShowsTheZoneAndTheOffsetOfThePickedDay)
{
    const ZoneDayCase &c = GetParam();
    openWithZones();
    tickClock();
    window->SetKalendarDate(Dates::EncodeDate(c.year, c.month, c.day));
    auto *zone = child<QLabel>("Pasmo");
    EXPECT_FALSE(zone->isHidden());
    EXPECT_EQ(zone->text(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(ChangeDays, ClockZoneTest, testing::Values(
    ZoneDayCase{2024, 3, 30, "Europe/Bratislava, UTC+01:00"},
    ZoneDayCase{2024, 3, 31, "Europe/Bratislava, UTC+02:00"},
    ZoneDayCase{2024, 10, 26, "Europe/Bratislava, UTC+02:00"},
    ZoneDayCase{2024, 10, 27, "Europe/Bratislava, UTC+01:00"},
    // Prague's mean time, before the zones.
    ZoneDayCase{1890, 6, 21, "Europe/Bratislava, UTC+00:57:44"}));

TEST_F(ClockTest, TheZoneIsShownUnderTheClockOnly)
{
    openWithZones();
    auto *zone = child<QLabel>("Pasmo");
    EXPECT_TRUE(zone->isHidden());
    const QSize size = window->sizeHint();
    tickClock();
    EXPECT_FALSE(zone->isHidden());
    EXPECT_EQ(zone->text(), QStringLiteral("Europe/Bratislava, UTC+01:00"));
    child<QRadioButton>("rbUTC")->click();
    EXPECT_TRUE(zone->isHidden());
    // The zone takes room that the time bases leave beside the date.
    EXPECT_EQ(window->sizeHint(), size);
}

// ---------------------------------------------------------------- the local day

// A row of the places tests' local days: sunrise, solar noon and sunset by
// suncalc 1.9.0 on the clock of the day by Python's zoneinfo.
struct LocalDayRow {
    QString place;
    double latitude = 0;
    double longitude = 0;
    QString zone;
    QDate date;
    QDateTime events[3]; // the clock's readings, as if they were UTC
    QString offset;      // the clock's offset at the solar noon, as shown: "-01:00"
};

QDateTime Reading(const QByteArray &text)
{
    const QDateTime wall = QDateTime::fromString(QString::fromLatin1(text.left(19)), Qt::ISODate);
    return QDateTime(wall.date(), wall.time(), Qt::UTC);
}

// An offset as the fixtures write it, "-01:00:00", as the window shows it.
QString ShownOffset(const QByteArray &text)
{
    const QByteArray offset = text.mid(19);
    return QString::fromLatin1(offset.endsWith(":00") ? offset.left(6) : offset);
}

LocalDayRow FixtureDay(const char *place, const char *date)
{
    QFile file(qEnvironmentVariable("ORVIK_TEST_DATA") + QStringLiteral("/places/fixtures/local-days.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no fixture " << file.fileName().toStdString();
        return {};
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (line.startsWith('#') || f.size() != 8 || f[0] != place || f[4] != date)
            continue;
        LocalDayRow row{QString::fromUtf8(f[0]), f[1].toDouble(), f[2].toDouble(), QString::fromLatin1(f[3]),
                        QDate::fromString(QString::fromLatin1(f[4]), Qt::ISODate), {}, ShownOffset(f[6])};
        for (int event = 0; event < 3; ++event)
            row.events[event] = Reading(f[5 + event]);
        return row;
    }
    ADD_FAILURE() << "no row for " << place << " on " << date;
    return {};
}

// How far suncalc's formulation may lie from the program's (as in the places
// tests): its noon carries a constant the program's does not, and it takes
// the Sun's declination at noon for sunrise and sunset, which moves them
// more far from the equator. A wrong day or offset lies hours off.
int ToleranceSeconds(int event, double latitude)
{
    if (event == 1)
        return 120;
    return std::fabs(latitude) < 55 ? 180 : 300;
}

struct LocalDayCase {
    const char *place;
    const char *date;
};

std::ostream &operator<<(std::ostream &out, const LocalDayCase &c)
{
    return out << c.place << ' ' << c.date;
}

class ClockLocalDayTest : public ClockTest, public testing::WithParamInterface<LocalDayCase> {
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        row = FixtureDay(GetParam().place, GetParam().date);
        ASSERT_TRUE(row.date.isValid());
        openWithZones();
        tickClock();
        typePlace(row.place, row.latitude, row.longitude);
        window->SetKalendarDate(FromQDate(row.date));
    }

    // The reading of an event as the label or the line shows it, against the
    // fixture's, in seconds.
    void expectNear(int event, QDate shownDate, const QString &shownTime, const std::string &where) const
    {
        const QTime time = QTime::fromString(shownTime, QStringLiteral("HH:mm:ss"));
        ASSERT_TRUE(time.isValid()) << where;
        const QDateTime shown(shownDate, time, Qt::UTC);
        EXPECT_NEAR(double(row.events[event].secsTo(shown)), 0.0, ToleranceSeconds(event, row.latitude)) << where;
    }

    LocalDayRow row;
};

// The three events of the picked day as the place's clock counts it, each on
// its own date: at Nuuk in July the sunset of the 15th falls on the 16th.
TEST_P(ClockLocalDayTest, ShowsTheEventsOfThePickedLocalDay)
{
    EXPECT_EQ(text("Pasmo"), row.zone + QStringLiteral(", UTC") + row.offset);
    const char *labels[] = {"Sunrise", "Noon", "Sunset"};
    for (int event = 0; event < 3; ++event) {
        const QString shown = text(labels[event]);
        const QDate date = row.events[event].date();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("  ") + locale.toString(date, QLocale::LongFormat)))
            << labels[event] << ": " << shown.toStdString();
        expectNear(event, date, shown.left(8), labels[event]);
    }
}

// The line of the day names the picked date and carries the same events.
TEST_P(ClockLocalDayTest, TheResultLineHoldsTheSameLocalDay)
{
    trigger("mnuTabulka");
    const QString line = tableLines().value(0);
    const QString start = row.place + QStringLiteral(", ") + QStringLiteral("%1.%2.%3")
                                                                  .arg(row.date.day(), 2, 10, QLatin1Char('0'))
                                                                  .arg(locale.monthName(row.date.month(), QLocale::ShortFormat))
                                                                  .arg(row.date.year())
                          + QStringLiteral(", [zákonný] =>   ");
    ASSERT_TRUE(line.startsWith(start)) << line.toStdString();
    const QStringList times = line.mid(start.size()).split(QStringLiteral(",   "));
    ASSERT_EQ(times.size(), 3) << line.toStdString();
    for (int event = 0; event < 3; ++event)
        expectNear(event, row.events[event].date(), times[event], line.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Places, ClockLocalDayTest, testing::Values(
    LocalDayCase{"Nuuk", "2024-07-15"},
    // East of the date line on a clock of its west: Alaska's last island.
    LocalDayCase{"Attu", "2024-07-15"},
    LocalDayCase{"Anadyr", "2024-06-21"},
    LocalDayCase{"Kiritimati", "2024-07-15"},
    LocalDayCase{"Waitangi", "2024-01-15"},
    LocalDayCase{"Kathmandu", "2024-07-15"}));

// A month of the place's local days, a line a day and the empty line after.
TEST_F(ClockTest, TheMonthTakesEachLocalDay)
{
    openWithZones();
    tickClock();
    const LocalDayRow nuuk = FixtureDay("Nuuk", "2024-07-15");
    typePlace(nuuk.place, nuuk.latitude, nuuk.longitude);
    window->SetKalendarDate(Dates::EncodeDate(2024, 7, 15));
    trigger("mnuTabulka");
    trigger("mnuTabulkaMes");
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 1 + 31 + 1 + 1) << tables()[0]->TableText().toStdString();
    for (int day = 1; day <= 31; ++day) {
        const QString &line = lines[day];
        EXPECT_TRUE(line.startsWith(QStringLiteral("Nuuk, %1.").arg(day, 2, 10, QLatin1Char('0'))))
            << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral(", [zákonný] =>   "))) << line.toStdString();
    }
    EXPECT_EQ(lines[15], lines[0]);
    EXPECT_EQ(lines[32], QString());
    // The component is left on the picked day.
    EXPECT_EQ(window->SunTime().EventDate(), Dates::EncodeDate(2024, 7, 15));
}

// ---------------------------------------------------------------- the zone map

// Read when the clock is first asked for, not at start-up: a map put in
// place after the window opened is the one read.
TEST_F(ClockTest, TheZoneMapIsReadWhenTheClockIsFirstChosen)
{
    open();
    CopyZoneMap(folder.path());
    tickClock();
    EXPECT_EQ(text("Pasmo"), QStringLiteral("Europe/Bratislava, UTC+01:00"));
}

TEST_F(ClockTest, WithoutTheZoneMapTheZoneIsUnknownAndNoLineIsWritten)
{
    open();
    dialogs.messages.clear();
    tickClock();
    EXPECT_EQ(text("Pasmo"), QStringLiteral("časové pásmo sa nedá určiť"));
    for (const char *label : {"Sunrise", "Noon", "Sunset"})
        EXPECT_EQ(text(label), QString()) << label;
    trigger("mnuTabulka");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Časové pásmo miesta sa nedá určiť: ")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("zones.bin")));
    EXPECT_TRUE(tables().isEmpty());
}

// The other bases keep the component's own times, not the local day's.
TEST_F(ClockTest, LeavingTheClockShowsTheComponentsTimesAgain)
{
    openWithZones();
    const QString sunrise = text("Sunrise");
    tickClock();
    child<QRadioButton>("rbSEC")->click();
    EXPECT_EQ(text("Sunrise"), sunrise);
}

} // namespace
