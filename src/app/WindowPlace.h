#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window's frame goes when its saved outer top-left corner is
// `saved`: there, as long as the whole frame lies on the screens; otherwise
// as near to it as the screen that shows most of it allows (the primary
// screen when none shows any of it).
// `frame` is the window's outer size as far as it is known yet; the screens
// are the parts of the screens that windows may take.
QPoint FramePosition(QPoint saved, QSize frame, const QList<QRect> &screens, const QRect &primary);

class QWidget;

// The frame's size is known only once the window manager has framed the
// shown window: then, where its borders stick out of the screens, the frame
// is brought wholly onto them as FramePosition says.
void KeepFrameOnScreens(QWidget &window, const QList<QRect> &screens, const QRect &primary);
