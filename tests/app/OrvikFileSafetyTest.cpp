// The main window with files that other programs made or changed: what it
// says, in the interface language, and what it leaves alone.

#include "OrvikFixture.h"
#include "support/ExpectBox.h"

#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"
#include "platform/IniFile.h"

#include <QAction>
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

const QString localities = QLatin1String(LocalityFileName);

class FileSafetyTest : public OrvikFixture {
protected:
    QByteArray name(const QString &file) const { return QFile::encodeName(path(file)); }

    void writeDefaultsFile() const
    {
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, DefaultLocalities(), path(localities));
    }

    // Deletes the selected record, answering the question with Yes.
    void eraseSelected()
    {
        dialogs.answers.push_back(IDialogs::Answer::Yes);
        trigger("mnuZmazat");
    }
};

// ---------------------------------------------------------------- a locality file that is not read

struct RefusedCase {
    const char *what;
    void (*make)(const QByteArray &file);
    const char *why; // after "cannot be read: ", in Slovak
};

void PrintTo(const RefusedCase &c, std::ostream *out) { *out << c.what; }

const RefusedCase RefusedCases[] = {
    {"a named pipe", [](const QByteArray &file) { ::mkfifo(file.constData(), 0600); },
     "nie je to obyčajný súbor, ale pomenovaná rúra (FIFO)"},
    {"a link to /dev/zero", [](const QByteArray &file) { ::symlink("/dev/zero", file.constData()); },
     "nie je to obyčajný súbor, ale zariadenie"},
    {"a link to /proc/self/pagemap", [](const QByteArray &file) { ::symlink("/proc/self/pagemap", file.constData()); },
     nullptr}, // the system's reason
};

class RefusedFileTest : public FileSafetyTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, IsSaidOnceAndTheProgramRunsWithoutTheDatabase)
{
    GetParam().make(name(localities));
    open();
    const QString why = GetParam().why ? QString::fromUtf8(GetParam().why) : QString::fromLocal8Bit(std::strerror(EINVAL));
    const QString refused = QStringLiteral("Súbor »lokality.xml« sa nedá čítať: %1\n\r\n\r"
                                           "Program ho nemení a pracuje bez databázy lokalít; vlastné údaje môžete "
                                           "zadávať.")
                                .arg(why);
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Chyba súboru"), refused);
    EXPECT_FALSE(window->DatabaseDamaged()) << "the program would end";
    EXPECT_EQ(shownRows(), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("lokality.xml.damaged"))));

    // Adding own data is refused with the same box: the file is never written.
    trigger("mnuVlastne");
    dialogs.messages.clear();
    trigger("mnuPridat");
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Chyba súboru"), refused);
    EXPECT_TRUE(QFileInfo(path(localities)).isSymLink() || !QFileInfo(path(localities)).isFile());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedFileTest, ::testing::ValuesIn(RefusedCases));

// ---------------------------------------------------------------- a locality file changed behind the window

TEST_F(FileSafetyTest, AFileAnotherProgramChangedIsNotOverwrittenAndTheBoxSaysWhy)
{
    writeDefaultsFile();
    open();
    // Another program writes 29 records.
    QVector<TLocality> theirs;
    for (int i = 0; i < 29; ++i)
        theirs.append(DefaultLocalities().at(i % 9));
    TXmlDocument other = TXmlDocument::CreateEmpty();
    WriteLocalityFile(other, theirs, path(localities));
    const QByteArray before = readFile(localities);

    eraseSelected();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].icon, Icon::Error);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Orvik 4.0"));
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Súbor »%1« medzitým zmenil iný program; zmena sa doň "
                                                       "nezapísala, aby sa jeho obsah nestratil.")
                                            .arg(path(localities)));
    EXPECT_EQ(readFile(localities), before);
}

// ---------------------------------------------------------------- hand edits

TEST_F(FileSafetyTest, TheFirstRewriteOfAHandEditedFileKeepsACopyAndSaysSoOnce)
{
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
    EXPECT_EQ(readFile(QStringLiteral("lokality.xml.bak")), edited);

    dialogs.messages.clear();
    eraseSelected();
    EXPECT_EQ(dialogs.messages.size(), 1u) << "said twice";
    EXPECT_EQ(readFile(QStringLiteral("lokality.xml.bak")), edited);
    EXPECT_EQ(shownRows(), 0);
}

// ---------------------------------------------------------------- the settings file

struct SettingsCase {
    const char *what;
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
         out.write("[Poloha]\nvlavo=200\n");
         out.resize(MaxSettingsFileSize + 1);
     },
     "je väčší ako 1 MB"},
};

class RefusedSettingsTest : public FileSafetyTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(RefusedSettingsTest, AreSaidAndNeitherUsedNorWritten)
{
    writeDefaultsFile();
    const QString ini = path(QStringLiteral("orvik.ini"));
    GetParam().make(ini);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &before), 0);

    TfrmOrvik &frm = open();
    ExpectBox(dialogs, Icon::Warning, QStringLiteral(" Upozornenie"),
              QStringLiteral("Súbor nastavení »%1« sa nedá načítať: %2\n\r\n\r"
                             "Program použije predvolené nastavenia a tento súbor nezmení.")
                  .arg(ini, QString::fromUtf8(GetParam().why)));
    EXPECT_EQ(frm.pos(), QPoint(50, 50));

    ASSERT_TRUE(frm.close());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedSettingsTest, ::testing::ValuesIn(SettingsCases));

// The sanitizer build ends the program where an integer overflows.
TEST_F(FileSafetyTest, APositionAtTheIntegersLimitsBringsTheWindowOntoTheScreen)
{
    writeDefaultsFile();
    writeFile(QStringLiteral("orvik.ini"), "[Poloha]\nvlavo=2147483647\nhore=-2147483648\n");
    TfrmOrvik &frm = open();
    frm.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frm.frameGeometry().topLeft())) << frm.frameGeometry().x() << ", "
                                                                  << frm.frameGeometry().y();
}

} // namespace
