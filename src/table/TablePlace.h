#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a new table window's frame goes, from rectangles alone: `owner` is the
// main window's frame, `frame` the table window's outer size, `screens` the
// parts of the screens that windows may take (the primary first), `tables`
// the frames of the table windows already open. Returns the outer top-left
// corner.
//
// The window goes just below the owner, left edges aligned, when it fits
// there whole on the owner's screen; else beside it (right, then left), else
// above it. A place where an open table window already stands is left for
// one cascaded a step further away from the owner and along the side (right
// or down where the screen has room, else left or up). Where none of these
// fits, the window goes below the owner as far as the screen lets it, over
// the owner, cascaded upwards past open table windows.
QPoint TableFramePosition(const QRect &owner, QSize frame, const QList<QRect> &screens, const QList<QRect> &tables);
