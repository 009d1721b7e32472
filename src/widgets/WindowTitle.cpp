/*
 * Writes empty names straight into a window's X11 properties, past Qt's own title handling.
 */
#include "widgets/WindowTitle.h"

#include <QGuiApplication>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // Waits for the server's answer; a failed request yields XCB_ATOM_NONE.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

} // namespace

void KeepTitleEmpty(QWidget &window)
{
    // Other platforms may offer the interface without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // winId creates the native window if there is none yet.
    const auto id = xcb_window_t(window.winId());
    const struct {
        xcb_atom_t name;
        xcb_atom_t type;
    } names[] = {
        {atom(connection, "_NET_WM_NAME"), atom(connection, "UTF8_STRING")},
        {XCB_ATOM_WM_NAME, XCB_ATOM_STRING},
    };
    // Replacing with zero elements leaves the property present but empty.
    for (const auto &name : names)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, name.name, name.type, 8, 0, nullptr);
    // Requests are buffered, so they are sent now.
    xcb_flush(connection);
}
