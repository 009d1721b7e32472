// The locality database in the main window: start-up, entry modes, adding and deleting.

#include "OrvikFixture.h"
#include "support/ExpectBox.h"

#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

using Icon = IDialogs::Icon;

// Runs the main window on a real lokality.xml in the test's temporary folder and checks the grid,
// the detail fields, the status panel and the file after start-up, adding, deleting and failures.
// A file has to be prepared before open(), which loads it; without one the window warns and writes
// nine default records. Answers are queued in dialogs.answers before the command that asks, and
// the boxes shown collect in dialogs.messages, which tests clear when start-up has left one there.
// The file is read back with the program's own loader or compared byte by byte.
QStringList names(const QVector<TLocality> &records)
{
    QStringList result;
    for (const TLocality &record : records)
        result << record[0];
    return result;
}

// The nine default places as the grid sorts them. DefaultLocalities() has another order, beginning
// with SK - Sliač, and the file keeps that one until a change. Record number n stands at index n -
// 1 here.
const QStringList sortedDefaults = {
    QStringLiteral("SK - Bratislava"), QStringLiteral("SK - Košice"),  QStringLiteral("SK - Michalovce"),
    QStringLiteral("SK - Piešťany"),   QStringLiteral("SK - Poprad"),  QStringLiteral("SK - Prešov"),
    QStringLiteral("SK - Rožňava"),    QStringLiteral("SK - Sliač"),   QStringLiteral("SK - Žilina")};

class LocalityWindowTest : public OrvikFixture {
protected:
    // Loads the file anew on each call, so the result is what is on disk now, not what the window
    // holds.
    QVector<TLocality> fileRecords() const
    {
        return LoadLocalityFile(path(QLatin1String(LocalityFileName))).records;
    }

    // Keeps the order of the records it is given. A test passes a shorter or altered list to get a
    // small or a damaged database.
    void writeDefaultsFile(QVector<TLocality> records = DefaultLocalities()) const
    {
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, records, path(QLatin1String(LocalityFileName)));
    }

    // For tests that look at the focus or send keys: a window that is not active has no focus
    // widget.
    void showActive()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    // Takes the eleven values in the order of a record: name, hours, minutes, latitude as degrees,
    // minutes, seconds and N or S, then longitude likewise with E or W. It sets the texts without
    // moving the focus, so no field is left and out-of-range values such as 181 stay as typed.
    // Call it in own-data mode.
    void typePlace(const QStringList &fields)
    {
        child<QLineEdit>("Edit1")->setText(fields[0]);
        const char *spins[] = {"seHod", "seMin", "seSirkaST", "seSirkaMin", "seSirkaSek"};
        // fields[0] is the name, so the five spin edits take fields[1] to fields[5].
        for (int i = 0; i < 5; ++i)
            spin(spins[i])->setText(fields[i + 1]);
        // The comparison serves as the index: S gives 1, anything else 0.
        child<QComboBox>("PolohaS")->setCurrentIndex(fields[6] == QLatin1String("S"));
        const char *longitude[] = {"seDlzkaST", "seDlzkaMin", "seDlzkaSek"};
        for (int i = 0; i < 3; ++i)
            spin(longitude[i])->setText(fields[i + 7]);
        // In this list E is entry 1, so the comparison is with the second letter of the pair here
        // too, but that is the eastern one.
        child<QComboBox>("PolohaD")->setCurrentIndex(fields[10] == QLatin1String("E"));
    }
};

// A missing file is no damage: the program warns, goes on with its defaults and writes them out at
// once.
TEST_F(LocalityWindowTest, StartWithoutFileBuildsTheDefaultDatabase)
{
    open();
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Chýba súbor"),
              QStringLiteral("Súbor »lokality.xml« neexistuje v hlavnom adresári.\n\r\n\r"
                             "Program bude spustený s preddefinovanou databázou."));
    EXPECT_EQ(gridNames(), sortedDefaults);
    // CurrentRecord() counts from 1, so row 0 is record 1.
    EXPECT_EQ((grid()->CurrentRecord() - 1), 0);
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: 1/9"));
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("SK - Bratislava"));
    EXPECT_EQ(gridTitle(0), QStringLiteral("Lokalita"));
    // Start-up writes the file in the order of the default table although the grid is sorted; the
    // next line pins its first record.
    EXPECT_EQ(names(fileRecords()), names(DefaultLocalities()));
    EXPECT_EQ(fileRecords().first()[0], QStringLiteral("SK - Sliač"));
    EXPECT_FALSE(window->DatabaseDamaged());
}

TEST_F(LocalityWindowTest, ModesSetTheControlStates)
{
    open();
    // The command of the mode in force is checked, as its sunken button was.
    struct State {
        const char *name;
        bool enabledInDatabase;
        bool checkedInDatabase;
        bool checkedInOwnData;
    };
    // Each command is enabled in exactly one of the two modes, so one flag describes both.
    const State buttons[] = {{"btnVlastne", true, false, true},
                             {"btnDatabaza", false, true, false},
                             {"btnPridat", false, false, false},
                             {"btnZmazat", true, false, false}};
    const std::pair<const char *, bool> items[] = {
        {"mnuVlastne", true}, {"mnuDatabaza", false}, {"mnuPridat", false}, {"mnuZmazat", true}};
    // The window starts in database mode, where mnuDatabaza is disabled and triggering it does
    // nothing, so the first round checks the state after start-up. Own-data mode comes second
    // because the checks after the loop need it.
    for (bool database : {true, false}) {
        trigger(database ? "mnuDatabaza" : "mnuVlastne");
        EXPECT_EQ(child<QGroupBox>("grpLokality")->isEnabled(), !database);
        EXPECT_EQ(grid()->isEnabled(), database);
        for (const State &b : buttons) {
            // Comparing two flags gives the expected state: btnPridat has false, so in own-data
            // mode false == false expects it enabled, and in database mode false == true expects
            // it disabled.
            EXPECT_EQ(child<QToolButton>(b.name)->isEnabled(), b.enabledInDatabase == database) << b.name;
            EXPECT_EQ(child<QToolButton>(b.name)->isChecked(), database ? b.checkedInDatabase : b.checkedInOwnData)
                << b.name;
        }
        for (const auto &[item, enabled] : items)
            EXPECT_EQ(child<QAction>(item)->isEnabled(), enabled == database) << item;
    }
    // Own-data mode starts from a cleared place.
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QString());
    EXPECT_EQ(spin("seSirkaST")->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QComboBox>("PolohaD")->currentText(), QStringLiteral("E"));
    EXPECT_EQ(panel(0), QStringLiteral(" Vkladáte vlastné údaje"));
    EXPECT_EQ(window->SunTime().Latitude().GetValue(), 0.0L);
}

TEST_F(LocalityWindowTest, AddingSortsTheRecordInAndWritesTheFile)
{
    open();
    trigger("mnuVlastne");
    typePlace({QStringLiteral("Zvolen"), "1", "0", "48", "34", "0", "N", "19", "8", "0", "E"});
    trigger("mnuPridat");
    // Zvolen comes after every name that begins with SK, so it is simply appended to the expected
    // list.
    EXPECT_EQ(gridNames(), sortedDefaults + QStringList{QStringLiteral("Zvolen")});
    // After adding, the fields show the first record again, not the place just typed.
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("SK - Bratislava"));
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: 1/10"));
    // Adding rewrites the file in the order of the grid, whereas start-up had left it in table
    // order.
    EXPECT_EQ(names(fileRecords()), gridNames());
    EXPECT_TRUE(child<QGroupBox>("grpLokality")->isEnabled()); // still own-data mode

    trigger("mnuDatabaza");
    EXPECT_EQ((grid()->CurrentRecord() - 1), 0);
}

// fields is a whole place for typePlace with one thing wrong; focused names the control that must
// have the focus after the refusal.
struct RefusedAdd {
    const char *label;
    QStringList fields;
    const char *focused;
};

void PrintTo(const RefusedAdd &c, std::ostream *os) { *os << c.label; }

class RefusedAddTest : public LocalityWindowTest, public ::testing::WithParamInterface<RefusedAdd> {};

// The window has to be active, because the test checks which field the refusal puts the focus on.
TEST_P(RefusedAddTest, ShowsTheInputErrorBoxAndChangesNothing)
{
    const RefusedAdd &c = GetParam();
    open();
    showActive();
    trigger("mnuVlastne");
    typePlace(c.fields);
    // Bytes, not records, so that even a rewrite with the same places in another order would show.
    const QByteArray fileBefore = readFile(QLatin1String(LocalityFileName));
    // Drops the box about the missing file from start-up; ExpectBox is to see the refusal only.
    dialogs.messages.clear();
    trigger("mnuPridat");
    ExpectBox(dialogs, Icon::Error, QStringLiteral(" Chyba vstupných údajov"),
              QStringLiteral("Prosím, vyplňte všetky vstupné údaje,\r\n\r\nčíselné údaje v povolenom rozsahu!"));
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(c.focused));
    EXPECT_EQ(shownRows(), 9);
    EXPECT_EQ(readFile(QLatin1String(LocalityFileName)), fileBefore);
}

// Values just past a limit: 13 hours where 12 is the most, 46 minutes after 45, longitude 181
// after 180. In the last two cases the degrees sit exactly on the limit and a smaller part exceeds
// it: 90° 30′ is 90.5°. The focus then goes to that smaller part, not to the degrees.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedAddTest,
    ::testing::Values(RefusedAdd{"empty name", {"", "1", "0", "48", "0", "0", "N", "19", "0", "0", "E"}, "Edit1"},
                      RefusedAdd{"blank name", {"   ", "1", "0", "48", "0", "0", "N", "19", "0", "0", "E"}, "Edit1"},
                      RefusedAdd{"hours 13", {"X", "13", "0", "48", "0", "0", "N", "19", "0", "0", "E"}, "seHod"},
                      RefusedAdd{"minutes 46", {"X", "1", "46", "48", "0", "0", "N", "19", "0", "0", "E"}, "seMin"},
                      RefusedAdd{"empty seconds", {"X", "1", "0", "48", "0", "", "N", "19", "0", "0", "E"},
                                 "seSirkaSek"},
                      RefusedAdd{"longitude 181", {"X", "1", "0", "48", "0", "0", "N", "181", "0", "0", "E"},
                                 "seDlzkaST"},
                      // Typed with no field left: each part in range, the angle past the limit.
                      RefusedAdd{"latitude 90°30′", {"X", "1", "0", "90", "30", "0", "N", "19", "0", "0", "E"},
                                 "seSirkaMin"},
                      RefusedAdd{"longitude 180°0′1″", {"X", "1", "0", "48", "0", "0", "N", "180", "0", "1", "W"},
                                 "seDlzkaSek"}));

// The mouse click must not take the focus from the field. If it did, leaving would turn 95 into 90
// and the place, valid in everything else, would be added instead of refused.
TEST_F(LocalityWindowTest, AddFromTheToolButtonWhileNinetyFiveIsStillTyped)
{
    open();
    showActive();
    trigger("mnuVlastne");
    typePlace({QStringLiteral("X"), "1", "0", "0", "0", "0", "N", "19", "0", "0", "E"});
    TSpinEdit *degrees = spin("seSirkaST");
    degrees->setFocus();
    degrees->setText(QString());
    QTest::keyClicks(degrees, QStringLiteral("95"));
    dialogs.messages.clear();
    QTest::mouseClick(child<QToolButton>("btnPridat"), Qt::LeftButton);
    // Must hold before messages[0] is read.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral(" Chyba vstupných údajov"));
    EXPECT_EQ(QApplication::focusWidget(), degrees);
    // Still 95: the refusal leaves the typed value for the user to correct.
    EXPECT_EQ(degrees->text(), QStringLiteral("95"));
    EXPECT_EQ(shownRows(), 9);
}

// Latitude 95 becomes 90 as the field is left; minutes 30 typed then become
// 0 as theirs is left, and the place added lies at the pole.
TEST_F(LocalityWindowTest, APlaceTypedPastThePoleIsAddedAtThePole)
{
    open();
    showActive();
    trigger("mnuVlastne");
    typePlace({QStringLiteral("Pól"), "1", "0", "0", "0", "0", "N", "19", "0", "0", "E"});
    // The degrees have to come first. Minutes of 30 are within their own range and are cut to 0
    // only because the latitude already stands at 90.
    for (const auto &[field, typed] : {std::pair{"seSirkaST", "95"}, std::pair{"seSirkaMin", "30"}}) {
        spin(field)->setFocus();
        spin(field)->setText(QString());
        QTest::keyClicks(spin(field), QLatin1String(typed));
        child<QLineEdit>("Edit1")->setFocus(); // leaves the field
    }
    EXPECT_EQ(spin("seSirkaST")->text(), QStringLiteral("90"));
    EXPECT_EQ(spin("seSirkaMin")->text(), QStringLiteral("0"));
    dialogs.messages.clear();
    trigger("mnuPridat");
    // No box means that the place was accepted: 90° 0′ 0″ lies on the limit, not past it.
    EXPECT_TRUE(dialogs.messages.empty());
    const QVector<TLocality> records = fileRecords();
    // Looked up by name, so the test does not depend on where the sorting puts the record.
    const auto pole = std::find_if(records.begin(), records.end(),
                                   [](const TLocality &record) { return record[lfMesto] == QStringLiteral("Pól"); });
    // Guards the dereference in the next line.
    ASSERT_NE(pole, records.end());
    EXPECT_EQ(QStringList({(*pole)[lfZS1], (*pole)[lfZS2], (*pole)[lfZS3]}), QStringList({"90", "0", "0"}));
}

// With every record deleted there is no place: no result lines are written
// for a nameless one at 0° 0°.
TEST_F(LocalityWindowTest, WithoutAPlaceNoResultsAreWritten)
{
    // A database of one record, so that a single deletion empties it.
    writeDefaultsFile({DefaultLocalities().first()});
    open();
    // Checked while there is still a place, to show that the deletion is what disables the
    // command.
    EXPECT_TRUE(child<QAction>("mnuTabulka")->isEnabled());
    dialogs.answers.push_back(IDialogs::Answer::Yes);
    trigger("mnuZmazat");
    for (const char *command : {"mnuTabulka", "mnuTabulkaMes"}) {
        EXPECT_FALSE(child<QAction>(command)->isEnabled()) << command;
        // Triggering a disabled action does nothing in Qt; the checks after the loop confirm that
        // no table came of it.
        trigger(command);
    }
    EXPECT_FALSE(window->TableNotSaved());
    EXPECT_TRUE(window->findChildren<QMainWindow *>().isEmpty()) << "a table window opened";

    // A typed place is one.
    trigger("mnuVlastne");
    // Entering own-data mode is enough: it fills the fields with a cleared place, and nothing more
    // is typed here.
    EXPECT_TRUE(child<QAction>("mnuTabulkaMes")->isEnabled());
    trigger("mnuTabulkaMes");
    EXPECT_TRUE(window->TableNotSaved());
}

// Both row numbers count from 1, as in the status panel; the test subtracts 1 where it needs an
// index.
struct DeleteCase {
    int row;
    IDialogs::Answer answer;
    int selectedAfter;
    const char *panelAfter;
};

void PrintTo(const DeleteCase &c, std::ostream *os) { *os << "row " << c.row << " answer " << int(c.answer); }

class DeleteTest : public LocalityWindowTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, RemovesTheRecordAfterTheQuestionAndRewritesTheFile)
{
    const DeleteCase &c = GetParam();
    // A file in table order: the grid shows it sorted, the file keeps its order until a change.
    writeDefaultsFile();
    open();
    pickRow(c.row - 1);
    const QStringList before = gridNames();
    // The answer must be waiting before the command runs, since the question is asked while
    // trigger() is still at work.
    dialogs.answers.push_back(c.answer);
    trigger("mnuZmazat");

    // A fatal failure inside ExpectBox ends only that function. The wrapper ends the test as well,
    // so messages[0] below is not read from an empty list.
    ASSERT_NO_FATAL_FAILURE(
        ExpectBox(dialogs, Icon::Question, QStringLiteral(" Mazanie záznamu"), QStringLiteral("Vymazať tento záznam?")));
    EXPECT_EQ(dialogs.messages[0].buttons, IDialogs::Buttons::YesNo);
    // No is the default button, so a hasty Enter deletes nothing.
    EXPECT_EQ(dialogs.messages[0].defaultButton, IDialogs::Answer::No);

    // Built from the grid as it was before: with Yes the chosen row is missing, with No the list
    // is unchanged.
    QStringList expected = before;
    if (c.answer == IDialogs::Answer::Yes)
        expected.removeAt(c.row - 1);
    EXPECT_EQ(gridNames(), expected);
    EXPECT_EQ((grid()->CurrentRecord() - 1), c.selectedAfter - 1);
    EXPECT_EQ(panel(0), QString::fromUtf8(c.panelAfter));
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), expected[c.selectedAfter - 1]);
    // Rewritten in the grid's order whatever the answer.
    EXPECT_EQ(names(fileRecords()), expected);
}

// Deleting record 3 moves the next one up into its place, so the selection stays at 3, now of 8.
// Deleting the last, 9, leaves nothing to move up, and the selection falls back to 8. The answer
// No keeps 3 of 9.
INSTANTIATE_TEST_SUITE_P(Rows, DeleteTest,
                         ::testing::Values(DeleteCase{3, IDialogs::Answer::Yes, 3, " Záznam číslo: 3/8"},
                                           DeleteCase{9, IDialogs::Answer::Yes, 8, " Záznam číslo: 8/8"},
                                           DeleteCase{3, IDialogs::Answer::No, 3, " Záznam číslo: 3/9"}));

// Goes through the empty state and out of it again: no row, no results, nothing to delete, then
// one added place that brings all of it back.
TEST_F(LocalityWindowTest, DeletingTheOnlyRecordLeavesAnEmptyDatabaseThatCanGrowAgain)
{
    writeDefaultsFile({DefaultLocalities().first()});
    open();
    dialogs.answers.push_back(IDialogs::Answer::Yes);
    trigger("mnuZmazat");
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: 0/0"));
    EXPECT_FALSE(child<QAction>("mnuZmazat")->isEnabled());
    EXPECT_FALSE(child<QToolButton>("btnZmazat")->isEnabled());
    // With no record there is no place to calculate for, so the result labels are blank instead of
    // keeping the last values.
    EXPECT_EQ(text("Sunrise"), QString());
    EXPECT_EQ(text("Noon"), QString());
    const QByteArray file = readFile(QLatin1String(LocalityFileName));
    // An empty root element may be written in either form; both mean a file without records, as
    // loading it in the next line confirms.
    EXPECT_TRUE(file.contains("<SuborDat/>") || file.contains("<SuborDat></SuborDat>")) << file.toStdString();
    EXPECT_TRUE(fileRecords().isEmpty());

    trigger("mnuVlastne");
    typePlace({QStringLiteral("Zvolen"), "1", "0", "48", "34", "0", "N", "19", "8", "0", "E"});
    trigger("mnuPridat");
    EXPECT_EQ(gridNames(), QStringList{QStringLiteral("Zvolen")});
    // Leaving own-data mode selects the only record, which enables deleting again and fills the
    // results.
    trigger("mnuDatabaza");
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: 1/1"));
    EXPECT_TRUE(child<QAction>("mnuZmazat")->isEnabled());
    EXPECT_FALSE(text("Sunrise").isEmpty());
}

// An empty database is shown by empty fields and by lists with no entry chosen (index -1). That
// differs from the cleared place of own-data mode, which shows 0 and E.
TEST_F(LocalityWindowTest, DeletingTheOnlyRecordClearsTheDetails)
{
    writeDefaultsFile({DefaultLocalities().first()});
    open();
    dialogs.answers.push_back(IDialogs::Answer::Yes);
    trigger("mnuZmazat");
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QString());
    for (const char *name : {"seHod", "seMin", "seSirkaST", "seSirkaMin", "seSirkaSek", "seDlzkaST", "seDlzkaMin",
                             "seDlzkaSek"})
        EXPECT_EQ(spin(name)->text(), QString()) << name;
    EXPECT_EQ(child<QComboBox>("PolohaS")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>("PolohaD")->currentIndex(), -1);
}

// Rows count from 1, as CurrentRecord() does.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int startRow;
    int rowAfter;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << QKeySequence(c.key | c.modifiers).toString().toStdString() << " from row " << c.startRow;
}

class GridKeyTest : public LocalityWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// One key press must move the selection, the panel, the name field and the results together.
TEST_P(GridKeyTest, MovesToTheRecordAndTheResultsFollow)
{
    const KeyCase &c = GetParam();
    writeDefaultsFile();
    open();
    showActive();
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(c.startRow - 1, 0));
    // Kept to prove that the results were calculated again; each case moves to another place, with
    // another sunrise.
    const QString sunriseBefore = text("Sunrise");
    QTest::keyClick(grid(), c.key, c.modifiers);
    EXPECT_EQ(grid()->CurrentRecord(), c.rowAfter);
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: %1/9").arg(c.rowAfter));
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), sortedDefaults[c.rowAfter - 1]);
    EXPECT_NE(text("Sunrise"), sunriseBefore);
}

// In Qt's own table view plain Home and End stay within the row and need Ctrl to reach the first
// or last one. Here they go to the first and last record with or without Ctrl, also from the
// middle, as from row 4.
INSTANTIATE_TEST_SUITE_P(Keys, GridKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_End, Qt::NoModifier, 1, 9},
                                           KeyCase{Qt::Key_Home, Qt::NoModifier, 9, 1},
                                           KeyCase{Qt::Key_End, Qt::NoModifier, 4, 9},
                                           KeyCase{Qt::Key_Home, Qt::NoModifier, 4, 1},
                                           KeyCase{Qt::Key_End, Qt::ControlModifier, 1, 9},
                                           KeyCase{Qt::Key_Home, Qt::ControlModifier, 9, 1},
                                           KeyCase{Qt::Key_Down, Qt::NoModifier, 4, 5}));

// Item views in Qt normally use Tab to step to the next cell. Here it has to leave the grid, and
// the selected record must stay as it was.
TEST_F(LocalityWindowTest, TabLeavesTheGridForTheDatePicker)
{
    writeDefaultsFile();
    open();
    showActive();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Tab);
    EXPECT_TRUE(child<QWidget>("Kalendar")->hasFocus()) << "focus on "
                                                        << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(grid()->CurrentRecord(), 1);
}

// A valid file with no records is respected: no warning and no defaults, unlike a missing file.
TEST_F(LocalityWindowTest, EmptyFileOfRecordsStartsWithNothingSelected)
{
    writeFile(QLatin1String(LocalityFileName), "<?xml version=\"1.0\"?><SuborDat></SuborDat>");
    open();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(window->DatabaseDamaged());
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: 0/0"));
    EXPECT_EQ(text("Sunset"), QString());
}

TEST_F(LocalityWindowTest, DamagedFileIsMovedAsideAndTheBoxNamesTheBackup)
{
    QVector<TLocality> records = DefaultLocalities();
    // Field 1 is the hours, and 13 is out of range. One bad value in one record is enough to
    // condemn the whole file.
    records[4][1] = QStringLiteral("13");
    writeDefaultsFile(records);
    // Kept to show that the backup holds the same bytes, the bad value included.
    const QByteArray damaged = readFile(QLatin1String(LocalityFileName));
    open();
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Chyba v súbore"),
              QStringLiteral("Súbor »lokality.xml« je poškodený.\n\r\n\rProgram bude ukončený.\n\r\n\r"
                             "Po znovuspustení sa otvorí s preddefinovanou databázou.\n\r\n\r"
                             "Poškodený súbor je uschovaný ako »lokality.xml.damaged«."));
    EXPECT_TRUE(window->DatabaseDamaged());
    // Moved and not copied, so the next start finds no file and builds the default database.
    EXPECT_FALSE(QFile::exists(path(QLatin1String(LocalityFileName))));
    EXPECT_EQ(readFile(QStringLiteral("lokality.xml.damaged")), damaged);
}

// what only names the case in the test output; contents is written to the file as it stands.
struct DamagedCase {
    const char *what;
    QByteArray contents;
};

void PrintTo(const DamagedCase &c, std::ostream *os) { *os << c.what; }

class DamagedWindowTest : public LocalityWindowTest, public ::testing::WithParamInterface<DamagedCase> {};

// Until the program ends the window shows nothing of the file, nor of a
// place made of empty fields, and takes no command but Exit.
TEST_P(DamagedWindowTest, ShowsTheWindowEmptyAndDisabledUntilTheEnd)
{
    // Goes in before open(), since the damage is found while the window starts.
    writeFile(QLatin1String(LocalityFileName), GetParam().contents);
    open();
    ASSERT_TRUE(window->DatabaseDamaged());
    EXPECT_EQ(shownRows(), 0);
    // The column titles are still set, although there are no rows under them.
    EXPECT_EQ(gridTitle(0), QStringLiteral("Lokalita"));
    EXPECT_EQ(gridTitle(6), QStringLiteral("N/S"));
    EXPECT_EQ(panel(0), QString());
    for (const char *label : {"Sunrise", "Noon", "Sunset"})
        EXPECT_EQ(text(label), QString()) << label;
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QString());
    EXPECT_EQ(child<QComboBox>("PolohaS")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>("PolohaD")->currentIndex(), -1);
    EXPECT_FALSE(grid()->isEnabled());
    EXPECT_FALSE(child<QWidget>("Kalendar")->isEnabled());
    // Only the actions that belong to the window itself are looked at, not those of widgets inside
    // it. The comparison demands both things at once: mnuKoniec enabled and every other one
    // disabled.
    for (QAction *action : window->findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(action->isEnabled(), action->objectName() == QStringLiteral("mnuKoniec"))
            << action->objectName().toStdString();
}

// The first two cases fail as XML. The other two are well-formed but break the rules for a record:
// hours out of range, and N/S and E/W letters left out.
INSTANTIATE_TEST_SUITE_P(Files, DamagedWindowTest, ::testing::Values(
    DamagedCase{"not well-formed", "<SuborDat><Riadok>"},
    DamagedCase{"not XML", "this is no XML"},
    DamagedCase{"an hour of 13", "<SuborDat><Riadok><Mesto>X</Mesto><Hod>13</Hod><Min>0</Min><ZS1>48</ZS1>"
                                 "<ZS2>0</ZS2><ZS3>0</ZS3><ZS4>N</ZS4><ZD1>17</ZD1><ZD2>0</ZD2><ZD3>0</ZD3>"
                                 "<ZD4>E</ZD4></Riadok></SuborDat>"},
    DamagedCase{"southern and western letters missing", "<SuborDat><Riadok><Mesto>X</Mesto><Hod>1</Hod>"
                                                        "<Min>0</Min><ZS1>48</ZS1><ZS2>0</ZS2><ZS3>0</ZS3>"
                                                        "<ZD1>17</ZD1><ZD2>0</ZD2><ZD3>0</ZD3></Riadok></SuborDat>"}));

// A file over the limit is neither damaged nor replaced: the program works without a database and
// must not write over the file, not even when the user adds a place.
TEST_F(LocalityWindowTest, FileTooLargeIsRefusedAndNeverOverwritten)
{
    {
        // The block closes the file before the program opens it.
        QFile file(path(QLatin1String(LocalityFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<SuborDat>");
        // One byte over the limit, the smallest size that must be refused.
        ASSERT_TRUE(file.resize(MaxLocalityFileSize + 1)); // sparse
    }
    const QFileInfo before(path(QLatin1String(LocalityFileName)));
    open();
    const QString refused = QStringLiteral("Súbor »lokality.xml« je príliš veľký, program ho nenačíta ani nezmení.\n\r\n\r"
                                        "Program pracuje bez databázy lokalít; vlastné údaje môžete zadávať.\n\r\n\r"
                                        "Najväčší súbor, ktorý program načíta, má 64 MB.");
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Príliš veľký súbor"), refused);
    // Not treated as damage, so the window stays usable and the file is not moved aside.
    EXPECT_FALSE(window->DatabaseDamaged());
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(gridTitle(0), QStringLiteral("Lokalita"));
    EXPECT_FALSE(child<QAction>("mnuZmazat")->isEnabled());

    // Own data still work; adding them is refused with the same box.
    trigger("mnuVlastne");
    typePlace({QStringLiteral("Zvolen"), "1", "0", "48", "34", "0", "N", "19", "8", "0", "E"});
    EXPECT_FALSE(text("Sunrise").isEmpty());
    // Start-up has already shown the same box; without clearing, the check below could not tell
    // the second from the first.
    dialogs.messages.clear();
    trigger("mnuPridat");
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Príliš veľký súbor"), refused);
    EXPECT_EQ(shownRows(), 0);

    const QFileInfo after(path(QLatin1String(LocalityFileName)));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    // The original is the only file of that name: no backup and no leftover of a write beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("lokality*")}, QDir::Files),
              QStringList{QLatin1String(LocalityFileName)});
}

TEST_F(LocalityWindowTest, FailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    writeDefaultsFile();
    open();
    // The folder disappears under the program: no write can succeed there,
    // not even as root, and the file it held stays as it was.
    const QString moved = folder.path() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(folder.path(), moved));
    // Puts the folder back even when an assertion ends the test early, so that the temporary
    // folder can be removed under its own path. It is declared before old, which is therefore
    // closed before the renaming.
    const auto restore = qScopeGuard([&] { QDir().rename(moved, folder.path()); });
    QFile old(moved + QStringLiteral("/lokality.xml"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();

    dialogs.answers.push_back(IDialogs::Answer::Yes);
    trigger("mnuZmazat");
    // The question comes first, then the error from the failed write.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Orvik 4.0"));
    EXPECT_EQ(shownRows(), 8); // the grid keeps the change
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old file must not be truncated or half written by the attempt.
    EXPECT_EQ(old.readAll(), before);
}

// jazyk is the value written to orvik.ini; the table below pairs 0 with Slovak, 1 with English and
// 2 with Hungarian words.
struct UnwrittenLocalitiesCase {
    const char *jazyk;
    const char *words; // %1: the file
};

void PrintTo(const UnwrittenLocalitiesCase &c, std::ostream *os) { *os << "jazyk=" << c.jazyk; }

class UnwrittenLocalitiesTest : public LocalityWindowTest,
                                public ::testing::WithParamInterface<UnwrittenLocalitiesCase> {};

// The box speaks the interface language; only the system's reason may follow in its own.
TEST_P(UnwrittenLocalitiesTest, TheErrorBoxNamesTheFileInTheLanguageOfTheInterface)
{
    // The language is read at start-up, so the settings file must exist before open().
    writeFile(QStringLiteral("orvik.ini"), QByteArray("[Nastavenie]\njazyk=") + GetParam().jazyk + "\n");
    writeDefaultsFile();
    open();
    const QString moved = folder.path() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(folder.path(), moved));
    const auto restore = qScopeGuard([&] { QDir().rename(moved, folder.path()); });

    // Even No leads to a write, because the file is rewritten whatever the answer; the failure
    // therefore appears without deleting anything.
    dialogs.answers.push_back(IDialogs::Answer::No);
    trigger("mnuZmazat");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // The path is the one the program knows, from before the folder was moved.
    const QString words = QString::fromUtf8(GetParam().words).arg(path(QLatin1String(LocalityFileName)));
    // Only the beginning is compared, since the reason after it comes from the system and varies.
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(words)) << dialogs.messages[1].text.toStdString();
    // Something has to follow the fixed words, which themselves end in a colon and a blank.
    EXPECT_GT(dialogs.messages[1].text.size(), words.size() + 1) << "no reason given";
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Orvik 4.0"));
}

INSTANTIATE_TEST_SUITE_P(Languages, UnwrittenLocalitiesTest,
                         ::testing::Values(UnwrittenLocalitiesCase{"0", "Súbor »%1« sa nedá zapísať: "},
                                           UnwrittenLocalitiesCase{"1", "Cannot write file \"%1\": "},
                                           UnwrittenLocalitiesCase{"2", "A(z) »%1« fájl nem írható: "}));

} // namespace
