#pragma once

#include "localities/Locality.h"
#include "localities/XmlDocument.h"
#include "platform/Folders.h"

#include <QString>
#include <QVector>

enum class LoadOutcome {
    Missing,  // no file: show the missing-file box, then write the defaults
    Loaded,   // read, every record valid
    Damaged,  // unreadable, not well-formed or holding an invalid field; moved aside
    TooLarge, // larger than MaxLocalityFileSize: not read, left exactly as it is
};

struct LoadResult {
    LoadOutcome outcome;
    // The records in file order; empty when the file is missing or unreadable.
    QVector<TLocality> records;
    // Where a damaged file was moved; empty when it could not be moved.
    QString backupPath;
    // The file's declaration and root, ready for the next write; a new empty
    // document when there was no readable file.
    TXmlDocument document;
    // The file was read as XML (its records may still be invalid).
    bool readable;
};

// Reads and checks the locality file and touches nothing: backupPath stays empty.
LoadResult ReadLocalityFile(const QString &path);

// Reads and checks the locality file. A damaged file is moved aside, never
// deleted; a valid one and one too large to read are left untouched.
LoadResult LoadLocalityFile(const QString &path);

// Writes these records, in this order, in the document's frame to path.
// Throws std::runtime_error when the file cannot be written; the old file then
// stays whole.
void WriteLocalityFile(TXmlDocument &document, const QVector<TLocality> &records,
                       const QString &path);

// Renames the file to the first free name among path + ".damaged",
// path + ".damaged-2", path + ".damaged-3" ... so that an earlier backup is never
// overwritten. Returns the new path, or an empty text when the rename failed.
QString MoveAside(const QString &path);
