#include "cli/Cli.h"

#include "localities/LocalityFile.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "results/DateText.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QString programDir = QCoreApplication::applicationDirPath();
    // The locality file the window uses, found the same way; nothing is created.
    const TProgramFolders folders =
        ChooseProgramFolders(programDir, QDir::currentPath(), IsWritableFolder(programDir), SessionUserFolders());

    TCliEnvironment environment;
    environment.today = ToQDate(Dates::Today());
    environment.localityFile = QDir(folders.localities).filePath(QLatin1String(LocalityFileName));
    environment.locale = QLocale();

    const TCliResult result = RunCli(application.arguments().mid(1), environment);
    std::fputs(result.output.toUtf8().constData(), stdout);
    std::fputs(result.error.toUtf8().constData(), stderr);
    return result.exitCode;
}
