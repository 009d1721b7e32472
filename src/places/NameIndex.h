#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <functional>
#include <vector>

// How a name matches what the user typed, best first.
enum class TMatch { Exact, Prefix, Contained };

// The folded names of a list of records, searchable by the three matches.
// A record may have more than one name (a name and its alternate); records
// rank in the order in which their names were added.
class TNameIndex {
public:
    // Adds a name of the record; the name is folded by FoldForMatching.
    void Add(int record, QStringView name);

    // Calls found(record) for every name that matches the folded key in that
    // way and in no better one, in rank order, until found returns false.
    // A record with two matching names is reported for each. Nothing matches
    // an empty key.
    void Find(QByteArrayView key, TMatch match, const std::function<bool(int record)> &found) const;

    // Memory held, in bytes.
    qsizetype Bytes() const;

private:
    // Which name holds the byte at a position of m_names.
    std::size_t NameAt(qsizetype position) const;

    // Every folded name in UTF-8, each after a line feed, and one line feed
    // at the end: "\nzilina\nkosice\n". A line feed never occurs in a name,
    // so a prefix is a match of "\n" + key, an exact name one of
    // "\n" + key + "\n".
    QByteArray m_names = QByteArray(1, '\n');
    std::vector<quint32> m_starts; // where each name begins in m_names
    std::vector<int> m_records;    // the record of each name
};
