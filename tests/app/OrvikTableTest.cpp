// The commands that write results into the table, as the main window runs them.

#include "OrvikFixture.h"
#include "support/ExpectBox.h"

#include "table/Tabulka.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

using Answer = IDialogs::Answer;
using Icon = IDialogs::Icon;

// Runs the commands that append sunrise, noon and sunset lines to a results table and checks the
// text, the table windows and the effect on closing the main window. Tests start with openShown(),
// trigger a command, then read the tables as direct children of the main window. An unsaved table
// collects further results and blocks closing; once it is saved or discarded the main window may
// close, and results after a save go to a new table. The scripted dialogs supply save paths and
// answers, which must be set before the call that asks for them.
class TableCommandsTest : public OrvikFixture {
protected:
    TfrmOrvik &openShown()
    {
        TfrmOrvik &frm = open();
        frm.show();
        // Messages from opening are dropped, so later checks see only the boxes the test itself
        // caused.
        dialogs.messages.clear();
        return frm;
    }

    QList<TfrmTabulka *> tables() const
    {
        return window->findChildren<TfrmTabulka *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Every written line ends in a line break, so the split yields one empty entry at the end: a
    // single result gives 2 entries. The table at the index must exist, since value() returns null
    // for a missing one.
    QStringList tableLines(int index = 0) const { return tables().value(index)->TableText().split(u'\n'); }
};

// Reads fixed positions of "hh:mm:ss" and ignores what follows: "07:16:37" gives 25200 + 960 + 37
// = 26197.
int Seconds(const QString &time)
{
    return time.mid(0, 2).toInt() * 3600 + time.mid(3, 2).toInt() * 60 + time.mid(6, 2).toInt();
}

// Reference: PyEphem 4.1.4 for Bratislava (48°9'0" N, 17°7'1" E), the Sun's
// centre 0.833° below the horizon, pressure 0, clock UTC + 1 h; tolerance 1 minute.
void ExpectBratislavaTimes(const QString &line, const char *sunrise, const char *noon, const char *sunset)
{
    // The place and date before the arrow contain commas too, so that part is cut off first and
    // the rest is split at a comma with three spaces.
    const QStringList fields = line.section(QStringLiteral("=>   "), 1).split(QStringLiteral(",   "));
    // A failure here leaves only this helper, before the fields are indexed; the calling test goes
    // on.
    ASSERT_EQ(fields.size(), 3) << line.toStdString();
    EXPECT_NEAR(Seconds(fields[0]), Seconds(QLatin1String(sunrise)), 60) << line.toStdString();
    EXPECT_NEAR(Seconds(fields[1]), Seconds(QLatin1String(noon)), 60) << line.toStdString();
    EXPECT_NEAR(Seconds(fields[2]), Seconds(QLatin1String(sunset)), 60) << line.toStdString();
}

TEST_F(TableCommandsTest, TheSingleResultOpensTheTableBelowTheWindowWithTheLine)
{
    TfrmOrvik &frm = openShown();
    trigger("mnuTabulka");

    ASSERT_EQ(tables().size(), 1);
    TfrmTabulka *table = tables()[0];
    EXPECT_TRUE(table->isVisible());
    // QRect's bottom() is the last row inside the frame, so one more is the first row below it: a
    // frame at top 30 and 400 high ends at 429, and the table starts at 430.
    EXPECT_EQ(table->frameGeometry().topLeft(), QPoint(frm.frameGeometry().left(), frm.frameGeometry().bottom() + 1));
    EXPECT_EQ(table->windowTitle(), QStringLiteral(" Tabuľka výsledkov"));
    EXPECT_TRUE(frm.TableNotSaved());
    EXPECT_TRUE(table->TableModified());
    EXPECT_EQ(table->StatusText(), QStringLiteral(" Tabuľka výsledkov nie je uložená"));

    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("SK - Bratislava, 04.feb.2008, [SEČ] =>   ")))
        << lines[0].toStdString();
    ExpectBratislavaTimes(lines[0], "07:16:37", "12:05:24", "16:54:47");
    EXPECT_EQ(lines[1], QString());
    EXPECT_TRUE(dialogs.messages.empty());
}

// The month command computes 29 days in turn and must then put the component back on the 15th, or
// the single line written next would be for the 29th.
TEST_F(TableCommandsTest, TheMonthThenTheDayLeavesTheComponentOnThePickedDate)
{
    openShown();
    window->SetKalendarDate(Dates::EncodeDate(2008, 2, 15));
    trigger("mnuTabulkaMes");
    EXPECT_EQ(window->SunTime().EventDate(), Dates::EncodeDate(2008, 2, 15));
    trigger("mnuTabulka");

    // 29 days of the leap February, the empty line, the single line, and the end of the text.
    const QStringList lines = tableLines();
    // 29 + 1 + 1 + 1 = 32 entries; index 28 holds the 29th and index 30 the single result.
    ASSERT_EQ(lines.size(), 32);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("SK - Bratislava, 01.feb.2008, [SEČ] =>   ")));
    EXPECT_TRUE(lines[28].startsWith(QStringLiteral("SK - Bratislava, 29.feb.2008, [SEČ] =>   ")));
    ExpectBratislavaTimes(lines[28], "06:34:13", "12:04:00", "17:34:34");
    EXPECT_EQ(lines[29], QString());
    EXPECT_TRUE(lines[30].startsWith(QStringLiteral("SK - Bratislava, 15.feb.2008, [SEČ] =>   ")));
    ExpectBratislavaTimes(lines[30], "06:59:35", "12:05:42", "17:12:31");
    EXPECT_EQ(lines[31], QString());
    EXPECT_EQ(tables().size(), 1);

    // A change of the time basis shows the picked day, not the month's last.
    trigger("mnuTabulkaMes");
    // Changing the basis refreshes the shown results, which would reveal a component left on the
    // month's last day.
    child<QRadioButton>("rbUTC")->setChecked(true);
    EXPECT_TRUE(text("Sunrise").endsWith(locale.toString(QDate(2008, 2, 15), QLocale::LongFormat)))
        << text("Sunrise").toStdString();
}

TEST_F(TableCommandsTest, TheToolButtonsWriteAsTheirMenuItems)
{
    openShown();
    child<QToolButton>("btnTabulka")->click();
    child<QToolButton>("btnTabulkaMes")->click();
    // Opens on 4 February 2008, so the month again has 29 lines, and the total of 32 matches the
    // menu commands run in the other order.
    EXPECT_EQ(tableLines().size(), 1 + 29 + 1 + 1);
}

// A language switch renames the window and its menu but leaves written lines alone: the first
// keeps [CET] from the Hungarian moment while the second gets [SELČ].
TEST_F(TableCommandsTest, LinesKeepTheLanguageAndBasisOfTheirMoment)
{
    openShown();
    trigger("mnuMadarsky");
    trigger("mnuTabulka");
    TfrmTabulka *table = tables().value(0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->windowTitle(), QStringLiteral(" Eredmények táblázata"));
    // Looked up under the table, this is its own menu and not the main window's command of the
    // same name.
    EXPECT_EQ(table->findChild<QMenu *>(QStringLiteral("mnuTabulka"))->title(), QStringLiteral("&Táblázat"));

    // The open table follows the switch at once, before anything is written.
    trigger("mnuSlovensky");
    EXPECT_EQ(table->windowTitle(), QStringLiteral(" Tabuľka výsledkov"));
    EXPECT_EQ(table->findChild<QMenu *>(QStringLiteral("mnuTabulka"))->title(), QStringLiteral("&Tabuľka"));
    EXPECT_EQ(table->StatusText(), QStringLiteral(" Tabuľka výsledkov nie je uložená"));
    child<QRadioButton>("rbSELC")->setChecked(true);
    trigger("mnuTabulka");
    EXPECT_EQ(tables().size(), 1);
    const QStringList lines = tableLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("SK - Bratislava, 04.feb.2008, [CET] =>   ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("SK - Bratislava, 04.feb.2008, [SELČ] =>   ")));
}

// An empty name still leaves its separator, so the date remains the second field of the line.
TEST_F(TableCommandsTest, OwnDataWithoutANameBeginsTheLineWithTheSeparator)
{
    openShown();
    trigger("mnuVlastne");
    trigger("mnuTabulka");
    EXPECT_TRUE(tableLines()[0].startsWith(QStringLiteral(", 04.feb.2008, [SEČ] =>   "))) << tableLines()[0].toStdString();
}

TEST_F(TableCommandsTest, TheMainWindowStaysOpenUntilTheTableIsSavedOrClosed)
{
    TfrmOrvik &frm = openShown();
    trigger("mnuTabulka");
    // close() returns false when the window refuses to close.
    EXPECT_FALSE(frm.close());
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Upozornenie"), QStringLiteral("Tabuľka výsledkov nie je uložená"));

    // The path has no extension; the file is read back below with .txt added by the save.
    dialogs.savePath = path(QStringLiteral("vysledky"));
    ASSERT_TRUE(tables()[0]->SaveTable());
    EXPECT_FALSE(frm.TableNotSaved());
    // "SK - Bratislava, " is 17 characters long.
    EXPECT_EQ(readFile(QStringLiteral("vysledky.txt")).left(17), "SK - Bratislava, ");
    EXPECT_TRUE(frm.close());
}

TEST_F(TableCommandsTest, TextTypedIntoASavedTableKeepsTheMainWindowOpen)
{
    TfrmOrvik &frm = openShown();
    trigger("mnuTabulka");
    dialogs.savePath = path(QStringLiteral("vysledky.txt"));
    ASSERT_TRUE(tables()[0]->SaveTable());
    // Typing by hand marks the saved table as modified again, just as a new result would.
    QTest::keyClicks(tables()[0]->findChild<QPlainTextEdit *>(), QStringLiteral("note"));
    dialogs.messages.clear();

    EXPECT_FALSE(frm.close());
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Upozornenie"), QStringLiteral("Tabuľka výsledkov nie je uložená"));
    ASSERT_TRUE(tables()[0]->SaveTable());
    EXPECT_TRUE(frm.close());
}

TEST_F(TableCommandsTest, ClosingTheTableLetsTheMainWindowClose)
{
    TfrmOrvik &frm = openShown();
    trigger("mnuTabulka");
    // The answer to the table's question about unsaved text has to be queued before close() asks
    // it.
    dialogs.answers = {Answer::Discard};
    ASSERT_TRUE(tables()[0]->close());
    EXPECT_FALSE(frm.TableNotSaved());
    EXPECT_TRUE(frm.close());
}

TEST_F(TableCommandsTest, ResultsAfterASaveOpenASecondTableBelowTheWindow)
{
    TfrmOrvik &frm = openShown();
    trigger("mnuTabulka");
    TfrmTabulka *first = tables()[0];
    dialogs.savePath = path(QStringLiteral("t.txt"));
    ASSERT_TRUE(first->SaveTable());

    // Moving the window first shows that the second table is placed by where the window is now,
    // not by where the first table was opened.
    frm.move(80, 30);
    window->SetKalendarDate(Dates::EncodeDate(2008, 2, 5));
    trigger("mnuTabulka");
    ASSERT_EQ(tables().size(), 2);
    TfrmTabulka *second = tables()[1];
    EXPECT_EQ(second->frameGeometry().topLeft(), QPoint(80, frm.frameGeometry().bottom() + 1));
    EXPECT_TRUE(first->isVisible());
    // One line break means the saved table still holds only its own line.
    EXPECT_EQ(first->TableText().count(u'\n'), 1);
    EXPECT_TRUE(second->TableText().startsWith(QStringLiteral("SK - Bratislava, 05.feb.2008")));
    EXPECT_TRUE(frm.TableNotSaved());
}

TEST_F(TableCommandsTest, TheEndOfTheProgramTakesTheTablesWithoutAQuestion)
{
    openShown();
    trigger("mnuTabulka");
    const QPointer<TfrmTabulka> table(tables()[0]);
    // Destroying the window, unlike close(), sends no close event to its child tables, so no
    // question is asked. The QPointer turns null once the table is destroyed with its parent.
    window.reset();
    EXPECT_TRUE(table.isNull());
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
