// The locality file as another program sees it, for tests that need a second
// process, or a second user:
//   locality_tool load <file>
//     loads it as the program does at start-up and prints the outcome's
//     name, then why it was not read or moved, when it was not.
//   locality_tool erase <file> <record>
//     loads it, prints "loaded", waits for a line on standard input, erases
//     the record (counted from 0 in file order) and writes the rest; prints
//     "written", or "changed" when the write was refused for that.
//   locality_tool hold <file> <milliseconds>
//     holds the file's lock as a write does, prints "held", and after that
//     long prints how many records the file holds, then lets the lock go.
//   locality_tool append <file> <writer> <first>
//     adds records named "<writer> <n>", n = first, first + 1 ..., one write
//     each, until it is killed; a write refused because another program
//     changed the file is made again on the file as it is then. Prints "."
//     after each write.

#include "localities/LocalityFile.h"
#include "platform/FileLock.h"

#include <QString>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

const char *const OutcomeNames[] = {"Missing", "Loaded", "Damaged", "TooLarge", "NotRegular", "Unreadable",
                                    "DamagedNotMoved"};

void Say(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

int Load(const QString &path)
{
    const LoadResult loaded = LoadLocalityFile(path);
    Say(QLatin1String(OutcomeNames[int(loaded.outcome)]));
    Say(RefusalText(loaded.refusal, ulEnglish));
    return 0;
}

int Erase(const QString &path, int record)
{
    LoadResult loaded = LoadLocalityFile(path);
    Say(QStringLiteral("loaded"));
    std::string go;
    std::getline(std::cin, go);
    loaded.records.removeAt(record);
    try {
        WriteLocalityFile(loaded.document, loaded.records, path);
        Say(QStringLiteral("written"));
    } catch (const TLocalityFileChanged &) {
        Say(QStringLiteral("changed"));
    }
    return 0;
}

int Hold(const QString &path, int milliseconds)
{
    const TFileLock lock(LocalityLockPath(path), TFileLock::Mode::Exclusive, LocalityLockWaitMs);
    if (!lock.held())
        return 1;
    Say(QStringLiteral("held"));
    QThread::msleep(milliseconds);
    QVector<TLocality> records;
    TXmlDocument::Load(path, records);
    Say(QString::number(records.size()));
    return 0;
}

int Append(const QString &path, const QString &writer, int first)
{
    LoadResult loaded = LoadLocalityFile(path);
    for (int n = first;; ++n) {
        TLocality record = DefaultLocalities().at(n % 9);
        record[lfMesto] = QStringLiteral("%1 %2").arg(writer).arg(n);
        for (;;) {
            QVector<TLocality> records = loaded.records;
            records.append(record);
            try {
                WriteLocalityFile(loaded.document, records, path);
                loaded.records = records;
                break;
            } catch (const TLocalityFileChanged &) {
                loaded = LoadLocalityFile(path);
            }
        }
        std::fputc('.', stdout);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "load") == 0)
        return Load(path);
    if (std::strcmp(argv[1], "erase") == 0 && argc == 4)
        return Erase(path, std::atoi(argv[3]));
    if (std::strcmp(argv[1], "hold") == 0 && argc == 4)
        return Hold(path, std::atoi(argv[3]));
    if (std::strcmp(argv[1], "append") == 0 && argc == 5)
        return Append(path, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    return 2;
}
