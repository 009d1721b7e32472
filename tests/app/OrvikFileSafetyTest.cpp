// The main window with files that other programs made or changed: what it
// says, in the interface language, and what it leaves alone.

#include "OrvikFixture.h"
#include "support/ExpectBox.h"

#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Icon = IDialogs::Icon;

// Bare file name, not a path: path() puts it into the test's folder, and readFile() and
// writeFile() take it as it is.
const QString localities = QLatin1String(LocalityFileName);

// Base of the tests below. A test prepares its files first and then calls open(), since the window
// reads them while opening. A file rewritten after open() therefore stands for another program's
// change behind the window's back.
class FileSafetyTest : public OrvikFixture {
protected:
    // The POSIX calls mkfifo() and symlink() take bytes, so the path goes through the file
    // system's encoding.
    QByteArray name(const QString &file) const { return QFile::encodeName(path(file)); }

    // The program's own writer makes the file, so it holds nothing foreign that would bring up the
    // backup box at the first rewrite. The tests count the boxes exactly.
    void writeDefaultsFile() const
    {
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, DefaultLocalities(), path(localities));
    }

    // Deletes the selected record, answering the question with Yes.
    void eraseSelected()
    {
        // The answer has to be queued before the trigger, because the question is asked and
        // answered while the menu action runs. The question itself is recorded as messages[0], so
        // a box that the write causes is messages[1].
        dialogs.answers.push_back(IDialogs::Answer::Yes);
        trigger("mnuZmazat");
    }
};

// ---------------------------------------------------------------- a locality file that is not read

struct RefusedCase {
    const char *what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*make)(const QByteArray &file);
    const char *why; // after "cannot be read: ", in Slovak
};

// GoogleTest finds this by argument-dependent lookup and names the failing case with it; otherwise
// it would print the struct's raw bytes.
void PrintTo(const RefusedCase &c, std::ostream *out) { *out << c.what; }

// The first two rows are turned down for the kind of file they are. Procfs reports pagemap as a
// regular file, so it passes such a check and fails only when read: the kernel refuses reads that
// are not in whole 8-byte entries with EINVAL.
const RefusedCase RefusedCases[] = {
    {"a named pipe", [](const QByteArray &file) { ::mkfifo(file.constData(), 0600); },
     "nie je to obyčajný súbor, ale pomenovaná rúra (FIFO)"},
    {"a link to /dev/zero", [](const QByteArray &file) { ::symlink("/dev/zero", file.constData()); },
     "nie je to obyčajný súbor, ale zariadenie"},
    {"a link to /proc/self/pagemap", [](const QByteArray &file) { ::symlink("/proc/self/pagemap", file.constData()); },
     nullptr}, // the system's reason
};

class RefusedFileTest : public FileSafetyTest, public ::testing::WithParamInterface<RefusedCase> {};

// The refusal must hold twice: when the window opens and when the user then tries to add a place.
// In both cases the box is the same and the file stays what it was.
TEST_P(RefusedFileTest, IsSaidOnceAndTheProgramRunsWithoutTheDatabase)
{
    // Made before open(), so that the window meets it on its first read. A plain blocking open of
    // a pipe with no writer would never return, and the test would hang here instead of failing.
    GetParam().make(name(localities));
    open();
    // strerror() answers in the encoding of the locale, unlike the UTF-8 literals of the table.
    const QString why = GetParam().why ? QString::fromUtf8(GetParam().why) : QString::fromLocal8Bit(std::strerror(EINVAL));
    const QString refused = QStringLiteral("Súbor »lokality.xml« sa nedá čítať: %1\n\r\n\r"
                                           "Program ho nemení a pracuje bez databázy lokalít; vlastné údaje môžete "
                                           "zadávať.")
                                .arg(why);
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Chyba súboru"), refused);
    // A refused file is not a damaged one: the program goes on with an empty list, and no
    // ".damaged" copy is put beside the file.
    EXPECT_FALSE(window->DatabaseDamaged()) << "the program would end";
    EXPECT_EQ(shownRows(), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("lokality.xml.damaged"))));

    // Adding own data is refused with the same box: the file is never written.
    trigger("mnuVlastne");
    // Drops the box from opening, so that the next check sees only what adding brings up.
    dialogs.messages.clear();
    trigger("mnuPridat");
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Chyba súboru"), refused);
    // isFile() follows links. The pipe passes because it is not a regular file, and the link to
    // /dev/zero would pass either way, but the link to pagemap leads to a regular file and passes
    // only as a link. A save that replaced any of them with a regular file fails here.
    EXPECT_TRUE(QFileInfo(path(localities)).isSymLink() || !QFileInfo(path(localities)).isFile());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedFileTest, ::testing::ValuesIn(RefusedCases));

// ---------------------------------------------------------------- a locality file changed behind the window

// Theirs: the defaults without Sliač, with Nitra (at Bratislava's place).
QVector<TLocality> Theirs()
{
    // Nine records as in the defaults: one is taken out and one added. at(1) of the untouched
    // defaults is Bratislava, which moves to index 0 here once the first record is gone; the
    // reload test relies on that index.
    QVector<TLocality> theirs = DefaultLocalities();
    theirs.removeFirst();
    theirs.append(DefaultLocalities().at(1));
    theirs.last()[lfMesto] = QStringLiteral("SK - Nitra");
    return theirs;
}

// Takes the records by value, as sorting must not disturb the caller's. Both sides of a comparison
// go through it, so the order of records in the file does not matter.
QStringList SortedNames(QVector<TLocality> records)
{
    SortLocalities(records, QLocale(QLocale::Slovak, QLocale::Slovakia));
    QStringList names;
    for (const TLocality &record : records)
        names << record[lfMesto];
    return names;
}

// In the order of the grid, which is sorted by name. Bratislava comes first and is the record
// selected after opening, hence the one that eraseSelected() takes.
const QStringList theirNames = {
    QStringLiteral("SK - Bratislava"), QStringLiteral("SK - Košice"),  QStringLiteral("SK - Michalovce"),
    QStringLiteral("SK - Nitra"),      QStringLiteral("SK - Piešťany"), QStringLiteral("SK - Poprad"),
    QStringLiteral("SK - Prešov"),     QStringLiteral("SK - Rožňava"),  QStringLiteral("SK - Žilina")};

const QStringList defaultsLessBratislava = {
    QStringLiteral("SK - Košice"), QStringLiteral("SK - Michalovce"), QStringLiteral("SK - Piešťany"),
    QStringLiteral("SK - Poprad"), QStringLiteral("SK - Prešov"),     QStringLiteral("SK - Rožňava"),
    QStringLiteral("SK - Sliač"),  QStringLiteral("SK - Žilina")};

struct ReloadChoiceCase {
    const char *what;
    // Index into the offer's buttons: 0 reloads and applies, 1 reloads without changes, 2 cancels.
    int choice; // the button pressed
    QStringList shown; // the grid afterwards
    // True asks for the very bytes the other program wrote; false compares the names read back
    // from the file.
    bool fileIsTheirs; // else theirs without Bratislava
    // Only cancelling leaves a change that is in the window and not in the file.
    bool unsaved; // the quit question comes
};

void PrintTo(const ReloadChoiceCase &c, std::ostream *out) { *out << c.what; }

class ReloadChoiceTest : public FileSafetyTest, public ::testing::WithParamInterface<ReloadChoiceCase> {};

// Another program rewrote the file, then the user erases Bratislava.
TEST_P(ReloadChoiceTest, KeepsTheOtherProgramsFileAndDoesWhatTheUserChose)
{
    const ReloadChoiceCase &c = GetParam();
    writeDefaultsFile();
    open();
    // Written after open(), so the file no longer matches what the window read. Written before it,
    // this would simply be the file the window loads, and no offer would come.
    TXmlDocument other = TXmlDocument::CreateEmpty();
    WriteLocalityFile(other, Theirs(), path(localities));
    // Kept as bytes, so that even a rewrite with the same records in another layout shows up as a
    // difference.
    const QByteArray theirs = readFile(localities);

    // Choices have a queue of their own, apart from the Yes and No answers. Erasing uses both: Yes
    // to the question, then this one for the offer.
    dialogs.choiceAnswers.push_back(c.choice);
    eraseSelected();
    // The delete question and then the offer; a third box would mean that the write after the
    // reload failed or asked again.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const FakeDialogs::Message &offer = dialogs.messages[1];
    EXPECT_EQ(offer.icon, Icon::Warning);
    EXPECT_EQ(offer.title, QStringLiteral(" Súbor lokalít sa zmenil"));
    EXPECT_EQ(offer.text,
              QStringLiteral("Súbor »%1« medzitým zmenil iný program; zmena sa doň nezapísala, aby sa jeho obsah "
                             "nestratil.\n\r\n\r"
                             "»Načítať a zapísať«: program súbor načíta znova a urobí v ňom vaše zmeny, ktoré ešte nie "
                             "sú uložené.\n\r\n\r"
                             "»Načítať bez zmien«: program súbor načíta znova taký, aký je, a vaše neuložené zmeny "
                             "zahodí.\n\r\n\r"
                             "»Zrušiť«: zoznam v okne zostane, ako je, vaše zmeny zostanú neuložené a program sa "
                             "opýta znova pri ďalšej zmene.")
                  .arg(path(localities)));
    // The order matters as much as the texts, as the answer is the index of a button.
    EXPECT_EQ(offer.choices, (QStringList{QStringLiteral("Načítať a zapísať"), QStringLiteral("Načítať bez zmien"),
                                          QStringLiteral("Zrušiť")}));

    EXPECT_EQ(gridNames(), c.shown);
    if (c.fileIsTheirs) {
        EXPECT_EQ(readFile(localities), theirs) << "written over";
    } else {
        // The user's erase is carried out on the other program's list: Bratislava goes, Nitra
        // stays and Sliač does not come back, which leaves eight names.
        QVector<TLocality> expected = Theirs();
        expected.removeAt(0); // Bratislava
        EXPECT_EQ(SortedNames(ReadLocalityFile(path(localities)).records), SortedNames(expected));
    }

    dialogs.messages.clear();
    // No answer is queued for the quit question, and the fake dialogs then say No. The window thus
    // refuses to close exactly when a change is unsaved, and closes without a word otherwise.
    EXPECT_EQ(window->close(), !c.unsaved) << "the quit question answered No";
    EXPECT_EQ(dialogs.messages.size(), c.unsaved ? 1u : 0u);
}

// mid(1) drops Bratislava from the nine names of the other program. Cancelling keeps the window's
// own eight, with Sliač and without Nitra, while the file stays the other program's.
INSTANTIATE_TEST_SUITE_P(Choices, ReloadChoiceTest, ::testing::Values(
    ReloadChoiceCase{"reload and apply", 0, theirNames.mid(1), false, false},
    ReloadChoiceCase{"reload without changes", 1, theirNames, true, false},
    // The window's list as it was, less the erased record.
    ReloadChoiceCase{"cancel", 2, defaultsLessBratislava, true, true}));

struct ReloadLanguageCase {
    const char *jazyk;
    const char *title;
    const char *reason; // %1 the file
    QStringList buttons;
};

void PrintTo(const ReloadLanguageCase &c, std::ostream *out) { *out << "jazyk=" << c.jazyk; }

class ReloadLanguageTest : public FileSafetyTest, public ::testing::WithParamInterface<ReloadLanguageCase> {};

// Follows the same path as the Slovak test above, with the language set in the settings file
// before the window opens. Cancel is chosen, so nothing after the offer adds a box.
TEST_P(ReloadLanguageTest, TheOfferSpeaksTheInterfaceLanguage)
{
    const ReloadLanguageCase &c = GetParam();
    writeFile(QStringLiteral("orvik.ini"), QByteArray("[Nastavenie]\njazyk=") + c.jazyk + "\n");
    writeDefaultsFile();
    open();
    TXmlDocument other = TXmlDocument::CreateEmpty();
    WriteLocalityFile(other, Theirs(), path(localities));
    dialogs.choiceAnswers.push_back(2);
    eraseSelected();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QString::fromUtf8(c.title));
    // Only the opening sentence is compared; the full stop after it makes sure the reason ends
    // there.
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(QString::fromUtf8(c.reason).arg(path(localities)) + u'.'))
        << dialogs.messages[1].text.toStdString();
    EXPECT_EQ(dialogs.messages[1].choices, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReloadLanguageTest, ::testing::Values(
    ReloadLanguageCase{"1", " Locality file changed",
                       "Another program has changed the file \"%1\" since it was read; the change was not written, "
                       "so that its contents are not lost",
                       {"Reload and apply", "Reload without changes", "Cancel"}},
    ReloadLanguageCase{"2", " A helyszínfájl megváltozott",
                       "A(z) »%1« fájlt időközben egy másik program módosította; a változás nem íródott bele, hogy "
                       "a tartalma ne vesszen el",
                       {"Újratöltés és mentés", "Újratöltés változtatás nélkül", "Mégse"}}));

// An erase answered No still rewrites the file: found changed, it is read
// again, as there is nothing of the user's to lose.
TEST_F(FileSafetyTest, WithNoChangeOfTheUsersTheChangedFileIsReadAgain)
{
    writeDefaultsFile();
    open();
    TXmlDocument other = TXmlDocument::CreateEmpty();
    WriteLocalityFile(other, Theirs(), path(localities));
    const QByteArray theirs = readFile(localities);

    // With No there is no change to apply, so the window has no choice to offer: it reloads by
    // itself and only informs.
    dialogs.answers.push_back(IDialogs::Answer::No);
    trigger("mnuZmazat");
    ExpectBoxes(dialogs, {{Icon::Question, QStringLiteral(" Mazanie záznamu"), QStringLiteral("Vymazať tento záznam?")},
                          {Icon::Information, QStringLiteral(" Súbor lokalít sa zmenil"),
                           QStringLiteral("Súbor »%1« medzitým zmenil iný program; zmena sa doň nezapísala, aby sa "
                                          "jeho obsah nestratil.\n\r\n\rProgram ho načítal znova; okno ukazuje, čo "
                                          "v ňom je teraz.")
                               .arg(path(localities))}});
    EXPECT_EQ(gridNames(), theirNames);
    // The selection is back on the first record, and the count is that of the file read again.
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: 1/9"));
    EXPECT_EQ(readFile(localities), theirs);
}

// ---------------------------------------------------------------- a change the file does not take

struct UnsavedCloseCase {
    IDialogs::Answer answer;
    // What close() returns: Yes to the quit question ends the program, No keeps the window open.
    bool closes;
};

void PrintTo(const UnsavedCloseCase &c, std::ostream *out) { *out << (c.closes ? "quit" : "stay"); }

class UnsavedCloseTest : public FileSafetyTest, public ::testing::WithParamInterface<UnsavedCloseCase> {};

// The folder disappears under the program, so that no write can succeed
// there, not even as root.
TEST_P(UnsavedCloseTest, AnAddedPlaceStaysInTheWindowAndTheQuitQuestionRemindsOfIt)
{
    writeDefaultsFile();
    TfrmOrvik &frm = open();
    // Shown because the end of the test tells a closed window from an open one by isVisible(),
    // which is false for a window never shown.
    frm.show();
    const QString moved = folder.path() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(folder.path(), moved));
    // Moves the folder back however the test ends, also when an ASSERT returns early, so that the
    // fixture finds its folder in place again.
    const auto restore = qScopeGuard([&] { QDir().rename(moved, folder.path()); });

    trigger("mnuVlastne");
    child<QLineEdit>("Edit1")->setText(QStringLiteral("SK - Zvolen"));
    trigger("mnuPridat");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Orvik 4.0"));
    const QString kept = QStringLiteral("Zmena zostáva v zozname v okne, ale v súbore nie je; zapíše sa s ďalšou "
                                        "zmenou, ktorú súbor prijme. Pri ukončení vám to program pripomenie.");
    // Between the start and the end of the text stands the system's own reason, which is not
    // pinned here.
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Súbor »%1« sa nedá zapísať: ").arg(path(localities))))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(".\n\r\n\r") + kept))
        << dialogs.messages[0].text.toStdString();
    // The failed write does not take the place out of the list; it waits there for the next write.
    EXPECT_TRUE(gridNames().contains(QStringLiteral("SK - Zvolen")));

    dialogs.messages.clear();
    // Meant for the quit question alone: the box about the settings file, which follows it on Yes,
    // only informs.
    dialogs.answers.push_back(GetParam().answer);
    EXPECT_EQ(frm.close(), GetParam().closes);
    // Quitting, the settings file cannot be written either: its box follows.
    ASSERT_EQ(dialogs.messages.size(), GetParam().closes ? 2u : 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral(" Neuložené zmeny"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Zmeny databázy lokalít sa nepodarilo zapísať do súboru »%1«; po ukončení programu sa "
                             "stratia.\n\r\n\rUkončiť program aj tak?")
                  .arg(path(localities)));
    // Buttons and default are checked too, as a bare Enter must not throw the changes away.
    EXPECT_EQ(dialogs.messages[0].buttons, IDialogs::Buttons::YesNo);
    EXPECT_EQ(dialogs.messages[0].defaultButton, IDialogs::Answer::No);
    EXPECT_EQ(frm.isVisible(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedCloseTest, ::testing::Values(
    UnsavedCloseCase{IDialogs::Answer::Yes, true}, UnsavedCloseCase{IDialogs::Answer::No, false}));

// Once the file takes a change again, the one it did not take goes with it.
TEST_F(FileSafetyTest, TheNextWriteThatSucceedsSavesWhatAFailedOneKept)
{
    writeDefaultsFile();
    TfrmOrvik &frm = open();
    frm.show();
    {
        // The inner block limits the failure to the first erase: the guard puts the folder back at
        // its closing brace, before the second erase writes.
        const QString moved = folder.path() + QStringLiteral("-moved");
        ASSERT_TRUE(QDir().rename(folder.path(), moved));
        const auto restore = qScopeGuard([&] { QDir().rename(moved, folder.path()); });
        eraseSelected(); // Bratislava
    }
    // This write carries both erases. Of nine defaults seven remain, which is the expected list
    // without its first name, Košice.
    eraseSelected(); // Košice, now first
    QStringList names;
    for (const TLocality &record : ReadLocalityFile(path(localities)).records)
        names << record[lfMesto];
    // sort() compares code units, not Slovak collation. The expected names stand in the same order
    // either way, since they differ early in plain letters and Ž, the only accented initial, comes
    // after S in both.
    names.sort();
    EXPECT_EQ(names, defaultsLessBratislava.mid(1));
    dialogs.messages.clear();
    EXPECT_TRUE(frm.close());
    // The successful write settles the earlier failure as well, so quitting has nothing left to
    // ask.
    EXPECT_TRUE(dialogs.messages.empty()) << "asked about changes that are saved";
}

struct UnsavedLanguageCase {
    const char *jazyk;
    const char *title;
    const char *text; // %1 the file
};

void PrintTo(const UnsavedLanguageCase &c, std::ostream *out) { *out << "jazyk=" << c.jazyk; }

class UnsavedLanguageTest : public FileSafetyTest, public ::testing::WithParamInterface<UnsavedLanguageCase> {};

// The failed erase only creates the unsaved change; its boxes are cleared and the quit question
// alone is compared. With no answer queued it is taken as No, so the window stays open and no box
// about the settings file follows.
TEST_P(UnsavedLanguageTest, TheQuitQuestionSpeaksTheInterfaceLanguage)
{
    writeFile(QStringLiteral("orvik.ini"), QByteArray("[Nastavenie]\njazyk=") + GetParam().jazyk + "\n");
    writeDefaultsFile();
    TfrmOrvik &frm = open();
    const QString moved = folder.path() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(folder.path(), moved));
    const auto restore = qScopeGuard([&] { QDir().rename(moved, folder.path()); });
    eraseSelected();
    dialogs.messages.clear();
    EXPECT_FALSE(frm.close());
    ExpectBox(dialogs, Icon::Warning, QString::fromUtf8(GetParam().title),
              QString::fromUtf8(GetParam().text).arg(path(localities)));
}

INSTANTIATE_TEST_SUITE_P(Languages, UnsavedLanguageTest, ::testing::Values(
    UnsavedLanguageCase{"1", " Unsaved changes",
                        "Changes to the locality database could not be written to the file »%1«; they are lost when "
                        "the program ends.\n\r\n\rQuit all the same?"},
    UnsavedLanguageCase{"2", " Mentetlen változások",
                        "A helyszín-adatbázis változásait nem sikerült a(z) »%1« fájlba írni; a program bezárásakor "
                        "elvesznek.\n\r\n\rMégis kilép?"}));

// ">" stands as itself in a field and takes four bytes, "&gt;", as the
// writer writes it: a file of a quarter of the limit grows past it.
TEST_F(FileSafetyTest, AChangeThatWouldMakeTheFileTooLargeIsToldAndTheFileKept)
{
    QVector<TLocality> records = DefaultLocalities();
    records.append(DefaultLocalities().at(1));
    // A quarter of the limit plus 1024 characters, at four bytes each, is the limit plus 4096
    // bytes, so this field alone is too large once written with entities, whichever other record
    // is erased. The leading Ž sorts the record last, which leaves Bratislava selected first.
    records.last()[lfMesto] = QStringLiteral("Ž") + QString(MaxLocalityFileSize / 4 + 1024, u'>');
    TXmlDocument document = TXmlDocument::CreateEmpty();
    const QString file = path(localities);
    {
        // The block closes the file, and so flushes it, before it is read back below.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Compact, as another program may write it: the writer's own layout would not fit.
        out.write(QByteArray("<SuborDat>"));
        for (const TLocality &record : records) {
            out.write("<Riadok>");
            // The values go in unescaped. XML allows ">" in text, but a value with "<" or "&"
            // would break the file.
            for (int field = 0; field < LocalityFieldCount; ++field)
                out.write(QByteArray("<") + LocalityFieldNames[field] + ">" + record[field].toUtf8() + "</"
                          + LocalityFieldNames[field] + ">");
            out.write("</Riadok>");
        }
        out.write("</SuborDat>");
    }
    const QByteArray before = readFile(localities);
    // Makes sure of the premise: the file is small enough to be read, and only the program's own
    // writing would make it too large.
    ASSERT_LT(before.size(), MaxLocalityFileSize);
    open();
    ASSERT_TRUE(dialogs.messages.empty());

    eraseSelected();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Orvik 4.0"));
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Zmena sa nezapísala: súbor »%1« by bol väčší ako 64 MB a taký program už nenačíta. "
                             "Súbor zostáva, ako bol.\n\r\n\r"
                             "Zmena zostáva v zozname v okne, ale v súbore nie je; zapíše sa s ďalšou zmenou, ktorú "
                             "súbor prijme. Pri ukončení vám to program pripomenie.")
                  .arg(file));
    // The size has to be found out before the old file is touched, or its contents would be lost.
    EXPECT_EQ(readFile(localities), before);
    // Ten records less the erased one: the window keeps the change that the file did not take.
    EXPECT_EQ(shownRows(), 9);
    EXPECT_EQ(gridNames().first(), QStringLiteral("SK - Košice"));
}

// ---------------------------------------------------------------- hand edits

TEST_F(FileSafetyTest, TheFirstRewriteOfAHandEditedFileKeepsACopyAndSaysSoOnce)
{
    // The comment at the top is what the program would not write back. Two records allow two
    // erases, so that the second rewrite can be compared with the first.
    const QByteArray edited = "<?xml version=\"1.0\"?>\n<!-- my towns -->\n<SuborDat><Riadok><Mesto>SK - Zvolen</Mesto>"
                              "<Hod>1</Hod><Min>0</Min><ZS1>48</ZS1><ZS2>34</ZS2><ZS3>0</ZS3><ZS4>N</ZS4>"
                              "<ZD1>19</ZD1><ZD2>8</ZD2><ZD3>0</ZD3><ZD4>E</ZD4></Riadok>"
                              "<Riadok><Mesto>SK - Nitra</Mesto><Hod>1</Hod><Min>0</Min><ZS1>48</ZS1><ZS2>18</ZS2>"
                              "<ZS3>0</ZS3><ZS4>N</ZS4><ZD1>18</ZD1><ZD2>5</ZD2><ZD3>0</ZD3><ZD4>E</ZD4></Riadok>"
                              "</SuborDat>\n";
    writeFile(localities, edited);
    open();
    ASSERT_TRUE(dialogs.messages.empty());

    eraseSelected();
    ExpectBoxes(dialogs, {{Icon::Question, QStringLiteral(" Mazanie záznamu"), QStringLiteral("Vymazať tento záznam?")},
                          {Icon::Information, QStringLiteral(" Záloha súboru"),
                           QStringLiteral("Súbor »lokality.xml« obsahoval aj to, čo program nezapisuje (komentáre, "
                                          "ďalšie prvky alebo DOCTYPE).\n\r\n\rPred jeho prvým prepísaním ho program "
                                          "uschoval ako »lokality.xml.bak«.")}});
    // The copy is the file as the user left it, byte for byte, with the comment and the layout.
    EXPECT_EQ(readFile(QStringLiteral("lokality.xml.bak")), edited);

    dialogs.messages.clear();
    eraseSelected();
    EXPECT_EQ(dialogs.messages.size(), 1u) << "said twice";
    // A second backup would replace the user's text with the program's own first rewrite, and the
    // comment would be gone for good.
    EXPECT_EQ(readFile(QStringLiteral("lokality.xml.bak")), edited);
    EXPECT_EQ(shownRows(), 0);
}

// ---------------------------------------------------------------- the settings file

struct SettingsCase {
    const char *what;
    // Takes the path as a QString, since one case writes through QFile; the pipe's case encodes
    // the name itself.
    void (*make)(const QString &file);
    const char *why; // after "cannot be read: ", in Slovak
};

void PrintTo(const SettingsCase &c, std::ostream *out) { *out << c.what; }

const SettingsCase SettingsCases[] = {
    {"a named pipe", [](const QString &file) { ::mkfifo(QFile::encodeName(file).constData(), 0600); },
     "nie je to obyčajný súbor, ale pomenovaná rúra (FIFO)"},
    {"larger than any settings file",
     [](const QString &file) {
         QFile out(file);
         out.open(QIODevice::WriteOnly);
         // A valid setting at the very start, so that a reader that stopped at the limit and used
         // what it had would give itself away by the window's position.
         out.write("[Poloha]\nvlavo=200\n");
         // Growing the file by resize() fills it up to one byte over the limit, the smallest size
         // that is refused.
         out.resize(MaxSettingsFileSize + 1);
     },
     "je väčší ako 1 MB"},
};

class RefusedSettingsTest : public FileSafetyTest, public ::testing::WithParamInterface<SettingsCase> {};

// The settings file must be left alone at both moments: at opening, when it would be read, and at
// closing, when the program would normally write it.
TEST_P(RefusedSettingsTest, AreSaidAndNeitherUsedNorWritten)
{
    // A readable locality file keeps other boxes away, as exactly one is expected after opening.
    writeDefaultsFile();
    const QString ini = path(QStringLiteral("orvik.ini"));
    GetParam().make(ini);
    // stat() looks at the file without opening it, which matters for the pipe: opening that could
    // block.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &before), 0);

    TfrmOrvik &frm = open();
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Upozornenie"),
              QStringLiteral("Súbor nastavení »%1« sa nedá načítať: %2\n\r\n\r"
                             "Program použije predvolené nastavenia a tento súbor nezmení.")
                  .arg(ini, QString::fromUtf8(GetParam().why)));
    // The default position, not the 200 from the oversized file.
    EXPECT_EQ(frm.pos(), QPoint(50, 50));

    ASSERT_TRUE(frm.close());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &after), 0);
    // A save through a temporary file and a rename would give a new inode. Size and mode catch a
    // file cut short, or a pipe turned into a regular file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedSettingsTest, ::testing::ValuesIn(SettingsCases));

// The sanitizer build ends the program where an integer overflows.
TEST_F(FileSafetyTest, APositionAtTheIntegersLimitsBringsTheWindowOntoTheScreen)
{
    writeDefaultsFile();
    // The largest and the smallest 32-bit integer: adding a width to the first, or subtracting
    // anything from the second, overflows an int.
    writeFile(QStringLiteral("orvik.ini"), "[Poloha]\nvlavo=2147483647\nhore=-2147483648\n");
    TfrmOrvik &frm = open();
    // Shown first, as the frame's geometry is settled only once the window is on the screen.
    frm.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Only the top left corner has to lie on the screen; the window may be larger than a small
    // test screen.
    EXPECT_TRUE(screen.contains(frm.frameGeometry().topLeft())) << frm.frameGeometry().x() << ", "
                                                                  << frm.frameGeometry().y();
}

} // namespace
