#include "app/WindowPlace.h"

#include <algorithm>

namespace {

// A title bar is taken to be this high, and must show at least this much of
// its width, to be grabbed with the mouse.
constexpr int titleBarHeight = 20;
constexpr int grabWidth = 64;

// Farther than any screen reaches, and far enough from the integer's limits
// that a rectangle built from it cannot overflow.
constexpr int farthest = 1 << 24;

bool canGrabTitleBar(const QRect &titleBar, const QRect &screen)
{
    const QRect seen = titleBar.intersected(screen);
    return seen.height() == titleBar.height() && seen.width() >= std::min(grabWidth, titleBar.width());
}

int nearestInside(int position, int length, int first, int room)
{
    return std::clamp(position, first, std::max(first, first + room - length));
}

} // namespace

QPoint FramePosition(QPoint saved, QSize frame, const QList<QRect> &screens, const QRect &primary)
{
    // The settings file may hold any integer.
    saved = {std::clamp(saved.x(), -farthest, farthest), std::clamp(saved.y(), -farthest, farthest)};
    const QRect titleBar(saved, QSize(std::clamp(frame.width(), 1, farthest), titleBarHeight));
    if (std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) { return canGrabTitleBar(titleBar, screen); }))
        return saved;
    return {nearestInside(saved.x(), frame.width(), primary.left(), primary.width()),
            nearestInside(saved.y(), frame.height(), primary.top(), primary.height())};
}
