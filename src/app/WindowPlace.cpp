#include "app/WindowPlace.h"

#include "widgets/WindowFrame.h"

#include <QRegion>
#include <QWidget>
#include <QWindow>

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

} // namespace

QPoint FramePosition(QPoint saved, QSize frame, const QList<QRect> &screens, const QRect &primary)
{
    if (WhollyOnScreens(saved, frame, screens))
        return saved;
    return KeptOnScreen(saved, frame, ScreenShowingMost(saved, frame, screens, primary));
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
