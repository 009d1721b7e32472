// The Sun chart window: its texts in the three languages and after a switch,
// the skies it draws against the component's twilight times, the pointer's
// text, the PNG and SVG files, the printed PDF, and the opener.

#include "chart/ChartView.h"
#include "chart/Graf.h"

#include "results/ResultLines.h"
#include "support/FakeDialogs.h"
#include "support/SunPlaces.h"
#include "table/TableSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The two dates differ so that a mix-up of the picked date and today shows. 2024 is a leap year,
// which the column arithmetic below has to count in.
const QDate picked(2024, 4, 18);
const QDate today(2024, 6, 1);

// The clock's title is passed as a pointer to a member of TTextSlots, not as finished text, so the
// same inputs can be shown in another language after a switch. hours is the offset east of UTC, 2
// for CEST.
TChartInputs InputsAt(const TestPlace &place, long double hours, QString TTextSlots::*title)
{
    return {ChartPlaceOf(place), {title, FixedOffset(hours)}, picked, today};
}

// The offset is fixed, so the chart has no daylight saving jump: January too is drawn at UTC+2.
// Expected times must therefore be asked of the component with offset 2, whatever the date.
TChartInputs BratislavaOnCest()
{
    return InputsAt(Bratislava, 2, &TTextSlots::txtResultsCest);
}

// Every text an SVG file draws, in the order it draws them.
QStringList SvgTexts(const QByteArray &svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        // IncludeChildElements joins the text of nested elements into one entry; by default the
        // reader raises an error on a child element.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    // A malformed file also ends the loop, since atEnd() turns true after an error. Without this
    // check such a file would just look like one with fewer texts.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// Returns the text of the first title element met, or a null string if the file has none.
QString SvgTitle(const QByteArray &svg)
{
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("title"))
            return reader.readElementText();
    }
    return {};
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A failed open is recorded but does not stop the test. readAll() then gives an empty array,
    // so the checks on the content fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Fixture for one chart window with its fake dialogs and a fresh temporary folder. The window
// works with a pointer to the dialogs, so it has to be deleted before the fixture's members are
// destroyed.
class GrafTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The QPointer turns null when the window is deleted elsewhere, by a test's own loop or by
    // closing. The delete here then does nothing.
    void TearDown() override { delete window; }

    // Makes a window without a parent, which the fixture therefore owns. The pointer is
    // overwritten without a delete, so a test that opens several windows must delete each before
    // the next call. The default inputs are built afresh at each call.
    void Open(TUiLanguage language, const QLocale &locale = QLocale::c(), TChartInputs inputs = BratislavaOnCest())
    {
        window = new TfrmGraf({&dialogs, locale, language}, nullptr);
        window->SetInputs(inputs);
        window->show();
        // A failed ASSERT leaves Open, not the test that called it. The wait matters because sizes
        // and grabbed pixels are read right after.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Finds a child at any depth by its object name, so renaming an object in the window breaks
    // the tests here. ASSERT cannot be used in a function that returns a value; a missing child is
    // reported by name and the null pointer goes back to the caller.
    template <class T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TSunChartView *view() const { return child<TSunChartView>("PaintBox1"); }

    void trigger(const char *action) { child<QAction>(action)->trigger(); }

    // The chart saved as SVG through its menu.
    QByteArray savedSvg()
    {
        // The same file is overwritten at each call, so the bytes must be read before the next
        // save, as is done here. The path stays set in the dialogs afterwards.
        dialogs.savePath = folder.filePath(QStringLiteral("chart.svg"));
        trigger("mnuUlozitSvg");
        return ReadAll(dialogs.savePath);
    }

    // The chart as the window shows it.
    QImage shown() const { return view()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    FakeDialogs dialogs;
    QTemporaryDir folder;
    // A QPointer rather than a plain pointer, so that a test can see whether the window has freed
    // itself.
    QPointer<TfrmGraf> window;
};

// ---------------------------------------------------------------- texts

struct LanguageCase {
    TUiLanguage language;
    // UTF-8 texts, to be read with fromUtf8. civil is compared with a drawn text as a whole, basis
    // only with the end of one.
    const char *title, *menu, *png, *svg, *print, *close, *year, *day, *civil, *basis;
};

// Found by GoogleTest through argument lookup, so a failing case is named by its language code
// instead of a dump of its bytes.
void PrintTo(const LanguageCase &c, std::ostream *out)
{
    *out << LanguageInfo(c.language).code;
}

// The leading space of the window titles and the & that marks a menu shortcut are part of the
// compared texts.
const LanguageCase languages[] = {
    {ulSlovak, " Priebeh Slnka", "&Graf", "Uložiť ako &PNG...", "Uložiť ako &SVG...", "&Tlačiť", "&Zavrieť", "Rok",
     "Deň", "Občiansky súmrak", "Výsledky v SELČ"},
    {ulEnglish, " Sun chart", "&Chart", "Save as &PNG...", "Save as &SVG...", "&Print", "&Close", "Year", "Day",
     "Civil twilight", "Results in CEST"},
    {ulHungarian, " Napgrafikon", "&Grafikon", "Mentés &PNG-ként...", "Mentés &SVG-ként...", "&Nyomtatás",
     "&Bezárás", "Év", "Nap", "Polgári szürkület", "Eredmény CEST-ben"},
};

class GrafLanguage : public GrafTest, public testing::WithParamInterface<LanguageCase> {
protected:
    // Compares the widgets' texts directly, and the chart's own through a saved SVG, since painted
    // text cannot be read back from the screen. It needs inputs on the CEST clock, as the expected
    // basis names it.
    void ExpectTexts(const LanguageCase &c)
    {
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<QMenu>("mnuPriebeh")->title(), QString::fromUtf8(c.menu));
        EXPECT_EQ(child<QAction>("mnuUlozitPng")->text(), QString::fromUtf8(c.png));
        EXPECT_EQ(child<QAction>("mnuUlozitSvg")->text(), QString::fromUtf8(c.svg));
        EXPECT_EQ(child<QAction>("mnuTlacit")->text(), QString::fromUtf8(c.print));
        EXPECT_EQ(child<QAction>("mnuZavriet")->text(), QString::fromUtf8(c.close));
        auto *tabs = child<QTabBar>("TabControl1");
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), QString::fromUtf8(c.year));
        EXPECT_EQ(tabs->tabText(1), QString::fromUtf8(c.day));
        const QStringList drawn = SvgTexts(savedSvg());
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(c.civil))) << drawn.join(u'|').toStdString();
        // The basis closes a longer line that begins with the place and the year, such as
        // "Bratislava (…) · 2024 · Results in CEST", so a whole match would fail.
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                [&](const QString &text) { return text.endsWith(QString::fromUtf8(c.basis)); }))
            << drawn.join(u'|').toStdString();
    }
};

TEST_P(GrafLanguage, ShowsItsTextsInTheLanguageItIsCreatedWith)
{
    Open(GetParam().language);
    ExpectTexts(GetParam());
}

// A switch reaches every text, the chart's own too, from each language to each other.
TEST_P(GrafLanguage, TakesTheTextsOfALanguageSwitch)
{
    // Each run starts from the two languages that are not its target. Over the three runs that
    // makes all six ordered pairs.
    for (const LanguageCase &first : languages) {
        if (first.language == GetParam().language)
            continue;
        SCOPED_TRACE(LanguageInfo(first.language).code);
        Open(first.language);
        window->ApplyTexts(GetParam().language);
        ExpectTexts(GetParam());
        // Open would overwrite the pointer on the next round and leave this window behind.
        delete window;
    }
}

// Runs both tests above once per row of languages, six cases in all.
INSTANTIATE_TEST_SUITE_P(Languages, GrafLanguage, testing::ValuesIn(languages));

// The months as the program's locale names them in its dates, in any
// interface language.
TEST_F(GrafTest, NamesTheMonthsAsTheLocaleDoes)
{
    for (const QLocale &locale : {QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale(QLocale::Hungarian, QLocale::Hungary),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        // The interface stays English, so Slovak or Hungarian month names can only have come from
        // the locale.
        Open(ulEnglish, locale);
        const QStringList drawn = SvgTexts(savedSvg());
        for (int month = 1; month <= 12; ++month)
            EXPECT_TRUE(drawn.contains(locale.monthName(month, QLocale::ShortFormat))) << month;
        delete window;
    }
}

// ---------------------------------------------------------------- skies

// Where a date's column and a clock time lie in the chart as shown.
struct ChartPoint {
    // Held by reference, so a ChartPoint must not outlive its window. The axes are asked for anew
    // at each call and so follow the window's present size; an image grabbed before a resize would
    // no longer match them.
    const TfrmGraf &window;
    QDate date;

    QPoint At(Real minutes) const
    {
        const TYearAxes axes = window.Picture().YearAxes(window.ChartSize());
        // dayOfYear() counts from 1 and the columns from 0: 3 May 2024 is day 31 + 29 + 31 + 30 +
        // 3 = 124, hence column 123.
        return QPoint(int(axes.ColumnCentre(date.dayOfYear() - 1)), int(std::lround(axes.TimeY(minutes))));
    }
    // A day's 1440 minutes over the height of the plot; a plot 720 pixels high would give 2
    // minutes a pixel.
    qreal MinutesPerPixel() const { return 1440 / window.Picture().YearAxes(window.ChartSize()).plot.height(); }
};

// On 3 May at Bratislava on summer time, going up the column: night, the
// three twilights, day, the three twilights, night; each change where the
// component puts the crossing, to within the three pixels on either side
// that are looked at.
TEST_F(GrafTest, DrawsTheSkiesBetweenTheComponentsTwilightTimes)
{
    Open(ulEnglish);
    const QDate date(2024, 5, 3);
    const auto sun = ComponentAt(Bratislava, date, 2);
    std::vector<Real> limits; // in order of time: dawns from astronomical, sunrise, sunset, dusks
    // Horizons runs from sunrise and sunset down to astronomical twilight. Walking it backwards
    // for the rises and forwards for the sets puts the eight times in the order of the day: 0 to 2
    // the dawns, 3 sunrise, 4 sunset, 5 to 7 the dusks.
    for (auto horizon = Horizons.rbegin(); horizon != Horizons.rend(); ++horizon)
        limits.push_back(MinutesAfter(date, sun->GetCrossingTime(*horizon, TCrossing::Rise)));
    for (const THorizon horizon : Horizons)
        limits.push_back(MinutesAfter(date, sun->GetCrossingTime(horizon, TCrossing::Set)));
    // The midpoints and indices below mean something only if the times rise in this order.
    ASSERT_TRUE(std::is_sorted(limits.begin(), limits.end()));

    const QImage image = shown();
    const ChartPoint column{*window, date};
    const auto colour = [&](Real minutes) { return image.pixel(column.At(minutes)); };
    // The skies' colours between the limits, and before the first and after
    // the last; the day's two hours after sunrise, clear of the noon curve.
    std::vector<QRgb> skies = {colour(limits.front() / 2)};
    // Index 3 is the stretch from sunrise to sunset. Its midpoint would fall close to solar noon,
    // hence the other sample point.
    for (std::size_t i = 0; i + 1 < limits.size(); ++i)
        skies.push_back(colour(i == 3 ? limits[i] + 120 : (limits[i] + limits[i + 1]) / 2));
    skies.push_back(colour((limits.back() + 1440) / 2));
    ASSERT_EQ(skies.size(), 9u);
    // Night, three twilights and day make five colours. Nine samples with only five colours also
    // means that the two sides of the day share theirs.
    EXPECT_EQ(std::set<QRgb>(skies.begin(), skies.end()).size(), 5u);
    // The skies mirror about index 4, the day: 0 pairs with 8, 1 with 7, 2 with 6 and 3 with 5.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(skies[i], skies[8 - i]) << "the sky " << i << " before sunrise and after sunset";
    // Three pixels expressed in minutes, to stay clear of the edge itself, where rounding decides
    // which colour a pixel has.
    const Real nearby = 3 * column.MinutesPerPixel();
    for (std::size_t i = 0; i < limits.size(); ++i) {
        // Earlier times lie lower in the chart. For limit 3, sunrise, the pixel below must have
        // the colour of civil twilight, skies[3], and the one above that of day, skies[4].
        EXPECT_EQ(colour(limits[i] - nearby), skies[i]) << "below limit " << i << " at " << double(limits[i]);
        EXPECT_EQ(colour(limits[i] + nearby), skies[i + 1]) << "above limit " << i << " at " << double(limits[i]);
    }
}

// At 78° N the column of midsummer is day from midnight to midnight; at
// midwinter no hour has daylight, and the Sun gets no higher than nautical
// twilight about solar noon.
TEST_F(GrafTest, DrawsPolarDaysAndNightsAsSuch)
{
    Open(ulEnglish, QLocale::c(), InputsAt(Longyearbyen, 1, &TTextSlots::txtResultsCet));
    const QImage image = shown();
    const ChartPoint summer{*window, QDate(2024, 6, 21)};
    const ChartPoint winter{*window, QDate(2024, 12, 21)};
    // The colour at 01:30 is taken as that of day, and both columns are judged by it. The further
    // samples, from 00:30 to 22:30, leave out the middle of the day, where the noon curve runs.
    const QRgb day = image.pixel(summer.At(90));
    for (const Real minutes : {30, 270, 450, 990, 1350})
        EXPECT_EQ(image.pixel(summer.At(minutes)), day) << double(minutes);

    const auto sun = ComponentAt(Longyearbyen, QDate(2024, 12, 21), 1);
    // Makes sure first that the date suits the test. At midwinter the Sun's noon altitude is about
    // 90 − 78 − 23.4 = −11.4°, too low for civil twilight at −6° but just above the nautical limit
    // of −12°.
    ASSERT_EQ(sun->GetCrossingStatus(THorizon::Civil, TCrossing::Rise), TEventStatus::PolarNight);
    ASSERT_EQ(sun->GetCrossingStatus(THorizon::Nautical, TCrossing::Rise), TEventStatus::Occurs);
    const Real noon = MinutesAfter(QDate(2024, 12, 21), sun->GetEventTime(seNoon));
    // Forty-five minutes off noon keeps clear of the noon curve yet still lies inside the short
    // nautical twilight, which lasts about an hour to each side.
    const QRgb nautical = image.pixel(winter.At(noon + 45));
    EXPECT_EQ(image.pixel(winter.At(noon - 45)), nautical);
    EXPECT_NE(nautical, day);
    // Samples every half hour from 00:15 to 23:45, 48 in all. Other lines crossing the column do
    // no harm, as a pixel only has to differ from the day's colour.
    for (Real minutes = 15; minutes < 1440; minutes += 30)
        EXPECT_NE(image.pixel(winter.At(minutes)), day) << double(minutes);

    const QStringList drawn = SvgTexts(savedSvg());
    EXPECT_TRUE(drawn.contains(QStringLiteral("Polar day")));
    EXPECT_TRUE(drawn.contains(QStringLiteral("Polar night")));
}

// The label of today stands right of its line, but near the year's end,
// where that side has no room for it, left of it.
TEST_F(GrafTest, TodaysLabelStandsWholeBesideItsLineAlsoAtTheYearsEnd)
{
    for (const QDate date : {QDate(2024, 6, 1), QDate(2024, 12, 30)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        // The picked date and today are the same here, so both belong to one column and the line's
        // x is known from that date alone.
        Open(ulEnglish, QLocale::c(), {ChartPlaceOf(Bratislava), {&TTextSlots::txtResultsCet, FixedOffset(1)}, date, date});
        const QImage image = shown();
        const int line = ChartPoint{*window, date}.At(0).x();
        const int top = int(window->Picture().YearAxes(window->ChartSize()).plot.top());
        int left = 0;
        int right = 0;
        // Looks through the twelve rows from 16 to 5 pixels above the plot, where the label
        // stands.
        for (int y = top - 16; y < top - 4; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Counts clearly red pixels, the label's colour, on either side of the line. Two
                // pixels each way are skipped so that the line itself is not taken for text.
                if (qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90 && std::abs(x - line) > 2)
                    ++(x < line ? left : right);
            }
        }
        // 30 December 2024 is day 365 of 366, so next to nothing of the plot is left to its right;
        // 1 June has months of it.
        const bool roomOnTheRight = date.month() < 12;
        EXPECT_GT(roomOnTheRight ? right : left, 0);
        EXPECT_EQ(roomOnTheRight ? left : right, 0);
        delete window;
    }
}

// The counterpart of the polar test: at 48° N the Sun rises and sets on each day of the year, so
// neither label may be drawn.
TEST_F(GrafTest, NamesNoPolarCaseWhereThereIsNone)
{
    Open(ulEnglish);
    const QStringList drawn = SvgTexts(savedSvg());
    EXPECT_FALSE(drawn.contains(QStringLiteral("Polar day")));
    EXPECT_FALSE(drawn.contains(QStringLiteral("Polar night")));
}

// ---------------------------------------------------------------- the pointer

void MovePointer(QWidget *widget, QPoint at)
{
    // The event is sent straight to the widget and handled before the call returns. The real
    // pointer does not move, so the result depends neither on where it is nor on an event loop.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Over a date of the year the status bar tells its events, as the main
// window writes them; leaving the chart clears it.
TEST_F(GrafTest, PointerOverTheYearTellsTheDaysValues)
{
    Open(ulEnglish);
    const QDate date(2024, 5, 3);
    const auto sun = ComponentAt(Bratislava, date, 2);
    // 600 minutes is 10:00. In the year's view only the column, that is the date, decides which
    // values are told.
    MovePointer(view(), ChartPoint{*window, date}.At(600));
    const QString status = window->StatusText();
    EXPECT_TRUE(status.startsWith(QLocale::c().toString(date, QLocale::LongFormat))) << status.toStdString();
    for (const auto &[name, event] : {std::pair{"Sunrise ", seSunrise}, {"Solar noon ", seNoon}, {"Sunset ", seSunset}}) {
        // The expected part comes from the same formatter as the main window's results, so the two
        // cannot drift apart unnoticed.
        const QString part = QLatin1String(name) + ResultTimeText(sun->GetEventTime(event), QString(), QLocale::c());
        EXPECT_TRUE(status.contains(part)) << status.toStdString() << "\nlacks " << part.toStdString();
    }
    // MovePointer leaves the real pointer alone, so no leave event would come by itself.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view(), &leave);
    EXPECT_EQ(window->StatusText(), QString());
}

// Over the day the status bar tells the time under the pointer and how high
// the Sun stands then.
TEST_F(GrafTest, PointerOverTheDayTellsWhereTheSunIs)
{
    Open(ulEnglish);
    window->SetView(TChartView::Day);
    EXPECT_EQ(window->View(), TChartView::Day);
    const TDayAxes axes = window->Picture().DayAxes(window->ChartSize());
    // 14:30 is aimed at and only "14:" is asked for. Cutting the position to a whole pixel shifts
    // the time by a few minutes at most, far less than the half hour to either full hour.
    MovePointer(view(), QPoint(int(axes.TimeX(14 * 60 + 30)), int(axes.plot.center().y())));
    const QString status = window->StatusText();
    ASSERT_TRUE(status.startsWith(QStringLiteral("14:"))) << status.toStdString();
    const QString prefix = QStringLiteral("Altitude of the Sun ");
    const int at = status.indexOf(prefix);
    ASSERT_GE(at, 0) << status.toStdString();
    const double shown = status.mid(at + prefix.size()).section(u'°', 0, 0).toDouble();
    const TChartPlace place = ChartPlaceOf(Bratislava);
    // The altitude is computed from UTC, so the two hours of CEST come off: 870 − 120 = 750
    // minutes, which is 12:30 UTC.
    const Real expected = SunPositionUTC(JulianDay(FromQDate(picked)), 14 * 60 + 30 - 120, place.latitude,
                                         place.longitude).altitude;
    // A pixel is about two minutes, in which the Sun sinks a quarter of a degree.
    EXPECT_NEAR(shown, double(expected), 0.5);
}

// ---------------------------------------------------------------- files

TEST_F(GrafTest, SavesAPngOfTheChartAsShown)
{
    Open(ulEnglish);
    window->resize(1100, 760);
    // Lets the layout hand the new size on to the chart before it is read; the saved image is to
    // have the size of the resized chart.
    QApplication::processEvents();
    ASSERT_EQ(window->ChartSize(), view()->size());
    dialogs.savePath = path("chart"); // the extension added
    trigger("mnuUlozitPng");
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("OrvikGraf"));
    EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("PNG (*.png)"));
    const QImage saved(path("chart.png"), "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), view()->size());
    // Both images are brought to RGB32 first, as images of different formats do not compare equal.
    // Equal sizes also need a device pixel ratio of 1, where grab() gives one pixel per unit of
    // the widget.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GrafTest, SavesAnSvgThatParses)
{
    Open(ulEnglish);
    const QByteArray svg = savedSvg();
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // The view box starts at the origin and has the chart's size in pixels, so positions in the
    // file are those of the window.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), window->ChartSize()));
    // Unlike the window's title, the file's title has no leading space.
    EXPECT_EQ(SvgTitle(svg), QStringLiteral("Sun chart"));
    const QStringList drawn = SvgTexts(svg);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const QString &text) {
        return text.startsWith(QStringLiteral("Bratislava (48.15° N, 17.12° E) · 2024 · Results in CEST"));
    })) << drawn.join(u'|').toStdString();

    // The day's view, with the picked date's events and their times.
    window->SetView(TChartView::Day);
    const QStringList day = SvgTexts(savedSvg());
    const auto sun = ComponentAt(Bratislava, picked, 2);
    // The chart's label holds only hours and minutes, the first five characters of the full
    // result. They are cut off, not rounded, so a label that rounded up would not match.
    const QString sunrise = QStringLiteral("Sunrise ") + ResultTimeText(sun->GetEventTime(seSunrise), QString(), QLocale::c()).left(5);
    EXPECT_TRUE(day.contains(sunrise)) << day.join(u'|').toStdString() << "\nlacks " << sunrise.toStdString();
    EXPECT_TRUE(day.contains(QStringLiteral("Horizon")));
}

TEST_F(GrafTest, ACancelledSaveWritesNothing)
{
    Open(ulEnglish);
    // An empty path is how the fake dialog reports a cancel.
    dialogs.savePath.clear();
    trigger("mnuUlozitPng");
    trigger("mnuUlozitSvg");
    // Proves that both actions did ask for a name, so the empty folder is due to the cancel and
    // not to actions that did nothing.
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GrafTest, AFileThatCannotBeWrittenIsReported)
{
    Open(ulEnglish);
    // No file can be created under /proc/self on Linux, not even by root, which a folder with its
    // write permission taken away would not ensure.
    dialogs.savePath = QStringLiteral("/proc/self/chart.png");
    trigger("mnuUlozitPng");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, IDialogs::Icon::Error);
    EXPECT_EQ(dialogs.messages[0].title, ProgramTitle);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("/proc/self/chart.png")))
        << dialogs.messages[0].text.toStdString();
}

// ---------------------------------------------------------------- printing

TEST_F(GrafTest, PrintsThroughThePrintDialogToAPdf)
{
    Open(ulEnglish);
    const QString pdf = path("chart.pdf");
    // Plays the user's choices in the print dialog. The path is captured by reference, which is
    // enough because the trigger prints before it returns.
    dialogs.setUpPrinter = [&pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    trigger("mnuTlacit");
    EXPECT_EQ(dialogs.printerRequests, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0];
    // "Jan" and "Dec" are the C locale's month names, the ends of the year's axis. With the place,
    // the basis and the legend they show that the whole chart is on the single page.
    for (const char *part : {"Bratislava", "2024", "Results in CEST", "Jan", "Dec", "Civil twilight", "Day length"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << " is not in\n" << text.toStdString();
    // A chart is wider than high: the page is laid across unless the user turns it.
    const QImage page = PdfFirstPage(pdf);
    EXPECT_GT(page.width(), page.height());
}

TEST_F(GrafTest, APrinterFailureIsThePrinterErrorBox)
{
    Open(ulHungarian);
    dialogs.setUpPrinter = [](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The print job cannot create its file here, so starting it fails. The Hungarian window
        // shows that the error box speaks the interface's language.
        printer.setOutputFileName(QStringLiteral("/proc/self/chart.pdf"));
    };
    trigger("mnuTlacit");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, IDialogs::Icon::Error);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral(" Nyomtatási hiba"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba történt a nyomtatás alatt"));
}

TEST_F(GrafTest, ACancelledPrintDialogPrintsNothing)
{
    Open(ulEnglish);
    const QString pdf = path("chart.pdf");
    dialogs.printerChosen = false;
    dialogs.setUpPrinter = [&pdf](QPrinter &printer) { PrintToPdf(printer, pdf, QSize(842, 595)); };
    trigger("mnuTlacit");
    // The dialog was asked for once, so the lack of a file comes from its refusal and not from an
    // action that never got that far.
    EXPECT_EQ(dialogs.printerRequests, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs.messages.empty());
}

// ---------------------------------------------------------------- inputs and closing

// Each setter reaches the chart at once: the place in its title, another
// year's dates, another clock's times.
TEST_F(GrafTest, FollowsEachInput)
{
    // The setters build on one another: by the check of noon the chart stands at Sydney, in 2025,
    // on a clock at UTC+11.
    Open(ulEnglish);
    window->SetPlace(ChartPlaceOf(Sydney));
    EXPECT_TRUE(SvgTexts(savedSvg()).join(u'|').contains(QStringLiteral("Sydney (33.87° S, 151.21° E)")));
    window->SetDate(QDate(2025, 1, 10));
    ASSERT_FALSE(window->Picture().YearDays().empty());
    EXPECT_EQ(window->Picture().YearDays().front().date, QDate(2025, 1, 1));
    // 2025 is not a leap year. A list still holding 2024 would have 366 days.
    EXPECT_EQ(window->Picture().YearDays().size(), 365u);
    // The title and the offset are independent: the clock is labelled UTC, yet its times are those
    // of UTC+11.
    window->SetClock({&TTextSlots::txtResultsUtc, FixedOffset(11)});
    const auto sun = ComponentAt(Sydney, QDate(2025, 1, 10), 11);
    // Index 9 is 10 January, as the list starts with the 1st at index 0. The noon is in minutes
    // after that date's midnight.
    EXPECT_NEAR(double(window->Picture().YearDays()[9].noon), double(MinutesAfter(QDate(2025, 1, 10), sun->GetEventTime(seNoon))),
                1e-6);
    window->SetToday(QDate(2025, 1, 12));
    EXPECT_EQ(window->Picture().Inputs().today, QDate(2025, 1, 12));
    // An invalid date is ignored and the one picked before stays.
    window->SetDate(QDate());
    EXPECT_EQ(window->Picture().Inputs().picked, QDate(2025, 1, 10));
}

// The date picker's first and last days, whose neighbours lie beyond the calendar.
TEST_F(GrafTest, DrawsTheCalendarsEnds)
{
    Open(ulEnglish);
    for (const QDate date : {QDate(1, 1, 1), QDate(9999, 12, 31)}) {
        // The view is still Day from the first round when the second date is set, so the change of
        // date is tried in both views.
        window->SetDate(date);
        for (const TChartView chartView : {TChartView::Year, TChartView::Day}) {
            window->SetView(chartView);
            // Grabbing the widget makes it paint, so the drawing itself runs at these dates, not
            // just the export.
            EXPECT_FALSE(shown().isNull());
            const QString drawn = SvgTexts(savedSvg()).join(u'|');
            EXPECT_TRUE(drawn.contains(QString::number(date.year()))) << drawn.toStdString();
        }
    }
}

TEST_F(GrafTest, EscClosesAndFreesIt)
{
    Open(ulEnglish);
    QSignalSpy closed(window.data(), &TfrmGraf::closed);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    // The window frees itself through a deferred delete, which waits for an event loop that is not
    // running here. Sending these events by hand carries it out; processEvents() would leave it
    // pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// One chart at a time: opened again it comes to the front with the inputs of
// the moment; while it is open it follows the main window; once closed, a
// new one opens.
TEST(SunChartOpener, KeepsOneChartInStep)
{
    // The order of these three matters at the end: the opener goes first, then the owner with the
    // window that is its child, and last the dialogs the window uses.
    FakeDialogs dialogs;
    QWidget owner;
    TSunChartOpener opener(dialogs, QLocale::c(), &owner);
    opener.Follow(BratislavaOnCest()); // none open: nothing
    EXPECT_EQ(opener.Window(), nullptr);

    opener.Open(BratislavaOnCest(), ulSlovak);
    // Kept as a QPointer to tell later whether this very window was reused or freed.
    QPointer<TfrmGraf> first = opener.Window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral(" Priebeh Slnka"));
    EXPECT_EQ(first->parentWidget(), &owner);

    TChartInputs later = BratislavaOnCest();
    later.picked = QDate(2024, 9, 1);
    opener.Follow(later);
    EXPECT_EQ(first->Picture().Inputs().picked, QDate(2024, 9, 1));
    opener.ApplyTexts(ulEnglish);
    EXPECT_EQ(first->windowTitle(), QStringLiteral(" Sun chart"));
    // Opening again must keep the window but take over both the new language and the given inputs,
    // here back from 1 September to the picked date.
    opener.Open(BratislavaOnCest(), ulHungarian);
    EXPECT_EQ(opener.Window(), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral(" Napgrafikon"));
    EXPECT_EQ(first->Picture().Inputs().picked, picked);

    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The opener must forget a window that was closed, or the calls below would reach freed
    // memory.
    EXPECT_EQ(opener.Window(), nullptr);
    // With the chart closed this has to do nothing, just as before the first opening.
    opener.Follow(later);
    opener.Open(BratislavaOnCest(), ulEnglish);
    ASSERT_NE(opener.Window(), nullptr);
    EXPECT_EQ(opener.Window()->windowTitle(), QStringLiteral(" Sun chart"));
}

} // namespace
