#pragma once

#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

// A private Xvfb display for one test, and the little a window manager would
// do for us: find a top-level window by its title and ask it to close.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool running() const { return m_connection != nullptr; }
    QString display() const { return m_display; }

    // Waits up to timeoutMs for a top-level window whose title holds `title`; 0 when none.
    xcb_window_t waitForWindow(const QString &title, int timeoutMs);
    // Sends WM_DELETE_WINDOW, as the close box of a window manager does.
    void requestClose(xcb_window_t window);

private:
    xcb_atom_t atom(const char *name);
    QString title(xcb_window_t window);

    QProcess m_xvfb;
    QString m_display;
    xcb_connection_t *m_connection = nullptr;
};
