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
    m_readable = loaded.readable;
    m_document = std::move(loaded.document);
    emit aboutToChange();
    if (m_effect == TLoadEffect::Defaults)
        m_records = DefaultLocalities();
    else if (m_effect == TLoadEffect::WithoutDatabase)
        m_records.clear();
    else
        m_records = std::move(loaded.records);
    m_sorted = false;
    emit changed();
    return loaded.outcome;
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
    if (const std::optional<TLocalityField> field = FirstRefusedField(locality))
        return {TAddResult::Kind::FieldRefused, *field};
    emit aboutToChange();
    if (m_sorted) {
        m_records.insert(SortedPlace(m_records, locality, m_locale), locality);
    } else {
        m_records.append(locality);
        SortLocalities(m_records, m_locale);
        m_sorted = true;
    }
    emit changed();
    return {TAddResult::Kind::Added};
}

int TLocalityDatabase::Remove(int record)
{
    if (record < 1 || record > Count())
        return std::min(record, Count());
    emit aboutToChange();
    m_records.removeAt(record - 1);
    emit changed();
    return std::min(record, Count());
}

TWriteReport TLocalityDatabase::Save()
{
    if (Refused())
        return {};
    return WriteLocalityFile(m_document, m_records, m_path);
}
