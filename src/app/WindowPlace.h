#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window's frame goes when its saved outer top-left corner is
// `saved`: there, as long as its title bar can still be grabbed on one of the
// screens; otherwise as near to it as the primary screen allows.
// `frame` is the window's outer size as far as it is known yet; the screens
// are the parts of the screens that windows may take.
QPoint FramePosition(QPoint saved, QSize frame, const QList<QRect> &screens, const QRect &primary);
