// A second yardstick for the start-up benchmark: only a menu bar, a filled
// table and a status bar, the part of the main window that no program with
// this window can do without. It shows how much of the start-up is Qt's own
// cost of text and widgets rather than the program's.

#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    constexpr int rows = 8;
    constexpr int columns = 11;
    auto *table = new QTableWidget(rows, columns);
    for (int column = 0; column < columns; ++column) {
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(QStringLiteral("Zem. š.")));
        for (int row = 0; row < rows; ++row)
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("Bratislava")));
    }
    window.setCentralWidget(table);
    for (const char *title : {"Súbor", "Lokality", "Jazyk", "Nástroje", "Mapy", "Pomoc"})
        window.menuBar()->addMenu(QString::fromUtf8(title));
    window.statusBar()->showMessage(QStringLiteral("Lokalita 1/8"));
    FirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
