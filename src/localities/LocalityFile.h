#pragma once

#include "localities/Locality.h"
#include "localities/XmlDocument.h"
#include "platform/Dialogs.h"
#include "platform/FileRead.h"
#include "platform/Folders.h"
#include "platform/SafeFile.h"

#include <QString>
#include <QVector>

struct TBoxText;

// How long a read or a write waits while another program holds the file's
// lock: far longer than any write takes, short enough to report one that
// never ends.
inline constexpr int LocalityLockWaitMs = 10000;

enum class LoadOutcome {
    Missing,         // no file: show the missing-file box, then write the defaults
    Loaded,          // read, every record valid
    Damaged,         // unreadable, not well-formed or holding an invalid field; moved aside
    TooLarge,        // larger than MaxLocalityFileSize: not read, left exactly as it is
    NotRegular,      // a folder, a named pipe, a device ...: never opened for reading, left as it is
    Unreadable,      // the system does not let the program read it, or another program kept its lock: left as it is
    DamagedNotMoved, // damaged, and it could not be moved aside: left as it is
};

// What the load found, as the user is told it.
struct TLoadNotice {
    LoadOutcome outcome = LoadOutcome::Loaded;
    // TooLarge, NotRegular, Unreadable: why the file was not read;
    // DamagedNotMoved: why it could not be moved (the system's reason).
    TFileRefusal refusal;
    // Damaged: where the file was moved.
    QString backupPath;
};

struct LoadResult {
    LoadOutcome outcome;
    // The records in file order; empty when the file is missing or unreadable.
    QVector<TLocality> records;
    // Where a damaged file was moved; empty when it could not be moved.
    QString backupPath;
    // The file's declaration and root, ready for the next write, with the
    // identity of the file read (of a missing file for Missing); a new empty
    // document when there was no readable file.
    TXmlDocument document;
    // The file was read as XML (its records may still be invalid).
    bool readable;
    // Why the file was not read or not moved (see TLoadNotice).
    TFileRefusal refusal = {};

    TLoadNotice notice() const { return {outcome, refusal, backupPath}; }
};

// Reads and checks the locality file and touches nothing: backupPath stays
// empty, no lock file is made (an existing one is waited for), a file whose
// update was cut off is not mended.
LoadResult ReadLocalityFile(const QString &path);

// Reads and checks the locality file under its lock (see LocalityLockPath),
// first putting back the old contents of an update in place that was cut
// off. A damaged file is moved aside, never deleted (DamagedNotMoved when it
// cannot be); any other file is left untouched. This is also the reload of
// a file that another program changed: the records are the file's own now.
LoadResult LoadLocalityFile(const QString &path);

// What a write did besides writing.
struct TWriteReport {
    // Where this write copied the file as it was read before rewriting it,
    // because it held what the program does not write (Boxes::HandEditsKept,
    // said once); empty when it made no copy.
    QString handEditsCopy;
};

// Another program changed, replaced, made or removed the locality file since
// the program last read or wrote it: nothing was written. The caller may
// load the file again (LoadLocalityFile) and apply its change to the fresh
// records, or drop it.
class TLocalityFileChanged : public TFileWriteError {
public:
    explicit TLocalityFileChanged(const QString &path);
    QString message(TUiLanguage language) const override;
};

// Writes these records, in this order, in the document's frame to path,
// under the file's lock, and only when the file is still the one the
// document last read or wrote there (a new document, or one read from
// another file, writes over anything). Before
// the first rewrite of a file that held what the program does not write, the
// file as it was is copied beside it: path + ".bak", or ".bak-2" ... when
// that is taken, so that no copy is ever overwritten. The file keeps its
// mode, owner, group and other names (see ReplaceFile). Throws
// - TLocalityFileChanged when the file changed meanwhile;
// - TLocalityFileWouldBeTooLarge when the file would grow past what the
//   reader takes;
// - TFileWriteError when the file, its lock or the copy cannot be written;
// and in each case the file stays as it was.
TWriteReport WriteLocalityFile(TXmlDocument &document, const QVector<TLocality> &records, const QString &path);

// Renames the file to the first free name among path + ".damaged",
// path + ".damaged-2", path + ".damaged-3" ... so that an earlier backup is never
// overwritten. Returns the new path, or an empty text when the rename failed
// (with the system's reason in `reason` when given).
QString MoveAside(const QString &path, QString *reason = nullptr);

// The lock file beside the locality file (beside the file a link leads to):
// ".lokality.xml.lock". Any program that takes it (flock) before it writes
// the file never interleaves with this one.
QString LocalityLockPath(const QString &path);

// How the main window meets an outcome of the load.
enum class TLoadEffect {
    Defaults,        // the default database, written as the new file
    Records,         // the file's records
    EndsProgram,     // no records: the program ends
    WithoutDatabase, // no records; the file is never written
};

struct TLoadAnswer {
    LoadOutcome outcome;
    const TBoxText *box; // nullptr: no box
    IDialogs::Icon icon;
    TLoadEffect effect;
};

const TLoadAnswer &LoadAnswer(LoadOutcome outcome);

// The text of the outcome's box in that language: the box's own words, then
// what this load adds to them (the damaged file's new name, the size limit,
// the reason why the file was not read or moved).
QString LoadNoticeText(const TLoadNotice &notice, TUiLanguage language);
