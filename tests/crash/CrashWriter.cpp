// Rewrites a locality file, a settings file and a table file, round after
// round, until it is killed; after each whole round it writes one byte to
// standard output. Started by the crash-safety test:
//   crash_writer <folder> <first round>

#include "Versions.h"

#include "localities/LocalityFile.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QVector<TLocality> ignored;
    TXmlDocument document = TXmlDocument::Load(folder.filePath(QLatin1String(LocalityFileName)), ignored);
    for (int k = std::atoi(argv[2]);; ++k) {
        WriteLocalityFile(document, CrashVersions::Records(k), folder.filePath(QLatin1String(LocalityFileName)));
        TIniFile ini(folder.filePath(QStringLiteral("orvik.ini")));
        ini.WriteInteger(QStringLiteral("Poloha"), QStringLiteral("vlavo"), k);
        ini.WriteInteger(QStringLiteral("Poloha"), QStringLiteral("hore"), -k);
        ini.Save();
        WriteFileAtomically(folder.filePath(QStringLiteral("OrvikTab.txt")), CrashVersions::Table(k));
        std::fputc('.', stdout);
        std::fflush(stdout);
    }
}
