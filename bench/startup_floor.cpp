// The floor for the start-up benchmark: an empty main window on the same Qt,
// ended at its first paint.

#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    FirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
