#pragma once

#include <QString>

// Where the program keeps its files, each folder without a trailing separator.
struct TProgramFolders {
    QString settings;   // orvik.ini
    QString localities; // lokality.xml
    QString data;       // the pictures (grafika/) and help pages (help/)
};

// The user's own base folders, as the desktop names them
// (QStandardPaths::GenericDataLocation and GenericConfigLocation).
struct TUserFolders {
    QString dataHome;   // e.g. ~/.local/share
    QString configHome; // e.g. ~/.config
};

// A program folder that can be written to (the build output, a copied
// folder) keeps everything where the program has always had it: orvik.ini
// beside the executable, lokality.xml, the pictures and the help pages in the
// current folder. An installed program's folder never can: then lokality.xml
// lives in the user's data folder and orvik.ini in the user's config folder
// (both "orvik"), and the pictures and help pages are read from the installed
// share folder beside the executable's (../share/orvik). Creates nothing.
TProgramFolders ChooseProgramFolders(const QString &executableDir, const QString &currentDir,
                                     bool programFolderWritable, const TUserFolders &user);

// Creates the folders the program writes to, where they are missing.
void MakeProgramFolders(const TProgramFolders &folders);

// The user's base folders of this session.
TUserFolders SessionUserFolders();

// Whether files may be created in the folder, as the system answers for this
// process; nothing is written to find out.
bool IsWritableFolder(const QString &folder);
