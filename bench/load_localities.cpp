// The locality database without the window: load and check a file, sort it
// as the start-up does and, with "write", write it back and load it again.
// Prints the time of each step; tools/bench-localities.sh times the whole
// process and its peak memory.
//   bench_localities <lokality.xml> [write]

#include "localities/LocalityFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

void Step(const char *name, QElapsedTimer &clock)
{
    std::printf("%s %.3f s\n", name, double(clock.nsecsElapsed()) / 1e9);
    clock.restart();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QElapsedTimer clock;
    clock.start();
    LoadResult loaded = LoadLocalityFile(path);
    if (loaded.outcome != LoadOutcome::Loaded) {
        std::fprintf(stderr, "not a valid locality file\n");
        return 1;
    }
    Step("load and check", clock);
    SortLocalities(loaded.records, QLocale(QLocale::Slovak, QLocale::Slovakia));
    Step("sort", clock);
    if (argc > 2 && std::strcmp(argv[2], "write") == 0) {
        const QString copy = path + QStringLiteral(".written");
        WriteLocalityFile(loaded.document, loaded.records, copy);
        Step("write", clock);
        const LoadResult again = LoadLocalityFile(copy);
        Step("load again", clock);
        QFile::remove(copy);
        QFile::remove(LocalityLockPath(copy));
        if (again.records != loaded.records)
            return 1;
    }
    std::printf("records %lld\n", static_cast<long long>(loaded.records.size()));
    return 0;
}
