#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QSize>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <functional>
#include <initializer_list>

// How long the tests wait for anything on the display: generous, as CI runs
// them on a clean and possibly busy machine.
inline constexpr int timeoutMs = 60000;
// Enough for the largest property read, a window's icons in every size.
inline constexpr uint32_t maxPropertyLongs = 1u << 20;

// X keysyms of the keys the tests press; a printable ASCII character is its own.
inline constexpr xcb_keysym_t keyAlt = 0xffe9, keyControl = 0xffe3, keyF4 = 0xffc1, keyReturn = 0xff0d,
                              keyTab = 0xff09, keyEscape = 0xff1b, keyDown = 0xff54, keyHome = 0xff50, keyEnd = 0xff57;

// Polls until the condition holds or the time is up.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs);

// A private Xvfb display for one test with a window manager (openbox) on it,
// and what a user does there: find a window, read what the window manager
// shows of it, press keys and move the pointer.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // The display runs and the window manager manages its windows.
    bool running() const { return m_connection != nullptr && m_managed; }
    QString display() const { return m_display; }

    // Waits up to timeoutMs for a window that the window manager has framed
    // and that `wanted` accepts; 0 when none came.
    xcb_window_t waitForWindow(const std::function<bool(xcb_window_t)> &wanted, int timeoutMs);
    // A framed window whose title is exactly `title`.
    xcb_window_t waitForTitle(const QString &title, int timeoutMs);
    // Waits until the window is gone from the display.
    bool waitUntilGone(xcb_window_t window, int timeoutMs);

    // The window that has the keyboard focus, as the window manager says.
    xcb_window_t activeWindow();
    // Waits until a window that `wanted` accepts has the focus and its
    // program has handled what came before; 0 when none got it in time.
    xcb_window_t waitForActive(const std::function<bool(xcb_window_t)> &wanted, int timeoutMs);
    xcb_window_t waitForActiveTitle(const QString &title, int timeoutMs);
    // Asks the window manager to give the window the focus, as a click on
    // it or on its task button would, and waits until it has it.
    bool activate(xcb_window_t window, int timeoutMs);

    // The title as the window manager reads it: _NET_WM_NAME, and WM_NAME.
    QString title(xcb_window_t window);
    QByteArray legacyTitle(xcb_window_t window);
    // WM_CLASS: the instance name, then the class.
    QByteArrayList windowClass(xcb_window_t window);
    // The sizes of the icons in _NET_WM_ICON, in their order.
    QList<QSize> iconSizes(xcb_window_t window);
    bool isTransient(xcb_window_t window);
    // The outer rectangle of the frame around a window, on the screen.
    QRect frameGeometry(xcb_window_t window);
    // The window itself, inside its frame, on the screen.
    QRect geometry(xcb_window_t window);
    QRect screen() const;
    // The window's pixels as they stand.
    QByteArray image(xcb_window_t window);
    // What the screen shows of the window with its frame, once it has
    // finished drawing; a null image when it never held still.
    QImage screenshot(xcb_window_t window, int timeoutMs);

    // Presses the keys in order, then lets them go in reverse order, through
    // XTest, as a keyboard would: the window manager sees them first.
    void keys(std::initializer_list<xcb_keysym_t> keysyms);
    // A menu command by its access keys: Alt with the menu's letter, then the
    // letters of the items down to the command, each once the window has
    // handled the one before; false when the window stopped answering.
    bool menu(xcb_window_t window, const char *letters);
    // Types printable ASCII text key by key, with Shift where the keyboard
    // needs it; false, and nothing typed, when a character has no key.
    bool type(const QString &text);
    void movePointer(int x, int y);
    // Sends WM_DELETE_WINDOW, as the close box of a window manager does.
    void requestClose(xcb_window_t window);
    // Asks the window manager to minimise the window, as its button does.
    void iconify(xcb_window_t window);
    // The window is minimised (its WM_STATE is IconicState).
    bool isIconic(xcb_window_t window);
    // A _NET_WM_PING round trip: the window's program has handled everything
    // that reached it before.
    bool sync(xcb_window_t window, int timeoutMs);
    // Two round trips: what one event made the program post is done by the second.
    bool settle(xcb_window_t window, int timeoutMs);

private:
    xcb_atom_t atom(const char *name);
    void askWindowManager(xcb_window_t window, const char *type, uint32_t first, uint32_t second);
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
    bool hasProperty(xcb_window_t window, xcb_atom_t name);
    xcb_window_t parentOf(xcb_window_t window);
    QImage grab(xcb_window_t window);
    xcb_window_t findWindow(xcb_window_t under, const std::function<bool(xcb_window_t)> &wanted);
    bool windowManagerRuns();
    struct Key {
        xcb_keycode_t code = 0;
        bool shifted = false;
    };
    Key key(xcb_keysym_t keysym);
    void press(uint8_t type, xcb_keycode_t code);

    QProcess m_xvfb;
    QProcess m_windowManager;
    QString m_display;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_managed = false;
    uint32_t m_pings = 0;
};
