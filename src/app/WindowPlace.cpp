#include "app/WindowPlace.h"

#include "widgets/WindowFrame.h"

#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

bool WhollyOnScreens(QPoint corner, QSize frame, const QList<QRect> &screens)
{
    QRect bounds;
    for (const QRect &screen : screens)
        bounds |= screen;
    // A corner off every screen is not on them, whatever the frame; nor is
    // its rectangle built, whose far corner might not be representable.
    if (!bounds.contains(corner))
        return false;
    QRegion uncovered(QRect(corner, frame));
    for (const QRect &screen : screens)
        uncovered -= screen;
    return uncovered.isEmpty();
}

// The screen that shows most of the frame at `corner`, or `fallback`.
QRect ScreenWithMost(QPoint corner, QSize frame, const QList<QRect> &screens, const QRect &fallback)
{
    QRect best = fallback;
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const qint64 width = std::min<qint64>(qint64(corner.x()) + frame.width(), qint64(screen.left()) + screen.width())
                             - std::max(corner.x(), screen.left());
        const qint64 height = std::min<qint64>(qint64(corner.y()) + frame.height(), qint64(screen.top()) + screen.height())
                              - std::max(corner.y(), screen.top());
        if (width > 0 && height > 0 && width * height > bestArea) {
            best = screen;
            bestArea = width * height;
        }
    }
    return best;
}

int nearestInside(int position, int length, int first, int room)
{
    return std::clamp(position, first, std::max(first, first + room - length));
}

} // namespace

QPoint FramePosition(QPoint saved, QSize frame, const QList<QRect> &screens, const QRect &primary)
{
    if (WhollyOnScreens(saved, frame, screens))
        return saved;
    const QRect screen = ScreenWithMost(saved, frame, screens, primary);
    return {nearestInside(saved.x(), frame.width(), screen.left(), screen.width()),
            nearestInside(saved.y(), frame.height(), screen.top(), screen.height())};
}

void KeepFrameOnScreens(QWidget &window, const QList<QRect> &screens, const QRect &primary)
{
    WhenFramed(window, [&window, screens, primary] {
        const QRect frame = window.frameGeometry();
        const QPoint corner = FramePosition(frame.topLeft(), frame.size(), screens, primary);
        if (corner != frame.topLeft())
            window.windowHandle()->setFramePosition(corner);
    });
}
