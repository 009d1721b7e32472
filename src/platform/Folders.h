#pragma once

#include <QString>

// The names of the two files the program writes of its own.
inline const QString SettingsFileName = QStringLiteral("orvik.ini");
inline constexpr char LocalityFileName[] = "lokality.xml";
// The data folder's subfolders.
inline const QString PicturesFolderName = QStringLiteral("grafika");
inline const QString HelpFolderName = QStringLiteral("help");
// The world's places and their time zones, and their files in it.
inline const QString PlacesFolderName = QStringLiteral("places");
inline const QString GazetteerFileName = QStringLiteral("gazetteer.tsv");
inline const QString ZoneMapFileName = QStringLiteral("zones.bin");

// The folders of a system-wide installation, as the build configured them.
struct TInstallLayout {
    QString binDir;  // where the executables go, e.g. /usr/bin
    QString dataDir; // the pictures and help pages, e.g. /usr/share/orvik
};

// The user's own base folders, as the desktop names them
// (QStandardPaths::GenericDataLocation and GenericConfigLocation).
struct TUserFolders {
    QString dataHome;   // e.g. ~/.local/share
    QString configHome; // e.g. ~/.config
};

// What decides where the program's files are.
struct TFolderFacts {
    QString executableDir;
    QString currentDir;
    TUserFolders user;
    TInstallLayout install;
};

// Where the program keeps and finds its files; every path of the program's
// own files comes from here.
//
// An installed program is one whose executable lies in the configured bin
// folder while the configured data folder exists; whether a folder can be
// written (root can write /usr/bin) has no say. It keeps orvik.ini in the
// user's config folder and lokality.xml in the user's data folder (both
// under "orvik"), and reads its pictures and help pages from the installed
// data folder.
//
// Any other program (the build output, an unpacked copy) keeps orvik.ini
// beside its executable and lokality.xml in the current folder; it reads
// grafika/, help/ and places/ from the current folder where that holds
// them, else from beside the executable, so it can be started from any folder.
class TProgramFolders {
public:
    // Looks at the file system, creates nothing.
    static TProgramFolders Choose(const TFolderFacts &facts);

    bool Installed() const { return m_installed; }
    QString SettingsFile() const;
    QString LocalityFile() const;
    // The folder that holds the locality file (named in messages about it).
    QString LocalityFolder() const { return m_localities; }
    // A picture of grafika/ by its file name, e.g. "svet.gif".
    QString PictureFile(const QString &name) const;
    // A page of help/ by its file name, e.g. "orvik_en.htm".
    QString HelpFile(const QString &name) const;
    // A file of places/ by its name, e.g. "zones.bin"; found as grafika/ is.
    QString PlacesFile(const QString &name) const;

    // Creates the folders that the program writes to, where they are missing.
    void MakeWritableFolders() const;

private:
    QString m_settings;   // folder of orvik.ini
    QString m_localities; // folder of lokality.xml
    QString m_pictures;   // grafika/
    QString m_help;       // help/
    QString m_places;     // places/
    bool m_installed = false;
};

// The user's base folders of this session.
TUserFolders SessionUserFolders();
// The installation folders this build was configured for.
TInstallLayout ConfiguredInstallLayout();
// The folders of this process: its executable, its current folder, its user.
TProgramFolders ProcessProgramFolders();
