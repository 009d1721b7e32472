#include "widgets/WindowFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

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
            m_window.removeEventFilter(this);
            m_window.windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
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

void WhenFramed(QWidget &window, std::function<void()> framed)
{
    new TFrameWatch(window, std::move(framed));
}
