#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class FoldersTest : public testing::Test {
protected:
    QString in(const char *name) const { return root.filePath(QLatin1String(name)); }

    QTemporaryDir root;
};

TEST_F(FoldersTest, AWritableProgramFolderKeepsEverythingWhereItWas)
{
    const TProgramFolders folders =
        ChooseProgramFolders(in("bin/"), in("work"), true, {in("home/.local/share"), in("home/.config")});
    EXPECT_EQ(folders.settings, in("bin"));
    EXPECT_EQ(folders.localities, in("work"));
    EXPECT_EQ(folders.data, in("work"));
    EXPECT_FALSE(QFileInfo::exists(in("home")));
}

TEST_F(FoldersTest, AnInstalledProgramUsesTheUsersFoldersAndMakesThem)
{
    const TProgramFolders folders =
        ChooseProgramFolders(in("usr/bin"), in("work"), false, {in("home/.local/share"), in("home/.config")});
    EXPECT_EQ(folders.settings, in("home/.config/orvik"));
    EXPECT_EQ(folders.localities, in("home/.local/share/orvik"));
    EXPECT_EQ(folders.data, in("usr/share/orvik"));
    EXPECT_FALSE(QFileInfo::exists(in("home")));
    MakeProgramFolders(folders);
    EXPECT_TRUE(QFileInfo(folders.settings).isDir());
    EXPECT_TRUE(QFileInfo(folders.localities).isDir());
}

TEST_F(FoldersTest, WritabilityIsAskedWithoutWritingAnything)
{
    EXPECT_TRUE(IsWritableFolder(root.path()));
    EXPECT_TRUE(QDir(root.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(IsWritableFolder(in("missing")));
}

TEST_F(FoldersTest, AFolderWithoutWritePermissionIsNotWritable)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    QDir().mkpath(in("usr/bin"));
    QFile::setPermissions(in("usr/bin"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(IsWritableFolder(in("usr/bin")));
    QFile::setPermissions(in("usr/bin"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
