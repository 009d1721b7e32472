#include "cli/Cli.h"

#include "localities/LocalityFile.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "results/DateText.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    TCliEnvironment environment;
    environment.today = ToQDate(Dates::Today());
    // The locality file the window uses; nothing is created.
    environment.localityFile = ProcessProgramFolders().LocalityFile();
    environment.locale = QLocale();

    const TCliResult result = RunCli(application.arguments().mid(1), environment);
    std::fputs(result.output.toUtf8().constData(), stdout);
    std::fputs(result.error.toUtf8().constData(), stderr);
    return result.exitCode;
}
