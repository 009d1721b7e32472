#include "localities/LocalityDatabase.h"

#include <algorithm>

namespace {

// What each way a load can end means for the database.
struct TOutcomeRule {
    LoadOutcome outcome;
    bool defaults; // the default localities stand in for the file
    bool damaged;  // the program is to end
    bool refused;  // the file is never written
};

const TOutcomeRule outcomeRules[] = {
    {LoadOutcome::Missing, true, false, false},
    {LoadOutcome::Loaded, false, false, false},
    {LoadOutcome::Damaged, false, true, false},
    {LoadOutcome::TooLarge, false, false, true},
};

const TOutcomeRule &RuleOf(LoadOutcome outcome)
{
    return *std::find_if(std::begin(outcomeRules), std::end(outcomeRules),
                         [outcome](const TOutcomeRule &rule) { return rule.outcome == outcome; });
}

} // namespace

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
    const TOutcomeRule &rule = RuleOf(loaded.outcome);
    emit aboutToChange();
    m_records = rule.defaults ? DefaultLocalities() : std::move(loaded.records);
    m_sorted = false;
    emit changed();
    m_document = std::move(loaded.document);
    m_outcome = loaded.outcome;
    m_damaged = rule.damaged;
    m_refused = rule.refused;
    m_readable = loaded.readable;
    m_backupPath = loaded.backupPath;
    return m_outcome;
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
    if (m_refused)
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

void TLocalityDatabase::Save()
{
    if (!m_refused)
        WriteLocalityFile(m_document, m_records, m_path);
}
