// The Sun chart and the maps beside the main window: what they show of its
// results, and the place a click on a map picks.

#include "OrvikFixture.h"

#include "astro/SunReference.h"
#include "chart/Graf.h"
#include "support/ProgramData.h"
#include "windows/Mapa.h"
#include "windows/MapPicture.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// The first locality, SK - Bratislava: 48°9'0" N, 17°7'1" E; and SK - Žilina: 49°13'14" N, 18°44'15" E.
constexpr double bratislava[] = {48 + 9 / 60.0, 17 + 7 / 60.0 + 1 / 3600.0};
constexpr double zilina[] = {49 + 13 / 60.0 + 14 / 3600.0, 18 + 44 / 60.0 + 15 / 3600.0};

class SunWindowsFixture : public OrvikFixture {
protected:
    void SetUp() override
    {
        OrvikFixture::SetUp();
        ASSERT_TRUE(CopyPictures(folder.path()));
    }

    TfrmOrvik &openIn(const char *languageItem)
    {
        TfrmOrvik &frm = open();
        trigger(languageItem);
        dialogs.messages.clear();
        return frm;
    }

    void pickLocality(const char *name) const
    {
        const qsizetype row = gridNames().indexOf(QString::fromUtf8(name));
        ASSERT_GE(row, 0) << name;
        pickRow(int(row));
    }

    TfrmGraf *chart() const { return window->findChild<TfrmGraf *>(); }
    const TChartInputs &inputs() const { return chart()->Picture().Inputs(); }

    TfrmMap *map(const char *name) const { return window->findChild<TfrmMap *>(QLatin1String(name)); }

    // A map window of the program's pictures with nothing set, to be given by hand what the main window gives.
    std::unique_ptr<TfrmMap> mapByHand(TMap map) const
    {
        return std::unique_ptr<TfrmMap>(
            MapInfo(map).create(path(QStringLiteral("grafika/")) + QLatin1String(MapInfo(map).picture), nullptr));
    }

    static QImage shown(QWidget &widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The Sun's yellow disc, drawn over whatever the map shows there.
    static bool sunAt(QWidget &map, int x, int y)
    {
        const QRgb pixel = shown(map).pixel(x, y);
        return qRed(pixel) > 200 && qGreen(pixel) > 150 && qBlue(pixel) < 100;
    }
};

// ---------------------------------------------------------------- the Sun chart

TEST_F(SunWindowsFixture, SunChartOpensFromTheMenuAndTheToolButtonForTheResultsPlaceBasisAndDate)
{
    openIn("mnuAnglicky");
    // Nothing of it is made before it is asked for.
    EXPECT_EQ(chart(), nullptr);
    EXPECT_EQ(child<QAction>("mnuGraf")->text(), QStringLiteral("Sun c&hart"));
    trigger("mnuGraf");
    ASSERT_NE(chart(), nullptr);
    EXPECT_TRUE(chart()->isVisible());
    EXPECT_EQ(chart()->windowTitle(), QStringLiteral(" Sun chart"));
    EXPECT_EQ(inputs().place.name, QStringLiteral("SK - Bratislava"));
    EXPECT_NEAR(double(inputs().place.latitude), bratislava[0], 1e-9);
    // The chain's longitude counts west positive.
    EXPECT_NEAR(double(inputs().place.longitude), -bratislava[1], 1e-9);
    EXPECT_EQ(inputs().clock.title, &TTextSlots::txtResultsCet);
    EXPECT_EQ(double(inputs().clock.hoursAfterUtc(QDate(2008, 7, 1))), 1);
    EXPECT_EQ(inputs().picked, QDate(2008, 2, 4));
    EXPECT_EQ(inputs().today, QDate(2008, 2, 4));

    chart()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(chart(), nullptr);
    child<QToolButton>("btnGraf")->click();
    ASSERT_NE(chart(), nullptr);
    EXPECT_TRUE(chart()->isVisible());
    EXPECT_EQ(window->findChildren<TfrmGraf *>().size(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SunWindowsFixture, SunChartFollowsThePlaceTheBasisTheDateAndTheLanguage)
{
    openIn("mnuSlovensky");
    trigger("mnuGraf");
    ASSERT_NE(chart(), nullptr);

    pickLocality("SK - Žilina");
    EXPECT_EQ(inputs().place.name, QStringLiteral("SK - Žilina"));
    EXPECT_NEAR(double(inputs().place.latitude), zilina[0], 1e-9);
    EXPECT_NEAR(double(inputs().place.longitude), -zilina[1], 1e-9);

    child<QRadioButton>("rbUTC")->setChecked(true);
    EXPECT_EQ(inputs().clock.title, &TTextSlots::txtResultsUtc);
    EXPECT_EQ(double(inputs().clock.hoursAfterUtc(inputs().picked)), 0);
    // Typed data on the place's own clock: -4 hours and 30 minutes are UTC - 3:30.
    trigger("mnuVlastne");
    child<QLineEdit>("Edit1")->setText(QStringLiteral("Mine"));
    spin("seHod")->setText(QStringLiteral("-4"));
    spin("seMin")->setText(QStringLiteral("30"));
    child<QRadioButton>("rbMiestny")->setChecked(true);
    EXPECT_EQ(inputs().place.name, QStringLiteral("Mine"));
    EXPECT_EQ(inputs().clock.title, &TTextSlots::txtResultsLocal);
    EXPECT_EQ(double(inputs().clock.hoursAfterUtc(inputs().picked)), -3.5);

    window->SetKalendarDate(Dates::EncodeDate(2024, 6, 21));
    EXPECT_EQ(inputs().picked, QDate(2024, 6, 21));
    // Today is the day of the clock, also when the program has run past midnight.
    today = Dates::EncodeDate(2008, 2, 5);
    window->SetKalendarDate(Dates::EncodeDate(2024, 6, 22));
    EXPECT_EQ(inputs().today, QDate(2008, 2, 5));

    // A switch of the language keeps it open, in the new language.
    QPointer<TfrmGraf> open = chart();
    trigger("mnuMadarsky");
    ASSERT_FALSE(open.isNull());
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(open->windowTitle(), QStringLiteral(" Napgrafikon"));
    EXPECT_EQ(open->Picture().Language(), ulHungarian);
    EXPECT_EQ(inputs().picked, QDate(2024, 6, 22));
}

// On the place's clock the chart's hours jump with summer time, as the
// zone's clocks do: Bratislava's zone is UTC+1 in winter and UTC+2 from the
// last Sunday of March (0:00 of 31 March 2024 is still winter time).
TEST_F(SunWindowsFixture, SunChartOnThePlacesClockJumpsWithSummerTime)
{
    openIn("mnuSlovensky");
    child<QRadioButton>("rbZakonny")->setChecked(true);
    trigger("mnuGraf");
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(inputs().clock.title, &TTextSlots::txtResultsClock);
    const std::pair<QDate, double> hours[] = {{QDate(2024, 1, 15), 1},  {QDate(2024, 3, 31), 1},
                                              {QDate(2024, 4, 1), 2},   {QDate(2024, 7, 15), 2},
                                              {QDate(2024, 10, 27), 2}, {QDate(2024, 10, 28), 1}};
    for (const auto &[date, expected] : hours)
        EXPECT_EQ(double(inputs().clock.hoursAfterUtc(date)), expected) << date.toString(Qt::ISODate).toStdString();
}

// ---------------------------------------------------------------- the place on the maps

TEST_F(SunWindowsFixture, MapsMarkThePlaceOfTheResultsAndFollowIt)
{
    openIn("mnuSlovensky");
    trigger("mnuSlovensko");
    ASSERT_NE(map("frmSlovakia"), nullptr);
    const auto byHand = mapByHand(TMap::Slovakia);
    byHand->SetPlace(QStringLiteral("SK - Bratislava"), bratislava[0], bratislava[1]);
    EXPECT_EQ(shown(*map("frmSlovakia")), shown(*byHand));

    pickLocality("SK - Žilina");
    byHand->SetPlace(QStringLiteral("SK - Žilina"), zilina[0], zilina[1]);
    EXPECT_EQ(shown(*map("frmSlovakia")), shown(*byHand));

    // A map opened later shows the place of the moment.
    trigger("mnuSvet");
    ASSERT_NE(map("frmSvet"), nullptr);
    const auto worldByHand = mapByHand(TMap::World);
    worldByHand->SetPlace(QStringLiteral("SK - Žilina"), zilina[0], zilina[1]);
    worldByHand->SetMoment(QDateTime(QDate(2008, 2, 4), timeOfDay));
    EXPECT_EQ(shown(*map("frmSvet")), shown(*worldByHand));
}

// Astronomy Engine (tests/astro/fixtures/subsolar-points.inc): at the June
// solstice of 2024, 20:50:58 UTC, the Sun stood over 23.4384° N, 132.2955° W:
// on the world map x = (180 - 132.2955) / 360 · 897 = 118.86, y = (90 -
// 23.4384) / 180 · 467 = 172.69. An hour later it stands 15° further west,
// x = 81.49. At the December solstice, 9:20:19 UTC, over 23.4384° S,
// 39.4801° E: x = 546.87, y = 294.31.
TEST_F(SunWindowsFixture, TheWorldMapVeilsThePickedDateAtTheTimeOfDayNowAndKeepsUpWithTheClock)
{
    timeOfDay = QTime(22, 50, 58); // summer time in Bratislava, as the tests run
    openIn("mnuSlovensky");
    window->SetKalendarDate(Dates::EncodeDate(2024, 6, 20));
    auto *clock = window->findChild<QTimer *>(QStringLiteral("Timer2"));
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->isActive());
    trigger("mnuSvet");
    TfrmMap *world = map("frmSvet");
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(sunAt(*world, 118, 172));
    EXPECT_FALSE(sunAt(*world, 81, 172));

    EXPECT_TRUE(clock->isActive());
    timeOfDay = QTime(23, 50, 58);
    ASSERT_TRUE(QMetaObject::invokeMethod(clock, "timeout"));
    EXPECT_TRUE(sunAt(*world, 81, 172));
    EXPECT_FALSE(sunAt(*world, 118, 172));

    timeOfDay = QTime(10, 20, 19); // winter time
    window->SetKalendarDate(Dates::EncodeDate(2024, 12, 21));
    EXPECT_TRUE(sunAt(*world, 546, 294));

    world->close();
    EXPECT_FALSE(clock->isActive());
}

// ---------------------------------------------------------------- a click on a map

struct MapClickCase {
    const char *name;
    TMap map;
    QPoint pixel;             // the one that holds the place, by hand from the map's bounds
    double latitude;          // the place of the fixtures, north positive
    double longitudeEast;
    const char *hemispheres;  // latitude's and longitude's letters
};

void PrintTo(const MapClickCase &c, std::ostream *os) { *os << c.name; }

// World: x = (lon + 180) / 360 · 897, y = (90 - lat) / 180 · 467; a pixel is
// 0.401° wide and 0.385° high. Slovakia: x = (lon - 16.2) / 6.8 · 670, y =
// (50.25 - lat) / 3.1 · 460; a pixel is 0.0101° by 0.0067°.
const MapClickCase mapClicks[] = {
    {"BratislavaOnTheSlovakiaMap", TMap::Slovakia, {90, 311}, 48.15, 17.116944, "NE"},      // 90.35, 311.61
    {"HonoluluOnTheWorldMap", TMap::World, {55, 178}, 21.31, -157.86, "NW"},               // 55.17, 178.21
    {"UshuaiaOnTheWorldMap", TMap::World, {278, 375}, -54.8, -68.3, "SW"},                 // 278.32, 375.68
    {"SydneyOnTheWorldMap", TMap::World, {825, 321}, -33.87, 151.21, "SE"},                // 825.26, 321.37
};

class MapClick : public SunWindowsFixture, public testing::WithParamInterface<MapClickCase> {};

// The place clicked, in own data with no name, and its results: at the
// equinox the Sun rises at nearly the same time at every latitude, so the
// sunrise is the fixture's within its tolerance and the time the Sun takes
// over half a pixel of longitude.
TEST_P(MapClick, PicksThePlaceIntoOwnDataAndShowsItsResults)
{
    const MapClickCase &c = GetParam();
    openIn("mnuAnglicky");
    window->SetKalendarDate(Dates::EncodeDate(2024, 3, 20));
    trigger(c.map == TMap::World ? "mnuSvet" : "mnuSlovensko");
    TfrmMap *shownMap = map(MapInfo(c.map).instance);
    ASSERT_NE(shownMap, nullptr);
    QTest::mouseClick(shownMap->findChild<QWidget *>(QStringLiteral("Image1")), Qt::LeftButton, {}, c.pixel);

    EXPECT_TRUE(child<QAction>("mnuVlastne")->isChecked());
    EXPECT_TRUE(child<QWidget>("grpLokality")->isEnabled());
    EXPECT_EQ(panel(0), QStringLiteral(" Fill in your dates"));
    EXPECT_TRUE(child<QLineEdit>("Edit1")->text().isEmpty());
    const auto degrees = [this](const char *d, const char *m, const char *s) {
        return spin(d)->text().toInt() + spin(m)->text().toInt() / 60.0 + spin(s)->text().toInt() / 3600.0;
    };
    const EquirectangularMap bounds = *ReadMapBounds(path(QStringLiteral("grafika/")) + QLatin1String(MapInfo(c.map).bounds));
    const double pixelWidth = double(bounds.rightLongitude - bounds.leftLongitude) / bounds.width;
    const double pixelHeight = double(bounds.topLatitude - bounds.bottomLatitude) / bounds.height;
    EXPECT_NEAR(degrees("seSirkaST", "seSirkaMin", "seSirkaSek"), std::fabs(c.latitude), pixelHeight);
    EXPECT_NEAR(degrees("seDlzkaST", "seDlzkaMin", "seDlzkaSek"), std::fabs(c.longitudeEast), pixelWidth);
    EXPECT_EQ(child<QComboBox>("PolohaS")->currentText(), QString(QLatin1Char(c.hemispheres[0])));
    EXPECT_EQ(child<QComboBox>("PolohaD")->currentText(), QString(QLatin1Char(c.hemispheres[1])));

    const sunref::Crossing &rise =
        sunref::CrossingAt(c.latitude, -c.longitudeEast, 2024, 3, 20, THorizon::RiseSet, TCrossing::Rise);
    const QTime shownRise = QTime::fromString(text("Sunrise").left(8), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(shownRise.isValid()) << text("Sunrise").toStdString();
    // On CET, an hour after UTC, on whichever day it falls.
    const double expected = double(rise.minutes) + 60;
    const double difference = std::remainder(shownRise.msecsSinceStartOfDay() / 60'000.0 - expected, 1440.0);
    // The Sun takes 4 minutes a degree; the seconds are cut, and latitude moves an equinox sunrise by under 0.05 min.
    EXPECT_LE(std::fabs(difference), double(sunref::TimeTolerance(rise)) + 4 * pixelWidth / 2 + 0.1)
        << text("Sunrise").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, MapClick, testing::ValuesIn(mapClicks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SunWindowsFixture, AClickInOwnDataKeepsTheTypedClockOffsetAndClearsTheName)
{
    openIn("mnuSlovensky");
    trigger("mnuVlastne");
    child<QLineEdit>("Edit1")->setText(QStringLiteral("Mine"));
    spin("seHod")->setText(QStringLiteral("-4"));
    spin("seMin")->setText(QStringLiteral("30"));
    trigger("mnuSlovensko");
    ASSERT_NE(map("frmSlovakia"), nullptr);
    QTest::mouseClick(map("frmSlovakia")->findChild<QWidget *>(QStringLiteral("Image1")), Qt::LeftButton, {},
                      QPoint(90, 311));
    EXPECT_TRUE(child<QLineEdit>("Edit1")->text().isEmpty());
    EXPECT_EQ(spin("seHod")->text(), QStringLiteral("-4"));
    EXPECT_EQ(spin("seMin")->text(), QStringLiteral("30"));
    EXPECT_EQ(spin("seSirkaST")->text(), QStringLiteral("48"));
    EXPECT_EQ(spin("seDlzkaST")->text(), QStringLiteral("17"));
    // The map marks the place it picked, without a name: the middle of the
    // pixel, 48.150761° N, 17.118507° E, to the nearest second.
    const auto byHand = mapByHand(TMap::Slovakia);
    byHand->SetPlace(QString(), 48 + 9 / 60.0 + 3 / 3600.0, 17 + 7 / 60.0 + 7 / 3600.0);
    EXPECT_EQ(shown(*map("frmSlovakia")), shown(*byHand));
}

} // namespace
