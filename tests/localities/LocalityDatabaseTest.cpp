/*
 * Checks how a locality database loads, sorts, changes, saves and reloads its records, using real
 * files in a temporary folder. Each test gets its own folder and a database bound to one path in
 * it; a helper usually puts a file there before Load() runs. Tables of cases drive the
 * parameterised tests, and the file is read back to show that a change stays in memory until
 * Save(). Expected orders are fixed lists in Slovak collation, matching the locale given to the
 * database. The later tests replace the file behind the database's back, where Save() must throw
 * and Reload() applies or drops the pending changes.
 */
#include "localities/LocalityDatabase.h"

#include "LocalityTestSupport.h"
#include "platform/Guard.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Keeps the order of the records, so comparing the result checks the sorting as well as the
// contents.
QStringList Names(const QVector<TLocality> &records)
{
    QStringList names;
    for (const TLocality &record : records)
        names << record[lfMesto];
    return names;
}

// The default localities as the Slovak collation orders them.
const QStringList sortedDefaults = {
    QStringLiteral("SK - Bratislava"), QStringLiteral("SK - Košice"), QStringLiteral("SK - Michalovce"),
    QStringLiteral("SK - Piešťany"),   QStringLiteral("SK - Poprad"), QStringLiteral("SK - Prešov"),
    QStringLiteral("SK - Rožňava"),    QStringLiteral("SK - Sliač"),  QStringLiteral("SK - Žilina")};

// The file helpers are public and const because the lambdas in the case tables call them from
// outside, through a const reference to the running test.
class LocalityDatabaseTest : public testing::Test {
public:
    QString FilePath() const { return m_dir.filePath(LocalityFileName); }

    // Copies the bytes unchanged, so the fixture's encoding and its errors reach the database as
    // they are.
    void Install(const char *fixture) const { WriteBytes(FilePath(), ReadBytes(FixturePath(fixture))); }

    void InstallDefaults() const
    {
        // Writes the defaults in their own order, which is not the sorted one, so a test that
        // loads this file still has sorting to do.
        TXmlDocument document = TXmlDocument::CreateEmpty();
        document.Save(FilePath(), DefaultLocalities());
    }

    // A file one byte larger than the largest one read, without the disk space.
    void InstallTooLarge() const
    {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<SuborDat>");
        ASSERT_TRUE(file.resize(MaxLocalityFileSize + 1));
    }

protected:
    // The defaults, loaded from a file and sorted as at start-up.
    void LoadSortedDefaults()
    {
        InstallDefaults();
        // A failed assertion here leaves just this helper; the test that called it goes on.
        ASSERT_EQ(m_database.Load(), LoadOutcome::Loaded);
        m_database.Sort();
    }

    // Must stand before the database, whose path is made from it. Members are destroyed in
    // reverse, so the folder outlives the database.
    QTemporaryDir m_dir;
    // The locale is fixed, so the expected order does not depend on the machine that runs the
    // tests.
    TLocalityDatabase m_database{m_dir.filePath(LocalityFileName), QLocale(QLocale::Slovak, QLocale::Slovakia)};
};

TEST_F(LocalityDatabaseTest, AMissingFileGivesTheDefaultsInTheirOrderAndOnlyASaveWritesThem)
{
    // A missing file is neither damaged nor refused: the defaults stand in for it, and loading
    // alone creates no file.
    EXPECT_EQ(m_database.Load(), LoadOutcome::Missing);
    EXPECT_EQ(m_database.Records(), DefaultLocalities());
    EXPECT_FALSE(m_database.Damaged());
    EXPECT_FALSE(m_database.Refused());
    EXPECT_FALSE(QFileInfo::exists(FilePath()));

    m_database.Save();
    // Nothing called Sort(), so the file gets the defaults in their own order.
    EXPECT_EQ(ReadRecords(FilePath()), DefaultLocalities());
}

// In this table a damaged file is moved aside, which frees its path, while a refused one stays
// where it is. No case is both damaged and refused.
struct LoadCase {
    const char *what;
    std::function<void(const LocalityDatabaseTest &)> install;
    LoadOutcome outcome;
    int records;
    bool damaged;
    bool refused;
    bool movedAside;
};

// GoogleTest prints the case with this when a test fails; without it the report would show the raw
// bytes of the struct.
std::ostream &operator<<(std::ostream &out, const LoadCase &c)
{
    return out << c.what;
}

class LoadOutcomeTest : public LocalityDatabaseTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOutcomeTest, TellsWhatTheFileWasAndKeepsWhatWasRead)
{
    const LoadCase &c = GetParam();
    // Hands over the test itself, so the lambda puts its file into this test's own folder.
    c.install(*this);
    EXPECT_EQ(m_database.Load(), c.outcome);
    EXPECT_EQ(m_database.Outcome(), c.outcome);
    EXPECT_EQ(m_database.Count(), c.records);
    EXPECT_EQ(m_database.Damaged(), c.damaged);
    EXPECT_EQ(m_database.Refused(), c.refused);
    EXPECT_EQ(m_database.Notice().outcome, c.outcome);
    // The notice gives a backup path exactly when the file was moved, and the next line checks the
    // same thing on disk.
    EXPECT_EQ(!m_database.Notice().backupPath.isEmpty(), c.movedAside);
    EXPECT_EQ(QFileInfo::exists(FilePath()), !c.movedAside);
    if (c.movedAside) {
        EXPECT_EQ(m_database.Notice().backupPath, FilePath() + QStringLiteral(".damaged"));
    }
}

// Both damaged files leave 0 records, not the part that could be read. For the folder, the check
// that something still exists at the path holds because a folder counts as existing too.
INSTANTIATE_TEST_SUITE_P(Files, LoadOutcomeTest, testing::Values(
    LoadCase{"valid", [](const LocalityDatabaseTest &t) { t.Install("windows_1250.xml"); },
             LoadOutcome::Loaded, 4, false, false, false},
    LoadCase{"an hour of 13", [](const LocalityDatabaseTest &t) { t.Install("hod_13.xml"); },
             LoadOutcome::Damaged, 0, true, false, true},
    LoadCase{"not XML", [](const LocalityDatabaseTest &t) { t.Install("not_xml.xml"); },
             LoadOutcome::Damaged, 0, true, false, true},
    LoadCase{"too large", [](const LocalityDatabaseTest &t) { t.InstallTooLarge(); },
             LoadOutcome::TooLarge, 0, false, true, false},
    LoadCase{"a folder in its place", [](const LocalityDatabaseTest &t) { ASSERT_TRUE(QDir().mkdir(t.FilePath())); },
             LoadOutcome::NotRegular, 0, false, true, false}));

TEST_F(LocalityDatabaseTest, ARefusedFileTakesNoPlaceAndIsNeverWritten)
{
    InstallTooLarge();
    const QFileInfo before(FilePath());
    ASSERT_EQ(m_database.Load(), LoadOutcome::TooLarge);

    const TAddResult added = m_database.Add(Bratislava());
    // The add is turned down because of the file, although the place itself is a good one, so no
    // record appears that could never be saved.
    EXPECT_EQ(added.kind, TAddResult::Kind::FileRefused);
    EXPECT_EQ(m_database.Count(), 0);
    // Has to return without an error and without touching the file.
    m_database.Save();

    const QFileInfo after(FilePath());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    // The refused file is still the sole one in the folder: no backup and no temporary file beside
    // it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{LocalityFileName});
}

struct AddCase {
    const char *what;
    TLocality place;
    int at; // where it stands afterwards, from 0
};

std::ostream &operator<<(std::ostream &out, const AddCase &c)
{
    return out << c.what;
}

// Everything but the name is Bratislava's, so two places made here differ in their names alone.
TLocality Named(const char *name)
{
    TLocality place = Bratislava();
    place[lfMesto] = QString::fromUtf8(name);
    return place;
}

class AddTest : public LocalityDatabaseTest, public testing::WithParamInterface<AddCase> {};

TEST_P(AddTest, SortsThePlaceInAndLeavesTheFileToTheSave)
{
    const AddCase &c = GetParam();
    LoadSortedDefaults();
    // The bytes before the add, to prove below that the add by itself wrote nothing.
    const QByteArray file = ReadBytes(FilePath());

    EXPECT_EQ(m_database.Add(c.place).kind, TAddResult::Kind::Added);

    QStringList expected = sortedDefaults;
    expected.insert(c.at, c.place[lfMesto]);
    EXPECT_EQ(Names(m_database.Records()), expected);
    // Record() counts from 1 and c.at from 0, so a place inserted at 8 is record 9.
    EXPECT_EQ(m_database.Record(c.at + 1), c.place);
    EXPECT_EQ(ReadBytes(FilePath()), file);
    m_database.Save();
    EXPECT_EQ(Names(ReadRecords(FilePath())), expected);
}

// Letter case does not count, and a place whose line compares equal goes
// after the one there, as a stable sort with the place added last puts it.
INSTANTIATE_TEST_SUITE_P(Places, AddTest, testing::Values(
    AddCase{"before all", Named("Senica"), 0},
    AddCase{"after all", Named("Zvolen"), 9},
    AddCase{"z before ž", Named("SK - Zvolen"), 8},
    AddCase{"the same line in other letter case", Named("sk - bratislava"), 1},
    AddCase{"the same name, the rest of the line decides", [] {
                // The name ties with the record at 1. The other fields are Bratislava's, and the
                // latitude set below makes this line the later one, so the place goes to 2.
                TLocality place = Named("SK - Košice");
                place[lfZS1] = QStringLiteral("5"); // as text, 5 after 48
                return place;
            }(), 2}));

TEST_F(LocalityDatabaseTest, APlaceAddedToRecordsNotYetSortedSortsThemAll)
{
    InstallDefaults();
    ASSERT_EQ(m_database.Load(), LoadOutcome::Loaded);
    // There was no Sort() after the load, so putting the place into its position is not enough:
    // the records around it are still in file order and have to be sorted too. Position 8 is
    // between Sliač and Žilina.
    EXPECT_EQ(m_database.Add(Named("SK - Zvolen")).kind, TAddResult::Kind::Added);
    QStringList expected = sortedDefaults;
    expected.insert(8, QStringLiteral("SK - Zvolen"));
    EXPECT_EQ(Names(m_database.Records()), expected);
}

// The changes are made to a place that is otherwise accepted, so the refusal can come from them
// alone.
struct RefusedCase {
    const char *what;
    std::vector<std::pair<TLocalityField, const char *>> changes;
    TLocalityField refused;
};

std::ostream &operator<<(std::ostream &out, const RefusedCase &c)
{
    return out << c.what;
}

class RefusedAddTest : public LocalityDatabaseTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAddTest, NamesTheFirstFieldThatMayNotStandAndChangesNothing)
{
    const RefusedCase &c = GetParam();
    LoadSortedDefaults();
    TLocality place = Named("Zvolen");
    for (const auto &[field, text] : c.changes)
        place[field] = QString::fromUtf8(text);
    const TAddResult added = m_database.Add(place);
    EXPECT_EQ(added.kind, TAddResult::Kind::FieldRefused);
    // On failure this prints the name of the field that was reported, not just its number.
    EXPECT_EQ(added.field, c.refused) << LocalityFieldNames[added.field];
    EXPECT_EQ(Names(m_database.Records()), sortedDefaults);
}

// The values lie just past the limits: minutes 46, latitude 91, longitude 181; the next test adds
// places with 45, 90 and 180. When the degrees are at their limit, the blame goes to the first
// smaller part that is not zero: 90°30′0″ names the minutes and 90°0′1″ the seconds. Record order
// decides, not the order of the changes, so minutes 46 come before longitude seconds 60.
INSTANTIATE_TEST_SUITE_P(Inputs, RefusedAddTest, testing::Values(
    RefusedCase{"empty name", {{lfMesto, ""}}, lfMesto},
    RefusedCase{"blank name", {{lfMesto, " \t "}}, lfMesto},
    RefusedCase{"hours 13", {{lfHod, "13"}}, lfHod},
    RefusedCase{"hours -13", {{lfHod, "-13"}}, lfHod},
    RefusedCase{"minutes 46", {{lfMin, "46"}}, lfMin},
    RefusedCase{"latitude 91", {{lfZS1, "91"}}, lfZS1},
    RefusedCase{"empty seconds", {{lfZS3, ""}}, lfZS3},
    RefusedCase{"longitude 181", {{lfZD1, "181"}}, lfZD1},
    RefusedCase{"longitude minutes 60", {{lfZD2, "60"}}, lfZD2},
    RefusedCase{"the first of two in record order", {{lfZD3, "60"}, {lfMin, "46"}}, lfMin},
    // Each field in its range, the angle past the pole or the date line.
    RefusedCase{"latitude 90°30′", {{lfZS1, "90"}, {lfZS2, "30"}, {lfZS3, "0"}}, lfZS2},
    RefusedCase{"latitude 90°0′1″", {{lfZS1, "+90"}, {lfZS2, "0"}, {lfZS3, "1"}}, lfZS3},
    RefusedCase{"longitude 180°59′59″", {{lfZD1, "180"}, {lfZD2, "59"}, {lfZD3, "59"}}, lfZD2},
    RefusedCase{"longitude 180°0′1″", {{lfZD1, "180"}, {lfZD2, "00"}, {lfZD3, "1"}}, lfZD3}));

TEST_F(LocalityDatabaseTest, HemispheresAndBoundsThatMayStandAreAdded)
{
    LoadSortedDefaults();
    // The hemispheres come from a choice and are not tested.
    TLocality place = Named("Zvolen");
    // From here on the values stand on their limits: -12 hours, 45 minutes, latitude 90°0′0″ and
    // longitude 180°0′0″.
    place[lfHod] = QStringLiteral("-12");
    place[lfMin] = QStringLiteral("45");
    place[lfZS1] = QStringLiteral("90");
    place[lfZS2] = QStringLiteral("0");
    place[lfZS3] = QStringLiteral("0");
    place[lfZD1] = QStringLiteral("180");
    place[lfZD2] = QStringLiteral("0");
    place[lfZD3] = QStringLiteral("0");
    // No real hemisphere, yet the add accepts it.
    place[lfZS4] = QStringLiteral("x");
    EXPECT_EQ(m_database.Add(place).kind, TAddResult::Kind::Added);
    place[lfMesto] = QStringLiteral("Zvolen 2");
    // Below 90 degrees the minutes and seconds may go up to 59. The longitude keeps its 180°0′0″
    // from the first place.
    place[lfZS1] = QStringLiteral("89");
    place[lfZS2] = QStringLiteral("59");
    place[lfZS3] = QStringLiteral("59");
    EXPECT_EQ(m_database.Add(place).kind, TAddResult::Kind::Added);
    // The nine defaults and the two places added here.
    EXPECT_EQ(m_database.Count(), 11);
}

TEST_F(LocalityDatabaseTest, ANumberThatIsNoIntegerFailsTheAddAndChangesNothing)
{
    LoadSortedDefaults();
    TLocality place = Named("Zvolen");
    place[lfHod] = QStringLiteral("1,5");
    // Text that is not an integer comes out as an exception, not as a refused field, so a caller
    // of Add() has to be ready for both. The records must be the same afterwards.
    EXPECT_THROW(m_database.Add(place), TConversionError);
    EXPECT_EQ(Names(m_database.Records()), sortedDefaults);
}

// Both positions count from 1. A shownAfter of 0 means that there is no record to show.
struct RemoveCase {
    int records;
    int removed;
    int shownAfter;
};

std::ostream &operator<<(std::ostream &out, const RemoveCase &c)
{
    return out << "record " << c.removed << " of " << c.records;
}

class RemoveTest : public LocalityDatabaseTest, public testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveTest, MovesTheFollowingRecordsUpAndShowsTheOneThatFollowed)
{
    const RemoveCase &c = GetParam();
    LoadSortedDefaults();
    // Removes from the end, so what is left is the start of the sorted list; with 0 records
    // wanted, it empties the database.
    while (m_database.Count() > c.records)
        m_database.Remove(m_database.Count());
    QStringList expected = sortedDefaults.mid(0, c.records);
    // A position outside the list must change nothing, so the expected names stay whole.
    if (c.removed >= 1 && c.removed <= c.records)
        expected.removeAt(c.removed - 1);

    EXPECT_EQ(m_database.Remove(c.removed), c.shownAfter);
    EXPECT_EQ(Names(m_database.Records()), expected);
}

// Removing record 3 of 9 shows 3 again, now the one that followed. Removing the last, 9 of 9,
// shows 8, and removing the single record shows 0.
INSTANTIATE_TEST_SUITE_P(Records, RemoveTest, testing::Values(
    RemoveCase{9, 3, 3}, RemoveCase{9, 1, 1}, RemoveCase{9, 9, 8}, RemoveCase{1, 1, 0},
    // No such record: nothing goes.
    RemoveCase{9, 0, 0}, RemoveCase{0, 1, 0}));

// ---------------------------------------------------------------- a file another program changed

// The change the user makes while another program has rewritten the file.
struct PendingChange {
    bool add;
    const char *name; // added, or erased where it stands
};

// Describes one conflict: the changes made here, what happened to the file meanwhile, how Reload()
// is told to treat the changes, and the state expected after it.
struct ReloadCase {
    const char *what;
    std::vector<PendingChange> changes;
    // What the other program does to the file after it was read: nothing
    // given writes theirs below.
    std::function<void(const LocalityDatabaseTest &)> other;
    TPendingUse use;
    LoadOutcome outcome;
    QStringList names; // afterwards, in the collation of Slovak
    bool unsaved;
};

std::ostream &operator<<(std::ostream &out, const ReloadCase &c)
{
    return out << c.what;
}

// Theirs: the defaults without Sliač, with Nitra.
QVector<TLocality> Theirs()
{
    QVector<TLocality> theirs = DefaultLocalities();
    // The first default is Sliač. With Nitra appended there are nine records again, so a count
    // alone could not tell this file from the defaults.
    theirs.removeFirst();
    theirs.append(Named("SK - Nitra"));
    return theirs;
}

const QStringList theirNames = {
    QStringLiteral("SK - Bratislava"), QStringLiteral("SK - Košice"),  QStringLiteral("SK - Michalovce"),
    QStringLiteral("SK - Nitra"),      QStringLiteral("SK - Piešťany"), QStringLiteral("SK - Poprad"),
    QStringLiteral("SK - Prešov"),     QStringLiteral("SK - Rožňava"),  QStringLiteral("SK - Žilina")};

// Works on its own copy of the list, so the shared lists of names stay as they are. The position
// counts from 0.
QStringList With(QStringList names, qsizetype at, const char *name)
{
    names.insert(at, QString::fromUtf8(name));
    return names;
}

// A name that is not in the list leaves it unchanged.
QStringList Without(QStringList names, const char *name)
{
    names.removeOne(QString::fromUtf8(name));
    return names;
}

class ReloadTest : public LocalityDatabaseTest, public testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadTest, KeepsTheOtherProgramsFileAndAppliesOrDropsTheChange)
{
    const ReloadCase &c = GetParam();
    LoadSortedDefaults();
    for (const PendingChange &change : c.changes) {
        // An erase looks up its place by name at that moment, as the changes before it may have
        // moved it. The index counts from 0 and Remove() from 1, hence the added 1.
        if (change.add)
            ASSERT_EQ(m_database.Add(Named(change.name)).kind, TAddResult::Kind::Added);
        else
            m_database.Remove(int(Names(m_database.Records()).indexOf(QString::fromUtf8(change.name))) + 1);
    }
    if (c.other) {
        c.other(*this);
    } else {
        TXmlDocument other = TXmlDocument::CreateEmpty();
        other.Save(FilePath(), Theirs());
    }
    // False in the case where the other program removed the file. The save must not bring it back,
    // just as it must not write over a file that is there.
    const bool there = QFileInfo::exists(FilePath());
    const QByteArray theirs = there ? ReadBytes(FilePath()) : QByteArray();

    EXPECT_THROW(m_database.Save(), TLocalityFileChanged);
    // A save that was turned down keeps the changes pending, so Reload() still has them to apply.
    EXPECT_TRUE(m_database.Unsaved());
    ASSERT_EQ(QFileInfo::exists(FilePath()), there);
    if (there) {
        EXPECT_EQ(ReadBytes(FilePath()), theirs) << "written over";
    }

    EXPECT_EQ(m_database.Reload(c.use), c.outcome);
    EXPECT_EQ(Names(m_database.Records()), c.names);
    EXPECT_EQ(m_database.Unsaved(), c.unsaved);
    // A refused or damaged file leaves no records and no pending changes, even with Apply, so
    // there is nothing to save and compare.
    if (m_database.Refused() || m_database.Damaged())
        return;
    // Runs after a dropped change too, when nothing is pending; it must not throw now that the
    // reload has accepted the other program's file.
    m_database.Save();
    EXPECT_FALSE(m_database.Unsaved());
    QVector<TLocality> written = ReadRecords(FilePath());
    // Their file is not in sorted order and may stand as they wrote it when nothing was pending,
    // so the records are sorted before the comparison.
    SortLocalities(written, QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(Names(written), c.names);
}

// Erasing Sliač, which their file no longer has, changes nothing and leaves nothing unsaved. In
// the case with four changes the order matters: if the erase of Zvolen were applied before its
// add, Zvolen would remain. Senica goes in at 8, before Žilina, which is then erased, so there are
// nine names again. With the file removed, the change is applied to the sorted defaults.
INSTANTIATE_TEST_SUITE_P(Changes, ReloadTest, testing::Values(
    ReloadCase{"an add applied", {{true, "SK - Zvolen"}}, nullptr, TPendingUse::Apply, LoadOutcome::Loaded,
               With(theirNames, 8, "SK - Zvolen"), true},
    ReloadCase{"an add dropped", {{true, "SK - Zvolen"}}, nullptr, TPendingUse::Drop, LoadOutcome::Loaded,
               theirNames, false},
    ReloadCase{"an erase of a record they kept", {{false, "SK - Košice"}}, nullptr, TPendingUse::Apply,
               LoadOutcome::Loaded, Without(theirNames, "SK - Košice"), true},
    ReloadCase{"an erase of a record they took away", {{false, "SK - Sliač"}}, nullptr, TPendingUse::Apply,
               LoadOutcome::Loaded, theirNames, false},
    ReloadCase{"every change since the file was read, in order",
               {{true, "SK - Zvolen"}, {false, "SK - Zvolen"}, {true, "SK - Senica"}, {false, "SK - Žilina"}},
               nullptr, TPendingUse::Apply, LoadOutcome::Loaded,
               Without(With(theirNames, 8, "SK - Senica"), "SK - Žilina"), true},
    ReloadCase{"the file removed: the defaults and the change", {{true, "SK - Zvolen"}},
               [](const LocalityDatabaseTest &t) { QFile::remove(t.FilePath()); }, TPendingUse::Apply,
               LoadOutcome::Missing, With(sortedDefaults, 8, "SK - Zvolen"), true},
    ReloadCase{"a file too large put in its place", {{true, "SK - Zvolen"}},
               [](const LocalityDatabaseTest &t) { t.InstallTooLarge(); }, TPendingUse::Apply,
               LoadOutcome::TooLarge, {}, false},
    ReloadCase{"a damaged file put in its place", {{true, "SK - Zvolen"}},
               [](const LocalityDatabaseTest &t) { t.Install("not_xml.xml"); }, TPendingUse::Apply,
               LoadOutcome::Damaged, {}, false}));

TEST_F(LocalityDatabaseTest, AChangeTheFileDidNotTakeStaysUntilASaveWritesIt)
{
    LoadSortedDefaults();
    EXPECT_FALSE(m_database.Unsaved());
    // Takes Bratislava, the first in sorted order, which is why the expected names start from
    // index 1.
    m_database.Remove(1);
    EXPECT_TRUE(m_database.Unsaved());
    {
        // The limit lasts until the end of this block, so the second save below can write the
        // whole file.
        const FileSizeLimit full(64); // as a full disk
        EXPECT_THROW(m_database.Save(), TFileWriteError);
    }
    EXPECT_TRUE(m_database.Unsaved());
    EXPECT_EQ(Names(m_database.Records()), sortedDefaults.mid(1));
    // The failed save left the old file complete, still in the order in which the defaults were
    // written.
    EXPECT_EQ(ReadRecords(FilePath()), DefaultLocalities());

    // The same change is saved now without being made again, and the failed attempt is not
    // mistaken for another program's change to the file.
    m_database.Save();
    EXPECT_FALSE(m_database.Unsaved());
    EXPECT_EQ(Names(ReadRecords(FilePath())), sortedDefaults.mid(1));
}

TEST_F(LocalityDatabaseTest, TellsBeforeAndAfterEveryChange)
{
    LoadSortedDefaults();
    std::vector<std::pair<std::string, int>> told;
    // Connected after the load and the sort, so those are not recorded. The count is read at the
    // moment of the signal: the first must still see the old records and the second the new ones.
    QObject::connect(&m_database, &TLocalityDatabase::aboutToChange,
                     [&] { told.emplace_back("before", m_database.Count()); });
    QObject::connect(&m_database, &TLocalityDatabase::changed, [&] { told.emplace_back("after", m_database.Count()); });

    m_database.Add(Named("Zvolen"));
    m_database.Remove(1);
    m_database.Add(Named("")); // refused: no change
    m_database.Sort();
    // The add goes from 9 to 10 and the removal from 10 to 9. The refused add leaves no entry,
    // while the sort announces itself with 9 and 9, although the records were already in order.
    const std::vector<std::pair<std::string, int>> expected = {
        {"before", 9}, {"after", 10}, {"before", 10}, {"after", 9}, {"before", 9}, {"after", 9}};
    EXPECT_EQ(told, expected);
}

} // namespace
