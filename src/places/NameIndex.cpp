#include "places/NameIndex.h"

#include "places/Fold.h"

#include <algorithm>
#include <cstring>

void TNameIndex::Add(int record, QStringView name)
{
    // Folding turns every line feed into a blank.
    const QByteArray folded = FoldForMatching(name).toUtf8();
    m_starts.push_back(quint32(m_names.size()));
    m_records.push_back(record);
    m_names += folded;
    m_names += '\n';
}

std::size_t TNameIndex::NameAt(qsizetype position) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), quint32(position));
    return std::size_t(after - m_starts.begin()) - 1;
}

void TNameIndex::Find(QByteArrayView key, TMatch match, const std::function<bool(int)> &found) const
{
    if (key.isEmpty() || key.contains('\n'))
        return;
    // The pattern, and where it sits relative to the name's first byte.
    QByteArray pattern;
    qsizetype lead = 0;
    if (match != TMatch::Contained) {
        pattern += '\n';
        lead = 1;
    }
    pattern += key;
    if (match == TMatch::Exact)
        pattern += '\n';

    const char *names = m_names.constData();
    const qsizetype size = m_names.size();
    qsizetype from = 0;
    while (from < size) {
        const void *hit =
            memmem(names + from, std::size_t(size - from), pattern.constData(), std::size_t(pattern.size()));
        if (!hit)
            return;
        const qsizetype at = static_cast<const char *>(hit) - names + lead;
        const std::size_t name = NameAt(at);
        const qsizetype start = m_starts[name];
        const qsizetype end = name + 1 < m_starts.size() ? qsizetype(m_starts[name + 1]) - 1 : size - 1;
        // The first match in a name is the leftmost: a contained match at
        // the start is a prefix, a prefix as long as the name is exact.
        const bool better =
            (match == TMatch::Contained && at == start) || (match == TMatch::Prefix && end - start == key.size());
        if (!better && !found(m_records[name]))
            return;
        // The next name's leading line feed is this one's trailing one.
        from = end;
    }
}

qsizetype TNameIndex::Bytes() const
{
    return m_names.capacity() + qsizetype(m_starts.capacity() * sizeof(quint32) + m_records.capacity() * sizeof(int));
}
