// A user's way through the built program on a real X server, by the keyboard
// alone and through Qt's own save and print dialogs: the first start, a month
// into the table, saving it, printing it into a PDF, the three languages and
// closing; and screenshots of the windows for a person to look at.
//
// LANG=C.UTF-8 gives the program Qt's C locale: in every interface language
// the date picker reads like "4 Feb 2008", the result labels like
// "Monday, 4 February 2008" and the result lines like "04.Feb.2008".

#include "ProgramCopy.h"
#include "XServer.h"

#include "localities/LocalityFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// More colours than this, or the picture is blank.
constexpr int blankColours = 8;

// One language of the interface: how to get there from the one before, and
// what the program then writes.
struct LanguageStep {
    const char *code;
    const char *toLanguage;   // access keys: the file menu, its language item, the language
    const char *monthCommand; // access keys: the tools menu, the month into the table
    const char *tableTitle;
    const char *tag;          // the time basis in a result line, in Windows-1250
};

const LanguageStep languageSteps[] = {
    {"en", "sje", "tr", " Table of results", ", [CET] =>   "},
    {"hu", "flm", "ee", " Eredmények táblázata", ", [CET] =>   "},
    {"sk", "fns", "nd", " Tabuľka výsledkov", ", [SE\xC8] =>   "},
};

// A map window: the access keys of the tools menu and its item, its title.
struct MapStep {
    const char *command;
    const char *title;
    const char *screenshot;
};

const MapStep mapSteps[] = {
    {"nm", " Mapa sveta", "map-world"},
    {"ns", " Mapa Slovenska", "map-slovakia"},
};

// A place of the world in one language: found by name, taken and added to
// the database, then its Sun chart.
struct PlaceStep {
    const char *code;
    const char *toLanguage; // access keys from the language before; none for the first
    const char *query;      // typed into the search box, without accents
    const char *record;     // the name it is added under
    const char *addCommand; // access keys: the file menu, "Add to database"
    const char *chartCommand;
    const char *chartTitle;
};

const PlaceStep placeSteps[] = {
    {"sk", nullptr, "longyearbyen", "SJ - Longyearbyen", "sp", "nk", " Priebeh Slnka"},
    {"en", "sje", "tromso", "NO - Troms\u00f8", "fa", "th", " Sun chart"},
    {"hu", "flm", "auckland", "NZ - Auckland", "fm", "eg", " Napgrafikon"},
};

// The program starts in Slovak.
const LanguageStep &slovak = languageSteps[2];

// Košice with its š in Windows-1250.
const char *const kosice = "SK - Ko\x9A" "ice";

const QRegularExpression threeTimes(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d,   \\d\\d:\\d\\d:\\d\\d,   \\d\\d:\\d\\d:\\d\\d$"));

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saved table of month blocks for Košice, one block per tag: Windows-1250
// bytes, CR LF line ends, no byte-order mark; a line a day of this month,
// then an empty line.
void ExpectMonthBlocks(const QByteArray &bytes, const std::vector<const char *> &tags)
{
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "the file begins with a byte-order mark";
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << "a carriage return without its line feed";
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "a line feed without its carriage return";
    const QDate today = QDate::currentDate();
    const int days = today.daysInMonth();
    // Latin-1 keeps every byte as it is.
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // After the last line end comes nothing.
    ASSERT_EQ(lines.size(), qsizetype(tags.size()) * (days + 1) + 1) << bytes.constData();
    EXPECT_EQ(lines.last(), QString());
    for (std::size_t block = 0; block < tags.size(); ++block) {
        const qsizetype first = qsizetype(block) * (days + 1);
        for (int day = 1; day <= days; ++day) {
            const QString start = QStringLiteral("%1, %2.%3.%4%5")
                                      .arg(QString::fromLatin1(kosice))
                                      .arg(day, 2, 10, QLatin1Char('0'))
                                      .arg(QLocale::c().monthName(today.month(), QLocale::ShortFormat))
                                      .arg(today.year())
                                      .arg(QString::fromLatin1(tags[block]));
            const QString line = lines[first + day - 1];
            EXPECT_TRUE(line.startsWith(start) && threeTimes.match(line.mid(start.size())).hasMatch())
                << "block " << block + 1 << ", day " << day << ": " << line.toLatin1().constData();
        }
        EXPECT_EQ(lines[first + days], QString()) << "no empty line after block " << block + 1;
    }
}

class AcceptanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.running()) << "Xvfb or the window manager did not start";
        ASSERT_TRUE(program.valid());
        ASSERT_TRUE(program.copyData()) << "no pictures and help pages in " ORVIK_DATA_DIR;
        ASSERT_TRUE(output.isValid());
    }

    void TearDown() override
    {
        if (orvik.state() != QProcess::NotRunning) {
            orvik.kill();
            orvik.waitForFinished(timeoutMs);
        }
    }

    void menu(xcb_window_t window, const char *letters) { ASSERT_TRUE(x.menu(window, letters)); }

    // Where the focus is, for a failure to tell.
    std::string focus() { return "; the focus is on \"" + x.title(x.activeWindow()).toStdString() + '"'; }

    // The dialog that a menu command of the window opens, once it has the focus.
    void openDialog(xcb_window_t window, const char *letters, xcb_window_t &dialog)
    {
        ASSERT_TRUE(x.activate(window, timeoutMs));
        ASSERT_NO_FATAL_FAILURE(menu(window, letters));
        dialog = x.waitForActive([&](xcb_window_t w) { return w != window && x.isTransient(w); }, timeoutMs);
        ASSERT_NE(dialog, 0u) << "the dialog did not come" << focus();
    }

    // Types into the dialog's field that has the focus, then Enter.
    void typeAndEnter(xcb_window_t dialog, const QString &text)
    {
        ASSERT_TRUE(x.type(text)) << "no keys for " << text.toStdString();
        ASSERT_TRUE(x.settle(dialog, timeoutMs));
        x.keys({keyReturn});
    }

    // Keeps what the screen shows of the window and its frame, for a person
    // to look at; the window itself must show more than a plain area.
    void keep(xcb_window_t window, const QString &name)
    {
        const QImage shot = x.screenshot(window, timeoutMs);
        ASSERT_FALSE(shot.isNull()) << name.toStdString() << ": no steady picture";
        const QRect inside = x.geometry(window).translated(-x.frameGeometry(window).topLeft()).intersected(shot.rect());
        QSet<QRgb> colours;
        for (int row = inside.top(); row <= inside.bottom() && colours.size() <= blankColours; ++row) {
            for (int column = inside.left(); column <= inside.right(); ++column)
                colours.insert(shot.pixel(column, row));
        }
        EXPECT_GT(colours.size(), blankColours) << name.toStdString() << " is blank";
        const QDir folder(QStringLiteral(ORVIK_SCREENSHOT_DIR));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        EXPECT_TRUE(shot.save(folder.filePath(name + QStringLiteral(".png"))));
    }

    // Alt+F4 on the main window: the window manager takes it and the program ends.
    void closeWithAltF4()
    {
        ASSERT_TRUE(x.activate(mainWindow, timeoutMs));
        x.keys({keyAlt, keyF4});
        ASSERT_TRUE(orvik.waitForFinished(timeoutMs)) << "Alt+F4 did not end the program";
        EXPECT_EQ(orvik.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(orvik.exitCode(), 0);
    }

    void startWithoutFiles()
    {
        SCOPED_TRACE("first start without files");
        const QString localities = program.filePath(QLatin1String(LocalityFileName));
        ASSERT_FALSE(QFile::exists(localities));
        ASSERT_NO_FATAL_FAILURE(program.start(orvik, x));
        const xcb_window_t box = x.waitForActiveTitle(QStringLiteral(" Chýba súbor"), timeoutMs);
        ASSERT_NE(box, 0u) << "the missing-file box did not come" << focus();
        x.keys({keyReturn});
        ASSERT_TRUE(x.waitUntilGone(box, timeoutMs));
        mainWindow = x.waitForActiveTitle(mainTitle, timeoutMs);
        ASSERT_NE(mainWindow, 0u) << "the main window did not come" << focus();
        const LoadResult created = ReadLocalityFile(localities);
        EXPECT_EQ(created.outcome, LoadOutcome::Loaded);
        EXPECT_EQ(created.records.size(), 9);
    }

    void monthIntoTheTable()
    {
        SCOPED_TRACE("a month of Košice into the table");
        // The grid has the focus; its second row is Košice.
        x.keys({keyDown});
        ASSERT_NO_FATAL_FAILURE(menu(mainWindow, "nd"));
        firstTable = x.waitForActiveTitle(QString::fromUtf8(slovak.tableTitle), timeoutMs);
        ASSERT_NE(firstTable, 0u) << "the table window did not come" << focus();
        keep(firstTable, QStringLiteral("table-sk"));
    }

    // The save dialog proposes its name with the focus on it: the folder typed
    // before the name puts the file there.
    void saveThroughTheDialog()
    {
        SCOPED_TRACE("the table saved through Qt's save dialog");
        xcb_window_t dialog = 0;
        ASSERT_NO_FATAL_FAILURE(openDialog(firstTable, "tu", dialog));
        x.keys({keyHome});
        ASSERT_NO_FATAL_FAILURE(typeAndEnter(dialog, output.path() + QLatin1Char('/')));
        ASSERT_TRUE(x.waitUntilGone(dialog, timeoutMs));
        const QString saved = output.filePath(QStringLiteral("OrvikTab.txt"));
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(saved); }, timeoutMs))
            << "OrvikTab.txt did not come into the folder typed";
        ExpectMonthBlocks(ReadAll(saved), {slovak.tag});
    }

    void printIntoAPdf()
    {
        SCOPED_TRACE("the table printed into a PDF through Qt's print dialog");
        xcb_window_t dialog = 0;
        ASSERT_NO_FATAL_FAILURE(openDialog(firstTable, "tt", dialog));
        // The letters of Qt's Slovak print dialog: "&Názov" is the printer,
        // "Výstupný &súbor" the output file. The last printer is Qt's own PDF
        // writer, whatever else CUPS offers.
        const QString pdf = output.filePath(QStringLiteral("tabulka.pdf"));
        x.keys({keyAlt, 'n'});
        x.keys({keyEnd});
        x.keys({keyAlt, 's'});
        x.keys({keyControl, 'a'});
        ASSERT_NO_FATAL_FAILURE(typeAndEnter(dialog, pdf));
        const xcb_window_t pages =
            x.waitForActive([&](xcb_window_t w) { return x.isTransient(w) && x.title(w) == QLatin1String("Orvik 4.0"); },
                            timeoutMs);
        ASSERT_NE(pages, 0u) << "the page count did not come" << focus();
        x.keys({keyReturn});
        ASSERT_TRUE(x.waitUntilGone(pages, timeoutMs));

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(timeoutMs)) << "pdftotext (poppler-utils) did not run";
        ASSERT_EQ(pdftotext.exitCode(), 0) << "the PDF did not come: " << pdf.toStdString();
        // In the order drawn, blanks run together as a PDF's text comes out.
        QSet<QString> printed;
        for (const QString &line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n'))
            printed.insert(line.simplified());
        QStringDecoder windows1250("windows-1250");
        const QString saved = windows1250(ReadAll(output.filePath(QStringLiteral("OrvikTab.txt"))));
        const QStringList table = saved.split(QStringLiteral("\r\n"));
        ASSERT_GT(table.size(), 2);
        // The table ends with a line end and the month with an empty line.
        for (const QString &line : {table.first(), table[table.size() - 3]})
            EXPECT_TRUE(printed.contains(line.simplified())) << "not printed: " << line.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("- 1 -"))) << "no footer on page 1";
        EXPECT_FALSE(printed.contains(QStringLiteral("- 2 -"))) << "a month takes one page";
    }

    // In each language a month more: the saved table takes no more of them,
    // and one new window takes the months; both follow the switch.
    void switchLanguages()
    {
        for (const LanguageStep &step : languageSteps) {
            SCOPED_TRACE(testing::Message() << "switched to " << step.code);
            ASSERT_TRUE(x.activate(mainWindow, timeoutMs));
            ASSERT_NO_FATAL_FAILURE(menu(mainWindow, step.toLanguage));
            ASSERT_TRUE(x.settle(mainWindow, timeoutMs));
            EXPECT_EQ(x.title(mainWindow), mainTitle);
            keep(mainWindow, QStringLiteral("main-") + QLatin1String(step.code));
            ASSERT_NO_FATAL_FAILURE(menu(mainWindow, step.monthCommand));
            const QString title = QString::fromUtf8(step.tableTitle);
            const xcb_window_t table =
                x.waitForWindow([&](xcb_window_t w) { return w != firstTable && x.title(w) == title; }, timeoutMs);
            ASSERT_NE(table, 0u) << "no table window titled " << step.tableTitle << focus();
            if (!secondTable)
                secondTable = table;
            EXPECT_EQ(table, secondTable) << "the unsaved table was not reused";
            EXPECT_EQ(x.title(firstTable), title) << "the saved table kept the language it had";
            // The saved table stays where it opened, and the new one is not
            // laid over it: the screen has no room below it, so up from it.
            const QRect first = x.frameGeometry(firstTable);
            const QRect second = x.frameGeometry(secondTable);
            EXPECT_TRUE(second.left() > first.left() && second.top() < first.top())
                << "the second table at " << second.x() << ", " << second.y() << ", the first at " << first.x() << ", "
                << first.y();
            EXPECT_TRUE(x.screen().contains(second));
        }
    }

    void closeOnceSaved()
    {
        SCOPED_TRACE("closing with Alt+F4");
        ASSERT_TRUE(x.activate(mainWindow, timeoutMs));
        x.keys({keyAlt, keyF4});
        const xcb_window_t warning = x.waitForActiveTitle(QStringLiteral(" Upozornenie"), timeoutMs);
        ASSERT_NE(warning, 0u) << "the unsaved table did not hold the window open" << focus();
        x.keys({keyReturn});
        ASSERT_TRUE(x.waitUntilGone(warning, timeoutMs));
        EXPECT_EQ(orvik.state(), QProcess::Running);

        // The table was made in English and speaks Slovak since the last
        // switch: "&Tabuľka", "&Uložiť".
        xcb_window_t dialog = 0;
        ASSERT_NO_FATAL_FAILURE(openDialog(secondTable, "tu", dialog));
        const QString saved = output.filePath(QStringLiteral("months.txt"));
        x.keys({keyControl, 'a'});
        ASSERT_NO_FATAL_FAILURE(typeAndEnter(dialog, saved));
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(saved); }, timeoutMs)) << "months.txt did not come";
        std::vector<const char *> tags;
        for (const LanguageStep &step : languageSteps)
            tags.push_back(step.tag);
        ExpectMonthBlocks(ReadAll(saved), tags);

        ASSERT_NO_FATAL_FAILURE(closeWithAltF4());
        const QString ini = QString::fromUtf8(ReadAll(program.filePath(QStringLiteral("orvik.ini"))));
        EXPECT_TRUE(ini.contains(QLatin1String("jazyk=0"))) << ini.toStdString();
        EXPECT_TRUE(ini.contains(QLatin1String("formatcasu=1"))) << ini.toStdString();
    }

    // The band of the main window where the grid stands, below the search
    // box: the list of places found drops over it.
    QImage gridBand()
    {
        const QImage shot = x.screenshot(mainWindow, timeoutMs);
        return shot.copy(0, shot.height() / 5, shot.width(), shot.height() / 4);
    }

    // Ctrl+F, the name typed, and the place of the world that the list then
    // shows first taken into own data; the world's places are read on the
    // first use of the box, so the list may come only after the typing.
    void takePlace(const PlaceStep &step)
    {
        ASSERT_TRUE(x.activate(mainWindow, timeoutMs));
        x.keys({keyControl, 'f'});
        ASSERT_TRUE(x.settle(mainWindow, timeoutMs));
        const QImage before = gridBand();
        ASSERT_TRUE(x.type(QLatin1String(step.query)));
        ASSERT_TRUE(WaitFor([&] { return gridBand() != before; }, timeoutMs)) << "no list of places came";
        x.keys({keyReturn});
        ASSERT_TRUE(x.settle(mainWindow, timeoutMs));
    }

    void addAndChart(const PlaceStep &step)
    {
        SCOPED_TRACE(testing::Message() << "a place of the world in " << step.code);
        if (step.toLanguage) {
            ASSERT_TRUE(x.activate(mainWindow, timeoutMs));
            ASSERT_NO_FATAL_FAILURE(menu(mainWindow, step.toLanguage));
        }
        ASSERT_NO_FATAL_FAILURE(takePlace(step));
        keep(mainWindow, QStringLiteral("clock-") + QLatin1String(step.code));
        ASSERT_NO_FATAL_FAILURE(menu(mainWindow, step.addCommand));
        const QString record = QString::fromUtf8(step.record);
        const QString localities = program.filePath(QLatin1String(LocalityFileName));
        EXPECT_TRUE(WaitFor(
            [&] {
                const LoadResult file = ReadLocalityFile(localities);
                return std::any_of(file.records.begin(), file.records.end(),
                                   [&](const TLocality &locality) { return locality[lfMesto] == record; });
            },
            timeoutMs))
            << step.record << " was not added" << focus();

        ASSERT_NO_FATAL_FAILURE(menu(mainWindow, step.chartCommand));
        const xcb_window_t chart = x.waitForActiveTitle(QString::fromUtf8(step.chartTitle), timeoutMs);
        ASSERT_NE(chart, 0u) << "the Sun chart did not come" << focus();
        keep(chart, QStringLiteral("chart-") + QLatin1String(step.code));
        x.keys({keyEscape});
        ASSERT_TRUE(x.waitUntilGone(chart, timeoutMs)) << "Esc did not close the Sun chart";
    }

    XServer x;
    ProgramCopy program;
    QTemporaryDir output;
    QProcess orvik;
    xcb_window_t mainWindow = 0;
    xcb_window_t firstTable = 0;
    xcb_window_t secondTable = 0;
};

TEST_F(AcceptanceTest, AUserGoesThroughTheProgramByTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startWithoutFiles());
    ASSERT_NO_FATAL_FAILURE(monthIntoTheTable());
    ASSERT_NO_FATAL_FAILURE(saveThroughTheDialog());
    ASSERT_NO_FATAL_FAILURE(printIntoAPdf());
    ASSERT_NO_FATAL_FAILURE(switchLanguages());
    ASSERT_NO_FATAL_FAILURE(closeOnceSaved());
}

// On the place's clock (kept in the settings file as 4), in each language.
TEST_F(AcceptanceTest, AUserFindsPlacesOfTheWorldAddsThemAndChartsTheirSun)
{
    QFile settings(program.filePath(QStringLiteral("orvik.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Nastavenie]\nformatcasu=4\n");
    settings.close();
    ASSERT_NO_FATAL_FAILURE(startWithoutFiles());
    for (const PlaceStep &step : placeSteps)
        ASSERT_NO_FATAL_FAILURE(addAndChart(step));
    ASSERT_NO_FATAL_FAILURE(closeWithAltF4());
}

TEST_F(AcceptanceTest, TheMapsOpenFromTheMenuAndCloseWithAltF4)
{
    ASSERT_NO_FATAL_FAILURE(startWithoutFiles());
    for (const MapStep &map : mapSteps) {
        SCOPED_TRACE(map.title);
        ASSERT_TRUE(x.activate(mainWindow, timeoutMs));
        ASSERT_NO_FATAL_FAILURE(menu(mainWindow, map.command));
        const xcb_window_t window = x.waitForActiveTitle(QString::fromUtf8(map.title), timeoutMs);
        ASSERT_NE(window, 0u) << "the map did not come" << focus();
        keep(window, QLatin1String(map.screenshot));
        x.keys({keyAlt, keyF4});
        ASSERT_TRUE(x.waitUntilGone(window, timeoutMs));
        EXPECT_EQ(orvik.state(), QProcess::Running) << "Alt+F4 on the map ended the program";
    }
    closeWithAltF4();
}

} // namespace
