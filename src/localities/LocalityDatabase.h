#pragma once

#include "localities/LocalityFile.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

// What became of a place offered to the database.
struct TAddResult {
    enum class Kind {
        Added,        // sorted in; the first record is the one to show
        FileRefused,  // the file is not to be written, so nothing is added
        FieldRefused, // `field` may not stand in a record
    } kind;
    TLocalityField field = lfMesto;
};

// What to do, on reading the file again, with the changes it does not hold.
enum class TPendingUse {
    Apply, // made again on the file's records, to be saved
    Drop,  // the file's records as they are
};

// The locality database while the program runs: the records in the order
// shown, and the file they come from and go to. The file is read once and
// rewritten whole after every change the caller saves. Records count from 1,
// as they are shown; 0 means none.
class TLocalityDatabase : public QObject {
    Q_OBJECT

public:
    // The file at path; its records are sorted in the collation of locale.
    TLocalityDatabase(QString path, const QLocale &locale, QObject *parent = nullptr);

    const QString &Path() const { return m_path; }
    const QVector<TLocality> &Records() const { return m_records; }
    int Count() const { return int(m_records.size()); }
    // The record, or an empty one outside 1 ... Count().
    TLocality Record(int record) const;

    // Reads the file, as LoadAnswer tells the outcome's effect: a missing
    // file gives the default localities, which the caller saves once it has
    // told the user; a damaged file is moved aside and gives no records, as
    // the program is to end; a file that is not read gives no records.
    LoadOutcome Load();
    // Reads the file again as another program left it, and sorts it. The
    // changes it does not hold yet are applied to its records (an erased
    // record goes where it is found, and is not looked for where it is gone)
    // and wait for the next save, or dropped. A file that is no longer read,
    // or is damaged, takes none.
    LoadOutcome Reload(TPendingUse use);
    LoadOutcome Outcome() const { return m_notice.outcome; }
    // What the user is to be told of the load.
    const TLoadNotice &Notice() const { return m_notice; }
    // The file was found damaged: the program is to end.
    bool Damaged() const { return m_effect == TLoadEffect::EndsProgram; }
    // The file was not read, and is never written.
    bool Refused() const { return m_effect == TLoadEffect::WithoutDatabase; }

    void Sort();
    // A typed place, sorted in with the others. Throws TConversionError for a number that is
    // no integer at all; nothing has changed then.
    TAddResult Add(const TLocality &locality);
    // Removes the record; the records after it move up by one. Returns the
    // record to show afterwards: the one that followed, or the new last one,
    // or 0 when none is left.
    int Remove(int record);
    // Writes every record, in the order shown, to the file; a refused file
    // is left as it is. Throws as WriteLocalityFile does when the file cannot
    // be written: the records keep the change, and the next save writes it.
    TWriteReport Save();
    // Holds changes that no save has written yet: they go with the program.
    bool Unsaved() const { return !m_pending.isEmpty(); }

signals:
    // Before and after every change of the records.
    void aboutToChange();
    void changed();

private:
    // A change made since the file last held the records.
    struct TPendingChange {
        bool added; // else removed
        TLocality record;
    };

    void Insert(const TLocality &locality);

    QString m_path;
    QLocale m_locale;
    TXmlDocument m_document = TXmlDocument::CreateEmpty();
    QVector<TLocality> m_records;
    bool m_sorted = false; // once sorted, a record added goes straight to its place
    TLoadNotice m_notice;
    TLoadEffect m_effect = TLoadEffect::Records;
    QVector<TPendingChange> m_pending; // in the order they were made
};
