/*
 * Builds small program layouts inside a temporary folder and checks which files
 * TProgramFolders::Choose picks for each. A table row names the folders to create, the
 * executable's folder and the start folder; the fixture turns these relative names into full paths
 * and packs them into the TFolderFacts that Choose takes. The layout has to be on disk before
 * Choose runs, because the answer depends on which folders exist. Further tests cover the creation
 * of the writable folders, the places' data and a build with no install folders configured.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One way the program can lie on disk and be started, in a folder of its
// own: the configured install folders are usr/bin and usr/share/orvik, the
// user's home/.local/share and home/.config.
struct FolderCase {
    const char *name;
    std::vector<const char *> folders; // made before the choice
    // Written as "bin=usr/bin": the link's own name first, then what it points to. Both are
    // relative to the test's root, as are the other paths in a row.
    const char *link;                  // a symbolic link "link=target", or empty
    const char *executableDir;
    const char *currentDir;
    bool installed;
    const char *settingsFile;
    const char *localityFile;
    const char *picture; // where 01.gif is read
    const char *help;    // where orvik.htm is read
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderCase. Failure reports then show the row's name.
void PrintTo(const FolderCase &c, std::ostream *os) { *os << c.name; }

// Pictures and help are looked up separately. In StartFolderWithPicturesOnly, work/grafika exists
// but work/help does not, so the picture comes from work and the help from build/bin. The expected
// files themselves are not created; the rows fix paths only.
const FolderCase folderCases[] = {
    {"BuildOutputStartedInItsOwnFolder",
     {"build/bin/grafika", "build/bin/help"}, "", "build/bin", "build/bin", false,
     "build/bin/orvik.ini", "build/bin/lokality.xml", "build/bin/grafika/01.gif", "build/bin/help/orvik.htm"},
    // The data beside the executable, the locality file in the start folder.
    {"BuildOutputStartedFromAnotherFolder",
     {"build/bin/grafika", "build/bin/help", "tmp"}, "", "build/bin", "tmp", false,
     "build/bin/orvik.ini", "tmp/lokality.xml", "build/bin/grafika/01.gif", "build/bin/help/orvik.htm"},
    {"StartFolderWithItsOwnPicturesAndHelp",
     {"build/bin/grafika", "build/bin/help", "work/grafika", "work/help"}, "", "build/bin", "work", false,
     "build/bin/orvik.ini", "work/lokality.xml", "work/grafika/01.gif", "work/help/orvik.htm"},
    {"StartFolderWithPicturesOnly",
     {"build/bin/grafika", "build/bin/help", "work/grafika"}, "", "build/bin", "work", false,
     "build/bin/orvik.ini", "work/lokality.xml", "work/grafika/01.gif", "build/bin/help/orvik.htm"},
    // Root can write usr/bin, and the start folder has pictures of its own:
    // neither makes the program any less installed.
    {"InstalledWithAWritableBinFolder",
     {"usr/bin", "usr/share/orvik/grafika", "usr/share/orvik/help", "work/grafika", "work/help"}, "", "usr/bin",
     "work", true, "home/.config/orvik/orvik.ini", "home/.local/share/orvik/lokality.xml",
     "usr/share/orvik/grafika/01.gif", "usr/share/orvik/help/orvik.htm"},
    // A merged /usr: /bin is /usr/bin.
    {"InstalledAndStartedThroughALinkedBinFolder",
     {"usr/bin", "usr/share/orvik", "work"}, "bin=usr/bin", "bin", "work", true,
     "home/.config/orvik/orvik.ini", "home/.local/share/orvik/lokality.xml",
     "usr/share/orvik/grafika/01.gif", "usr/share/orvik/help/orvik.htm"},
    {"InTheBinFolderWithoutTheInstalledData",
     {"usr/bin/grafika", "usr/bin/help", "work"}, "", "usr/bin", "work", false,
     "usr/bin/orvik.ini", "work/lokality.xml", "usr/bin/grafika/01.gif", "usr/bin/help/orvik.htm"},
    {"ACopyElsewhereWhileThePackageIsInstalled",
     {"usr/bin", "usr/share/orvik", "opt/orvik/grafika", "opt/orvik/help", "work"}, "", "opt/orvik", "work", false,
     "opt/orvik/orvik.ini", "work/lokality.xml", "opt/orvik/grafika/01.gif", "opt/orvik/help/orvik.htm"},
};

// Serves TEST_P and TEST_F alike. GetParam() may be called only in the TEST_P, as a plain TEST_F
// has no parameter and GoogleTest aborts on the call.
class ProgramFolders : public testing::TestWithParam<FolderCase> {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test works with a root that
    // was not created.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    // Only composes a path under the root; nothing is created or looked up.
    QString in(const char *name) const { return root.filePath(QLatin1String(name)); }

    TFolderFacts facts(const char *executableDir, const char *currentDir) const
    {
        // The order inside the braces matters. The user's data folder precedes the configuration
        // folder, and the program folder precedes the shared data folder; swapping the first pair
        // would exchange the places expected for lokality.xml and orvik.ini.
        return {in(executableDir), in(currentDir), {in("home/.local/share"), in("home/.config")},
                {in("usr/bin"), in("usr/share/orvik")}};
    }

    // GoogleTest constructs a new fixture for each test, so each gets an empty root, which is
    // deleted with the fixture.
    QTemporaryDir root;
};

TEST_P(ProgramFolders, AreChosenByWhereTheProgramLies)
{
    const FolderCase &c = GetParam();
    for (const char *folder : c.folders)
        ASSERT_TRUE(QDir().mkpath(in(folder))) << folder;
    // An empty string starts with its terminating zero, so rows without a link skip this. For
    // "bin=usr/bin" the split gives link[0] = "bin" and link[1] = "usr/bin"; QFile::link takes the
    // target first and the link's name second.
    if (*c.link) {
        const QStringList link = QString::fromLatin1(c.link).split(QLatin1Char('='));
        ASSERT_TRUE(QFile::link(root.filePath(link[1]), root.filePath(link[0])));
    }
    // Taken after the layout is made and before the choice, so that a difference can only come
    // from what follows. No row creates "home", so a user folder made too early would show up in
    // the second listing.
    const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const TProgramFolders folders = TProgramFolders::Choose(facts(c.executableDir, c.currentDir));
    EXPECT_EQ(folders.Installed(), c.installed);
    EXPECT_EQ(folders.SettingsFile(), in(c.settingsFile));
    EXPECT_EQ(folders.LocalityFile(), in(c.localityFile));
    EXPECT_EQ(folders.LocalityFolder(), QFileInfo(in(c.localityFile)).path());
    EXPECT_EQ(folders.PictureFile(QStringLiteral("01.gif")), in(c.picture));
    EXPECT_EQ(folders.HelpFile(QStringLiteral("orvik.htm")), in(c.help));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before)
        << "choosing created something";
}

// The row names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, ProgramFolders, testing::ValuesIn(folderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgramFolders, OnlyTheFoldersWrittenToAreMade)
{
    ASSERT_TRUE(QDir().mkpath(in("usr/bin")));
    ASSERT_TRUE(QDir().mkpath(in("usr/share/orvik")));
    // The start folder "work" is deliberately not created; its absence is checked again at the
    // end.
    const TProgramFolders folders = TProgramFolders::Choose(facts("usr/bin", "work"));
    ASSERT_TRUE(folders.Installed());
    folders.MakeWritableFolders();
    EXPECT_TRUE(QFileInfo(in("home/.config/orvik")).isDir());
    EXPECT_TRUE(QFileInfo(in("home/.local/share/orvik")).isDir());
    EXPECT_FALSE(QFileInfo::exists(in("usr/share/orvik/grafika")));
    EXPECT_FALSE(QFileInfo::exists(in("work")));
}

// The places' data lies with the pictures: installed, in the data folder;
// otherwise in the start folder where it holds them, else beside the program.
TEST_F(ProgramFolders, FindThePlacesWhereThePicturesAre)
{
    // The first row has places in the start folder too, yet expects the installed data folder: an
    // installed program does not look at where it was started. The other two differ only in
    // work/places, which moves the answer from build/bin to work.
    const struct {
        const char *executableDir;
        const char *currentDir;
        std::vector<const char *> folders;
        const char *zones;
    } cases[] = {
        {"usr/bin", "work", {"usr/bin", "usr/share/orvik", "work/places"}, "usr/share/orvik/places/zones.bin"},
        {"build/bin", "work", {"build/bin/places", "work"}, "build/bin/places/zones.bin"},
        {"build/bin", "work", {"build/bin/places", "work/places"}, "work/places/zones.bin"},
    };
    for (const auto &c : cases) {
        for (const char *folder : c.folders)
            ASSERT_TRUE(QDir().mkpath(in(folder))) << folder;
        const TProgramFolders folders = TProgramFolders::Choose(facts(c.executableDir, c.currentDir));
        EXPECT_EQ(folders.PlacesFile(QStringLiteral("zones.bin")), in(c.zones)) << c.zones;
        // Each row needs an empty root. If work/places from the first row were left behind, the
        // second row would find it and answer work/places/zones.bin instead of
        // build/bin/places/zones.bin.
        ASSERT_TRUE(QDir(root.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(root.path()));
    }
}

TEST_F(ProgramFolders, ABuildWithoutInstallFoldersIsNeverInstalled)
{
    ASSERT_TRUE(QDir().mkpath(in("bin")));
    // The executable's folder and the start folder are the same here, so lokality.xml, which goes
    // to the start folder when the program is not installed, is expected in bin.
    TFolderFacts unconfigured = facts("bin", "bin");
    unconfigured.install = {};
    const TProgramFolders folders = TProgramFolders::Choose(unconfigured);
    EXPECT_FALSE(folders.Installed());
    EXPECT_EQ(folders.LocalityFile(), in("bin/lokality.xml"));
}

} // namespace
