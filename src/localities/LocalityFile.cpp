/*
 * Reads, checks and rewrites the locality file under a lock file placed beside it. A load recovers
 * an interrupted update, reads and checks the records, and moves a damaged file aside under a free
 * name. A save takes the same lock, refuses when the file is no longer the one the document knows,
 * copies hand edits if there are any, and then replaces the file. The outcome of a load selects a
 * row of LoadAnswers, which gives both its effect on the program and the message shown.
 */
#include "localities/LocalityFile.h"

#include "platform/FileLock.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// QFileInfo::exists follows links and is false for one that points nowhere, so links are tested
// separately: a dangling link still occupies its name.
bool Taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

TFileRefusal LockRefusal(const QString &path)
{
    TFileRefusal refusal;
    refusal.status = TReadStatus::Locked;
    refusal.lockFile = LocalityLockPath(path);
    return refusal;
}

LoadResult Refused(LoadOutcome outcome, const TFileRefusal &refusal)
{
    return {outcome, {}, {}, TXmlDocument::CreateEmpty(), false, refusal};
}

// The read and the check, with no lock and no change to any file.
LoadResult ReadAndCheck(const QString &path)
{
    const TFileRead file = ReadRegularFile(path, MaxLocalityFileSize);
    switch (file.status) {
    case TReadStatus::Missing: {
        // A file that turns up before the defaults are written is someone
        // else's: the document stands for a missing one.
        TXmlDocument document = TXmlDocument::CreateEmpty();
        // Tied to the missing state, so WriteLocalityFile can tell when a file has appeared at the
        // path since.
        document.SetFileIdentity(path, file.identity);
        return {LoadOutcome::Missing, {}, {}, std::move(document), false};
    }
    case TReadStatus::TooLarge:
        return Refused(LoadOutcome::TooLarge, file.refusal);
    case TReadStatus::NotRegular:
        return Refused(LoadOutcome::NotRegular, file.refusal);
    case TReadStatus::Unreadable:
    // Both give the same outcome; the refusal passed along keeps the difference for the message.
    case TReadStatus::Locked:
        return Refused(LoadOutcome::Unreadable, file.refusal);
    case TReadStatus::Read:
        break;
    }

    QVector<TLocality> records;
    std::optional<TXmlDocument> document;
    try {
        document = TXmlDocument::Read(path, file, records);
    } catch (const std::runtime_error &) {
        // Nothing could be parsed, so readable is false; a file that parses but has faulty fields
        // is also Damaged, yet keeps its records and readable true.
        return {LoadOutcome::Damaged, {}, {}, TXmlDocument::CreateEmpty(), false};
    }
    // A single invalid field in any record makes the whole file Damaged.
    const LoadOutcome outcome = CountFaults(records) > 0 ? LoadOutcome::Damaged : LoadOutcome::Loaded;
    return {outcome, std::move(records), {}, std::move(*document), true};
}

TFileWriteError LockFailure(const QString &path, const TFileLock &lock)
{
    if (lock.status() == TFileLock::Status::Busy) {
        const TFileRefusal refusal = LockRefusal(path);
        // The refusal is captured by value, since the text is made later, in the language asked
        // for, when this local is gone.
        return TFileWriteError(path, [refusal](TUiLanguage language) { return RefusalText(refusal, language); },
                               Boxes::FileNotWritten);
    }
    return TFileWriteError(path, lock.reason());
}

// The first free name among path.bak, path.bak-2 ...
QString KeepHandEdits(const QString &path, const QByteArray &bytes)
{
    const QString base = path + QStringLiteral(".bak");
    // Has no upper limit: it goes on to the next number when a name is taken or WriteNewFile
    // returns false, so no earlier copy is replaced.
    for (int n = 1;; ++n) {
        QString copy = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (!Taken(copy) && WriteNewFile(copy, bytes, path))
            return copy;
    }
}

// Needs one row for every LoadOutcome: LoadAnswer dereferences the row it finds without testing
// for the end. A null box means there is nothing to tell the user.
const TLoadAnswer LoadAnswers[] = {
    {LoadOutcome::Missing, &Boxes::MissingFile, IDialogs::Icon::Warning, TLoadEffect::Defaults},
    {LoadOutcome::Loaded, nullptr, IDialogs::Icon::None, TLoadEffect::Records},
    {LoadOutcome::Damaged, &Boxes::DamagedFile, IDialogs::Icon::Warning, TLoadEffect::EndsProgram},
    {LoadOutcome::TooLarge, &Boxes::LocalityFileTooLarge, IDialogs::Icon::Warning, TLoadEffect::WithoutDatabase},
    {LoadOutcome::NotRegular, &Boxes::LocalityFileUnreadable, IDialogs::Icon::Warning, TLoadEffect::WithoutDatabase},
    {LoadOutcome::Unreadable, &Boxes::LocalityFileUnreadable, IDialogs::Icon::Warning, TLoadEffect::WithoutDatabase},
    {LoadOutcome::DamagedNotMoved, &Boxes::DamagedFileNotMoved, IDialogs::Icon::Warning, TLoadEffect::WithoutDatabase},
};

} // namespace

TLocalityFileChanged::TLocalityFileChanged(const QString &path)
    : TFileWriteError(path, Boxes::LocalityFileChanged.in(ulEnglish).arg(QDir::toNativeSeparators(path)).toStdString(),
                      [](TUiLanguage) { return QString(); })
{
}

QString TLocalityFileChanged::message(TUiLanguage language) const
{
    return Boxes::LocalityFileChanged.in(language).arg(QDir::toNativeSeparators(path()));
}

// Built from the final target, so all paths that lead to the same target share one lock. A target
// /data/places.xml gives /data/.places.xml.lock.
QString LocalityLockPath(const QString &path)
{
    const QFileInfo target(FinalTarget(path));
    return QDir(target.path()).filePath(QStringLiteral(".%1.lock").arg(target.fileName()));
}

LoadResult ReadLocalityFile(const QString &path)
{
    // A writer makes the lock file; with none there is no writer to wait for,
    // and a reader makes no file.
    const TFileLock lock(LocalityLockPath(path), TFileLock::Mode::Shared, LocalityLockWaitMs, false);
    if (lock.status() == TFileLock::Status::Busy)
        return Refused(LoadOutcome::Unreadable, LockRefusal(path));
    return ReadAndCheck(path);
}

LoadResult LoadLocalityFile(const QString &path)
{
    // Where no lock file can be made (a read-only folder) nothing can be
    // written either, and the file is read as it is.
    const TFileLock lock(LocalityLockPath(path), TFileLock::Mode::Exclusive, LocalityLockWaitMs);
    if (lock.status() == TFileLock::Status::Busy)
        return Refused(LoadOutcome::Unreadable, LockRefusal(path));
    // Done under the lock and before the read, so that the check sees the file as the recovery
    // leaves it.
    RecoverInterruptedUpdate(path);
    LoadResult result = ReadAndCheck(path);
    if (result.outcome == LoadOutcome::Damaged) {
        result.backupPath = MoveAside(path, &result.refusal.reason);
        if (result.backupPath.isEmpty()) {
            // The damaged file still stands at the path. This outcome maps to WithoutDatabase,
            // under which TLocalityDatabase::Save writes nothing, so the file is not overwritten.
            result.outcome = LoadOutcome::DamagedNotMoved;
            result.records.clear();
            result.readable = false;
        } else {
            // Moved by the program itself: a file written there later is a new one.
            result.document.SetFileIdentity(path, TFileIdentity());
        }
    }
    return result;
}

// The lock is held from the identity check to the replacement, so another program that takes this
// lock cannot write in between. Unlike a load, a save does not go on when the lock cannot be had
// for any reason.
TWriteReport WriteLocalityFile(TXmlDocument &document, const QVector<TLocality> &records, const QString &path)
{
    const TFileLock lock(LocalityLockPath(path), TFileLock::Mode::Exclusive, LocalityLockWaitMs);
    if (!lock.held())
        throw LockFailure(path, lock);
    RecoverInterruptedUpdate(path);
    const TFileRead current = ReadRegularFile(path, MaxLocalityFileSize);
    const std::optional<TFileIdentity> seen = document.FileIdentity(path);
    // With no identity recorded for this path there is nothing to compare, and the write goes
    // ahead.
    if (seen && IdentityFound(current) != *seen)
        throw TLocalityFileChanged(path);

    // Made before any file is copied or replaced, so an exception here leaves both the file and
    // its copies as they were.
    const QByteArray bytes = document.Serialized(records, path);
    TWriteReport report;
    // The copy is made from the bytes read above under the lock, and before the replacement, after
    // which they would be gone from the path.
    if (document.HoldsForeignContent() && current.status == TReadStatus::Read)
        report.handEditsCopy = KeepHandEdits(path, current.bytes);
    // The document is told of the new file at once, because the next save compares its recorded
    // identity with what is then at the path.
    document.Written(path, ReplaceFile(path, bytes));
    return report;
}

QString MoveAside(const QString &path, QString *reason)
{
    const QString base = path + QStringLiteral(".damaged");
    QString backup = base;
    // Tries path.damaged, then path.damaged-2, path.damaged-3 and so on until a name is free.
    for (int n = 2; Taken(backup); ++n)
        backup = base + QStringLiteral("-%1").arg(n);
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(backup);
    // Never over an existing file, even one made since the name was chosen;
    // a file system that cannot rename so gets a second name, then loses the first.
    int moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // EINVAL is how renameat2 reports a file system without RENAME_NOREPLACE. link also fails on
    // an existing name, so the rule holds here too; if it fails, the file keeps its first name.
    if (moved != 0 && errno == EINVAL && ::link(from.constData(), to.constData()) == 0)
        moved = ::unlink(from.constData());
    if (moved == 0)
        return backup;
    // No call comes between, so errno is still that of the rename, link or unlink that failed
    // last.
    if (reason)
        *reason = SystemReason(errno);
    return QString();
}

const TLoadAnswer &LoadAnswer(LoadOutcome outcome)
{
    return *std::find_if(std::begin(LoadAnswers), std::end(LoadAnswers),
                         [outcome](const TLoadAnswer &answer) { return answer.outcome == outcome; });
}

QString LoadNoticeText(const TLoadNotice &notice, TUiLanguage language)
{
    const TLoadAnswer &answer = LoadAnswer(notice.outcome);
    if (!answer.box)
        return QString();
    QString text = answer.box->text.in(language);
    switch (notice.outcome) {
    case LoadOutcome::Damaged:
        // ReadLocalityFile reports damage without moving the file, so there may be no backup to
        // name.
        if (notice.backupPath.isEmpty())
            return text;
        return text + QStringLiteral("\n\r\n\r")
               + Boxes::DamagedFileBackup.in(language).arg(QFileInfo(notice.backupPath).fileName());
    case LoadOutcome::TooLarge:
        // The shift turns bytes into whole mebibytes: 3145728 >> 20 is 3.
        return text + QStringLiteral("\n\r\n\r") + Boxes::LocalityFileLimit.in(language).arg(MaxLocalityFileSize >> 20);
    case LoadOutcome::NotRegular:
    case LoadOutcome::Unreadable:
    case LoadOutcome::DamagedNotMoved:
        // These box texts carry a placeholder, which the reason for the refusal fills.
        return text.arg(RefusalText(notice.refusal, language));
    case LoadOutcome::Missing:
    case LoadOutcome::Loaded:
        break;
    }
    return text;
}
