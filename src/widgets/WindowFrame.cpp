/*
 * Works out where a window should go among rectangles of screens, and reports when a window has
 * been exposed. The two placing functions are plain arithmetic and touch no window. WhenFramed
 * sets a watcher that follows the widget to its native window and then deletes itself.
 */
#include "widgets/WindowFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Shown, the window has its native window, whose first exposure is awaited.
class TFrameWatch : public QObject {
public:
    TFrameWatch(QWidget &window, std::function<void()> framed)
        : QObject(&window)
        , m_window(window)
        , m_framed(std::move(framed))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show) {
            // Expose events go to the native window, not to the widget, so the filter moves over.
            m_window.removeEventFilter(this);
            m_window.windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            // Not a plain delete, as this object is still handling the event.
            deleteLater();
            m_framed();
        }
        return false;
    }

private:
    QWidget &m_window;
    std::function<void()> m_framed;
};

} // namespace

QRect ScreenShowingMost(QPoint corner, QSize frame, const QList<QRect> &screens, const QRect &fallback)
{
    QRect best = fallback;
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        // In 64 bits, so a far corner cannot overflow. A negative result means no overlap.
        const qint64 width = std::min(qint64(corner.x()) + frame.width(), qint64(screen.left()) + screen.width())
                             - std::max(corner.x(), screen.left());
        const qint64 height = std::min(qint64(corner.y()) + frame.height(), qint64(screen.top()) + screen.height())
                              - std::max(corner.y(), screen.top());
        if (width > 0 && height > 0 && width * height > bestArea) {
            best = screen;
            bestArea = width * height;
        }
    }
    return best;
}

QPoint KeptOnScreen(QPoint corner, QSize frame, const QRect &screen)
{
    auto inside = [](int position, int length, int first, int room) {
        // With room 1000 from 0 and length 300, position 900 becomes 700. The inner max keeps
        // clamp's upper bound from falling below its lower one.
        return std::clamp(position, first, std::max(first, first + room - length));
    };
    return {inside(corner.x(), frame.width(), screen.left(), screen.width()),
            inside(corner.y(), frame.height(), screen.top(), screen.height())};
}

void WhenFramed(QWidget &window, std::function<void()> framed)
{
    new TFrameWatch(window, std::move(framed));
}
