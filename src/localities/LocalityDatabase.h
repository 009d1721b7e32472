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
    // told the user; a damaged file is moved aside and its records stay as
    // far as they were read; a file that is not read gives no records.
    LoadOutcome Load();
    LoadOutcome Outcome() const { return m_notice.outcome; }
    // What the user is to be told of the load.
    const TLoadNotice &Notice() const { return m_notice; }
    // The file was found damaged: the program is to end.
    bool Damaged() const { return m_effect == TLoadEffect::EndsProgram; }
    // The file was not read, and is never written.
    bool Refused() const { return m_effect == TLoadEffect::WithoutDatabase; }
    // The file was read as XML, whatever its records hold.
    bool Readable() const { return m_readable; }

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

signals:
    // Before and after every change of the records.
    void aboutToChange();
    void changed();

private:
    QString m_path;
    QLocale m_locale;
    TXmlDocument m_document = TXmlDocument::CreateEmpty();
    QVector<TLocality> m_records;
    bool m_sorted = false; // once sorted, a record added goes straight to its place
    TLoadNotice m_notice;
    TLoadEffect m_effect = TLoadEffect::Records;
    bool m_readable = false;
};
