// The program's own start-up, ended at the first paint of the main window.

#include "FirstPaint.h"

#include "app/Orvik.h"
#include "app/OrvikMain.h"
#include "localities/LocalityFile.h"

#include <QFile>

int main(int argc, char **argv)
{
    // A locality file in place, so that no message box waits at start-up.
    if (!QFile::exists(QLatin1String(LocalityFileName))) {
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, DefaultLocalities(), QLatin1String(LocalityFileName));
    }
    FirstPaintQuit quit;
    return RunOrvik(argc, argv, [&quit](TfrmOrvik &window) { window.installEventFilter(&quit); });
}
