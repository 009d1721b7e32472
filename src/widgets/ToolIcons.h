#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

class QStyle;

// The tool-bar pictures, drawn as vector shapes so that they are sharp at
// any size: 0 sheet with a pen, 1 table with a header row, 2 green plus,
// 3 red minus, 4 painted Easter egg, 5 crescent Moon, 6 globe, 7 outline of
// Slovakia, 8 yellow table, 9 calendar leaf "1-31" above a yellow table,
// 10 Sun chart: the year's daylight between sunrise and sunset in the night.
// A null icon for any other index.
QIcon ToolIcon(int index);

constexpr int ToolIconCount = 11;

// An icon of pictures in files, one per size, each read only when a picture
// of it is asked for: a window icon that nothing draws costs nothing at
// start-up.
struct TIconFile {
    QSize size;
    QString path;
};
QIcon IconFromFiles(QList<TIconFile> files);

// The application's own style, but for the pictures of the tool and menu
// bars' extension buttons, which it reads only when one is drawn: the main
// window's bars never overflow, and reading those pictures costs a start-up
// more than drawing every tool button. For QApplication::setStyle.
QStyle *StyleWithDeferredExtensionIcons();
