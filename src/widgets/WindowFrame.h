#pragma once

#include <QList>
#include <QtGlobal>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// A window of its own beside the main window that the user may resize: a
// title, the system menu, and minimise, maximise and close buttons.
inline constexpr Qt::WindowFlags ResizableWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                        | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                                        | Qt::WindowCloseButtonHint;

// Of the screens, the one that shows most of a frame of that size at that
// corner, or `fallback` when none shows any of it. Any corner will do, be it
// as far off as a number goes.
QRect ScreenShowingMost(QPoint corner, QSize frame, const QList<QRect> &screens, const QRect &fallback);

// The corner nearest to `corner` that keeps a frame of that size on the
// screen; along a side where the screen is too short, the screen's start.
QPoint KeptOnScreen(QPoint corner, QSize frame, const QRect &screen);

// Runs `framed` once, when the window is first exposed after it is next
// shown: on X11 the window manager has framed it by then, so that the size of
// its frame is known, which a window placed before it is shown can only guess.
void WhenFramed(QWidget &window, std::function<void()> framed);
