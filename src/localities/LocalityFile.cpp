#include "localities/LocalityFile.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

namespace {

bool Taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

LoadResult ReadLocalityFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {LoadOutcome::Missing, {}, {}, TXmlDocument::CreateEmpty(), false};
    if (info.size() > MaxLocalityFileSize)
        return {LoadOutcome::TooLarge, {}, {}, TXmlDocument::CreateEmpty(), false};

    QVector<TLocality> records;
    std::optional<TXmlDocument> document;
    try {
        document = TXmlDocument::Load(path, records);
    } catch (const std::runtime_error &) {
        return {LoadOutcome::Damaged, {}, {}, TXmlDocument::CreateEmpty(), false};
    }

    const LoadOutcome outcome = CountFaults(records) > 0 ? LoadOutcome::Damaged : LoadOutcome::Loaded;
    return {outcome, std::move(records), {}, std::move(*document), true};
}

LoadResult LoadLocalityFile(const QString &path)
{
    LoadResult result = ReadLocalityFile(path);
    if (result.outcome == LoadOutcome::Damaged)
        result.backupPath = MoveAside(path);
    return result;
}

void WriteLocalityFile(TXmlDocument &document, const QVector<TLocality> &records, const QString &path)
{
    document.Save(path, records);
}

QString MoveAside(const QString &path)
{
    const QString base = path + QStringLiteral(".damaged");
    QString backup = base;
    for (int n = 2; Taken(backup); ++n)
        backup = base + QStringLiteral("-%1").arg(n);
    // QFile::rename never replaces an existing file.
    return QFile::rename(path, backup) ? backup : QString();
}
