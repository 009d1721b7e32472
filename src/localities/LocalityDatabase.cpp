/*
 * Holds the locality records between a load and a save, along with a list of the changes the file
 * lacks. Load fills the records and empties that list, Add and Remove edit the records and log
 * each change, and Save writes everything and empties the list. Reload reads the file again and
 * replays the logged changes on the fresh records.
 */
#include "localities/LocalityDatabase.h"

#include <algorithm>

TLocalityDatabase::TLocalityDatabase(QString path, const QLocale &locale, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_locale(locale)
{
}

TLocality TLocalityDatabase::Record(int record) const
{
    return record >= 1 && record <= Count() ? m_records[record - 1] : TLocality{};
}

LoadOutcome TLocalityDatabase::Load()
{
    LoadResult loaded = LoadLocalityFile(m_path);
    m_notice = loaded.notice();
    m_effect = LoadAnswer(loaded.outcome).effect;
    m_document = std::move(loaded.document);
    emit aboutToChange();
    if (m_effect == TLoadEffect::Defaults)
        m_records = DefaultLocalities();
    else if (m_effect == TLoadEffect::Records)
        m_records = std::move(loaded.records);
    else
        m_records.clear();
    m_sorted = false;
    m_pending.clear();
    emit changed();
    return loaded.outcome;
}

LoadOutcome TLocalityDatabase::Reload(TPendingUse use)
{
    // Copied first, because Load clears m_pending.
    const QVector<TPendingChange> pending = m_pending;
    const LoadOutcome outcome = Load();
    Sort();
    if (use == TPendingUse::Drop || Refused() || Damaged())
        return outcome;
    emit aboutToChange();
    for (const TPendingChange &change : pending) {
        if (change.added) {
            Insert(change.record);
        } else if (const qsizetype at = m_records.indexOf(change.record); at >= 0) {
            m_records.removeAt(at);
        } else {
            // Already gone from the file, so the removal is not logged again and no longer counts
            // as unsaved.
            continue;
        }
        m_pending.append(change);
    }
    emit changed();
    return outcome;
}

void TLocalityDatabase::Sort()
{
    emit aboutToChange();
    SortLocalities(m_records, m_locale);
    m_sorted = true;
    emit changed();
}

TAddResult TLocalityDatabase::Add(const TLocality &locality)
{
    if (Refused())
        return {TAddResult::Kind::FileRefused};
    // May throw, so it runs before aboutToChange: listeners never see that signal without its
    // changed.
    if (const std::optional<TLocalityField> field = FirstRefusedField(locality))
        return {TAddResult::Kind::FieldRefused, *field};
    emit aboutToChange();
    Insert(locality);
    m_pending.append({true, locality});
    emit changed();
    return {TAddResult::Kind::Added};
}

void TLocalityDatabase::Insert(const TLocality &locality)
{
    if (m_sorted) {
        m_records.insert(SortedPlace(m_records, locality, m_locale), locality);
    } else {
        // Still in the file's order, where SortedPlace's binary search would not hold.
        m_records.append(locality);
        SortLocalities(m_records, m_locale);
        m_sorted = true;
    }
}

int TLocalityDatabase::Remove(int record)
{
    if (record < 1 || record > Count())
        return std::min(record, Count());
    emit aboutToChange();
    m_pending.append({false, m_records.takeAt(record - 1)});
    emit changed();
    // Removing record 5 of 5 gives min(5, 4) = 4; removing the only one gives 0.
    return std::min(record, Count());
}

TWriteReport TLocalityDatabase::Save()
{
    if (Refused())
        return {};
    TWriteReport report = WriteLocalityFile(m_document, m_records, m_path);
    // Reached only when the write did not throw, so a failed save keeps its changes pending.
    m_pending.clear();
    return report;
}
