/*
 * Starts a private Xvfb display with openbox on it and drives both over one xcb connection,
 * sending input and requests as a user would and reading back what the window manager made of
 * them. The constructor gets the display number, then the connection, then a working window
 * manager, and the other methods build on the connection and root window it stores. Reads are
 * blocking round trips that turn a failed reply into an empty value. Input and requests are queued
 * and flushed without waiting for their effect, so the waiting methods poll the reads through
 * WaitFor(), and settle() uses pings to learn that a window's program has caught up.
 */
#include "XServer.h"

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// xcb hands out replies and events from malloc, to be freed by the caller. The deleter is a
// function pointer, so it has to be given at construction, which owned() does.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes ownership of a reply, null included: unique_ptr does not call its deleter on null, so
// callers need to test the reply just before they read it.
template <class Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

constexpr xcb_keysym_t keyShift = 0xffe1;

// What a pager says of itself when it asks for a window to be activated.
constexpr uint32_t sourcePager = 2;

} // namespace

// The condition is tested before the clock, so it runs at least once even with a timeout of 0. The
// clock is read between tests, so a condition that blocks by itself can make the whole wait longer
// than timeoutMs.
bool WaitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A step that fails returns early and leaves m_connection null, or m_managed false, so a failed
// start shows in running() and not as an exception. Callers must test running() before they use
// anything that needs the connection.
XServer::XServer()
{
    // -displayfd lets Xvfb pick a free display number and tell us which.
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(10000))
        return;
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The number can arrive in pieces, so the reads are joined until the newline that ends it: "9"
    // and then "9\n" give 99. The loop also ends after 20 seconds, or as soon as Xvfb is no longer
    // running.
    while (!number.contains('\n') && clock.elapsed() < 20000 && m_xvfb.state() == QProcess::Running) {
        m_xvfb.waitForReadyRead(200);
        number += m_xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return;
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    xcb_connection_t *connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
    // xcb_connect returns an object even when it fails, and that object still has to be
    // disconnected. m_connection is set after this test, so a non-null value means that the
    // connection was made.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;

    // DISPLAY is changed in a copy that goes to the window manager alone; the environment of the
    // test process stays as it is, and other programs have to be given display().
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // A started process may not have taken over the screen yet, so the second test waits until the
    // window manager announces itself there.
    m_managed = m_windowManager.waitForStarted(10000) && WaitFor([this] { return windowManagerRuns(); }, 60000);
    // Our own pings come back through the root window.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // X keeps an event mask for each client, so this selection leaves the one the window manager
    // made on the root untouched. sync() depends on it to see the answers.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

XServer::~XServer()
{
    // The window manager goes first, while the display it works on still runs.
    auto stop = [](QProcess &process) {
        // A process that was never started is in this state too, so a constructor that gave up
        // early needs no special case here.
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        // Five seconds to end by itself, then it is killed. The wait below collects a killed
        // process and returns at once for one that has already ended.
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    };
    stop(m_windowManager);
    // The connection closes between the two processes: after its last user here, and before the
    // server at its other end stops.
    if (m_connection)
        xcb_disconnect(m_connection);
    stop(m_xvfb);
}

// A window manager that follows EWMH names, once it manages the screen, a
// window of its own on the root, and that window names itself.
bool XServer::windowManagerRuns()
{
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const QByteArray named = property(m_root, check, XCB_ATOM_WINDOW);
    // A property that is missing or has another type reads as empty. The size test also guards the
    // cast below, which reads one whole window number.
    if (named.size() != sizeof(xcb_window_t))
        return false;
    const QByteArray itself = property(*reinterpret_cast<const xcb_window_t *>(named.constData()), check,
                                       XCB_ATOM_WINDOW);
    // A number left on the root by a window manager that has ended does not pass: its window is
    // gone and reads as empty, or does not name itself.
    return itself == named;
}

// The 0 in the request means that an unknown name is created, so a valid name gives an atom even
// when no program has used it yet. None comes back when the request itself failed.
xcb_atom_t XServer::atom(const char *name)
{
    auto reply = owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads from the start of the property up to maxPropertyLongs units of 4 bytes, which is 4 MiB;
// anything beyond that is cut off. An empty result can mean no such window, no such property,
// another type or an empty value; hasProperty() tells whether the property is there. The bytes are
// copied, as the reply is freed on return.
QByteArray XServer::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    auto reply = owned(xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, maxPropertyLongs),
                                              nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Asks for zero bytes of any type, so no value is transferred. The server answers with type None
// when the property does not exist; one that exists but is empty still counts.
bool XServer::hasProperty(xcb_window_t window, xcb_atom_t name)
{
    auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

QString XServer::title(xcb_window_t window)
{
    return QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

QByteArray XServer::legacyTitle(xcb_window_t window)
{
    return property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
}

// The property holds two strings, each ended by a null. Without the chop the split would give a
// third, empty entry after the class. A window without the property gives a list of one empty
// entry, not an empty list.
QByteArrayList XServer::windowClass(xcb_window_t window)
{
    QByteArray names = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    if (names.endsWith('\0'))
        names.chop(1);
    return names.split('\0');
}

QList<QSize> XServer::iconSizes(xcb_window_t window)
{
    // Width, height, then width × height pixels, one 32-bit value each, and so on.
    const QByteArray icons = property(window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
    const auto *values = reinterpret_cast<const uint32_t *>(icons.constData());
    const qsizetype count = icons.size() / qsizetype(sizeof(uint32_t));
    QList<QSize> sizes;
    // Goes on while a whole width and height are left, so a header cut short at the end is not
    // read.
    for (qsizetype at = 0; at + 2 <= count;) {
        const QSize size(int(values[at]), int(values[at + 1]));
        sizes.append(size);
        // Skips the header and the pixels: a first icon of 16 by 16 takes 2 + 256 values, so the
        // next header is at 258. The width is widened before the multiplication, so the product is
        // made in qsizetype.
        at += 2 + qsizetype(size.width()) * size.height();
    }
    return sizes;
}

bool XServer::isTransient(xcb_window_t window)
{
    return hasProperty(window, XCB_ATOM_WM_TRANSIENT_FOR);
}

// Gives 0 both for the root, which has no parent, and for a window that is already gone.
xcb_window_t XServer::parentOf(xcb_window_t window)
{
    auto tree = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    return tree ? tree->parent : 0;
}

// Searches depth first, testing a window before its children. The tree can change between the
// requests; a window that vanishes meanwhile has no properties and no children, so it is passed
// over. `wanted` runs last, on windows that are known to be managed and framed.
xcb_window_t XServer::findWindow(xcb_window_t under, const std::function<bool(xcb_window_t)> &wanted)
{
    auto tree = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, under), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // A managed window carries WM_STATE, and its frame is not the root.
        if (hasProperty(children[i], atom("WM_STATE")) && parentOf(children[i]) != m_root && wanted(children[i]))
            return children[i];
        // A child that did not match is searched in turn, because a program's window lies inside
        // the frame that the window manager put around it.
        if (const xcb_window_t found = findWindow(children[i], wanted))
            return found;
    }
    return 0;
}

xcb_window_t XServer::waitForWindow(const std::function<bool(xcb_window_t)> &wanted, int timeoutMs)
{
    xcb_window_t found = 0;
    // Each poll overwrites `found`, so after a timeout it holds the 0 of the last search.
    WaitFor([&] { return (found = findWindow(m_root, wanted)) != 0; }, timeoutMs);
    return found;
}

xcb_window_t XServer::waitForTitle(const QString &wanted, int timeoutMs)
{
    // The title is read again on every poll, so a window that gets its title after it appears is
    // still found.
    return waitForWindow([&](xcb_window_t window) { return title(window) == wanted; }, timeoutMs);
}

// The window counts as gone when the search no longer meets it as a managed, framed window. The
// number is just compared, so it may belong to a window that has been destroyed.
bool XServer::waitUntilGone(xcb_window_t window, int timeoutMs)
{
    return WaitFor([&] { return findWindow(m_root, [window](xcb_window_t w) { return w == window; }) == 0; },
                   timeoutMs);
}

xcb_window_t XServer::activeWindow()
{
    const QByteArray active = property(m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // A missing property and a window manager that reports no active window both give 0.
    return active.size() == sizeof(xcb_window_t) ? *reinterpret_cast<const xcb_window_t *>(active.constData()) : 0;
}

xcb_window_t XServer::waitForActive(const std::function<bool(xcb_window_t)> &wanted, int timeoutMs)
{
    xcb_window_t active = 0;
    if (!WaitFor([&] { return (active = activeWindow()) != 0 && wanted(active); }, timeoutMs))
        return 0;
    // Having the focus does not mean that the program has handled the events that came with it, so
    // the window is settled first. The wait above and the two pings each have the full time: with
    // 60000 ms this can take about three minutes. A window that does not answer gives 0.
    return settle(active, timeoutMs) ? active : 0;
}

xcb_window_t XServer::waitForActiveTitle(const QString &wanted, int timeoutMs)
{
    return waitForActive([&](xcb_window_t window) { return title(window) == wanted; }, timeoutMs);
}

bool XServer::activate(xcb_window_t window, int timeoutMs)
{
    askWindowManager(window, "_NET_ACTIVE_WINDOW", sourcePager, XCB_CURRENT_TIME);
    return waitForActive([window](xcb_window_t active) { return active == window; }, timeoutMs) != 0;
}

QRect XServer::frameGeometry(xcb_window_t window)
{
    xcb_window_t frame = window;
    // Climbs from the window to its ancestor directly below the root. A window without a frame is
    // its own result, and a failed query gives 0 and ends the climb where it stands.
    for (xcb_window_t parent = parentOf(frame); parent && parent != m_root; parent = parentOf(frame))
        frame = parent;
    auto geometry = owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, frame), nullptr));
    if (!geometry)
        return {};
    // X counts width and height without the border, but the position is the border's outer corner.
    // A width of 800 with a border of 1 gives 802.
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

QRect XServer::geometry(xcb_window_t window)
{
    auto geometry = owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // The position in the geometry reply is relative to the parent, here the frame, so the
    // window's own origin is translated to the root instead.
    auto place = owned(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    if (!geometry || !place)
        return {};
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

// Comes from the data received when the connection was made, so it needs a connection but no round
// trip.
QRect XServer::screen() const
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

// The bytes are in the server's pixel layout and carry no size or format. The request fails, and
// the result is empty, when the window is not viewable or reaches past the screen.
QByteArray XServer::image(xcb_window_t window)
{
    auto geometry = owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        return {};
    auto reply = owned(xcb_get_image_reply(m_connection,
                                           xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                         geometry->width, geometry->height, ~0u),
                                           nullptr));
    if (!reply)
        return {};
    return QByteArray(reinterpret_cast<const char *>(xcb_get_image_data(reply.get())),
                      xcb_get_image_data_length(reply.get()));
}

QImage XServer::screenshot(xcb_window_t window, int timeoutMs)
{
    // A window still drawing, or a frame still moving, looks different a round trip later.
    QImage before = grab(window);
    const bool still = WaitFor(
        [&] {
            if (!settle(window, timeoutMs))
                return false;
            QImage now = grab(window);
            // Two null images compare equal, so without the first test two failed grabs would pass
            // for a window that holds still.
            const bool same = !now.isNull() && now == before;
            // Each grab is compared with the one just before it, so a window that changes and then
            // rests is still accepted.
            before = std::move(now);
            return same;
        },
        timeoutMs);
    return still ? before : QImage();
}

QImage XServer::grab(xcb_window_t window)
{
    // Taken from the root, so the picture includes the frame and whatever lies over it. The server
    // refuses an area outside the screen, hence the cut: a frame at x = -10, 200 wide, gives x = 0
    // and 190.
    const QRect frame = frameGeometry(window).intersected(screen());
    auto reply = owned(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(frame.x()), int16_t(frame.y()),
                      uint16_t(frame.width()), uint16_t(frame.height()), ~0u),
        nullptr));
    // The display runs at 24 bits a pixel, each pixel in 32 bits.
    const int bytesPerLine = frame.width() * 4;
    // The size has to match exactly before the rows are read: the whole screen of 1024 by 768 is
    // 4096 × 768 = 3145728 bytes.
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != bytesPerLine * frame.height())
        return {};
    const QImage shown(xcb_get_image_data(reply.get()), frame.width(), frame.height(), bytesPerLine,
                       QImage::Format_RGB32);
    // The image above merely points into the reply, which is freed on return, so the pixels are
    // copied.
    return shown.copy();
}

// The key that gives the keysym, unshifted where the keyboard has it so.
XServer::Key XServer::key(xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    // X keycodes lie between 8 and 255, so this is at most 248 and fits the one byte of the
    // request.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = owned(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr));
    if (!mapping)
        return {};
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    // The columns are the outer loop, so a key that gives the keysym unshifted is found before one
    // that needs Shift. For "A", column 0 has no match and column 1 of the "a" key gives shifted =
    // true. When nothing matches, the code is 0, which is no real key.
    for (int column = 0; column < perCode; ++column) {
        for (int code = 0; code < count; ++code) {
            // The table has one row for each keycode. With a lowest code of 8 and 7 columns, code
            // 38 in column 1 is at 30 × 7 + 1 = 211.
            if (symbols[code * perCode + column] == keysym)
                return {xcb_keycode_t(setup->min_keycode + code), column == 1};
        }
    }
    return {};
}

// Queues one event without delay; the callers flush after the whole series.
void XServer::press(uint8_t type, xcb_keycode_t code)
{
    xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// Alt and F4 become Alt down, F4 down, F4 up, Alt up. No Shift is added for a keysym that needs
// it, so pass those found unshifted.
void XServer::keys(std::initializer_list<xcb_keysym_t> keysyms)
{
    for (const xcb_keysym_t keysym : keysyms)
        press(XCB_KEY_PRESS, key(keysym).code);
    for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym)
        press(XCB_KEY_RELEASE, key(*keysym).code);
    xcb_flush(m_connection);
}

bool XServer::type(const QString &text)
{
    // Every character is looked up before the first key goes down, so a failure leaves nothing
    // half typed.
    std::vector<Key> typed;
    for (const QChar character : text) {
        // Printable ASCII characters are their own keysyms.
        typed.push_back(key(character.unicode()));
        if (!typed.back().code)
            return false;
    }
    const xcb_keycode_t shift = key(keyShift).code;
    for (const Key &each : typed) {
        // Shift is held for a single character: "Ab" sends Shift down, a down, a up, Shift up,
        // then b down and b up.
        if (each.shifted)
            press(XCB_KEY_PRESS, shift);
        press(XCB_KEY_PRESS, each.code);
        press(XCB_KEY_RELEASE, each.code);
        if (each.shifted)
            press(XCB_KEY_RELEASE, shift);
    }
    xcb_flush(m_connection);
    return true;
}

// Needs at least one letter, and in lower case, as keys() adds no Shift. "fo" presses Alt with f,
// settles the window, then presses o. There is no wait after the last letter, so the caller waits
// for what the command does.
bool XServer::menu(xcb_window_t window, const char *letters)
{
    keys({keyAlt, xcb_keysym_t(letters[0])});
    for (const char *letter = letters + 1; *letter; ++letter) {
        if (!settle(window, timeoutMs))
            return false;
        keys({xcb_keysym_t(*letter)});
    }
    return true;
}

void XServer::movePointer(int x, int y)
{
    // The 0 after the event type makes the position absolute, counted from the root's corner.
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(x), int16_t(y), 0);
    xcb_flush(m_connection);
}

void XServer::requestClose(xcb_window_t window)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window. The program decides what to do with it, so the caller has to wait for the result.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

// ICCCM's IconicState.
constexpr uint32_t iconicState = 3;

void XServer::iconify(xcb_window_t window)
{
    askWindowManager(window, "WM_CHANGE_STATE", iconicState, 0);
}

// A request about a window, sent to the root window, where the window
// manager takes it.
void XServer::askWindowManager(xcb_window_t window, const char *type, uint32_t first, uint32_t second)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The message goes to the root, so this field is what tells the window manager which window is
    // meant.
    message.window = window;
    message.type = atom(type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    // One client at a time can select substructure redirection on the root, and that is the window
    // manager; this mask is what makes the message reach it.
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

bool XServer::isIconic(xcb_window_t window)
{
    const xcb_atom_t state = atom("WM_STATE");
    // The property's type has the same name as the property, so one atom serves for both. A window
    // without it gives an empty value and counts as not iconic.
    const QByteArray value = property(window, state, state);
    return value.size() >= int(sizeof(uint32_t)) && *reinterpret_cast<const uint32_t *>(value.constData()) == iconicState;
}

bool XServer::sync(xcb_window_t window, int timeoutMs)
{
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t ping = atom("_NET_WM_PING");
    // A new number for each ping, so a late answer to one that timed out is not taken for the
    // answer to this one.
    const uint32_t stamp = ++m_pings;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = stamp;
    message.data.data32[2] = window;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
    // The answer is the same message sent to the root window.
    return WaitFor(
        [&] {
            // Takes every queued event and drops those that do not match; nothing else in this
            // class reads events from the connection.
            while (auto event = owned(xcb_poll_for_event(m_connection))) {
                // The top bit marks an event sent by a client, as the answer is: 33 arrives as
                // 161, and the mask brings it back to 33.
                if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                    continue;
                const auto *answer = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
                if (answer->type == protocols && answer->data.data32[0] == ping && answer->data.data32[1] == stamp)
                    return true;
            }
            return false;
        },
        timeoutMs);
}

// The second ping goes out after the first is answered, and each has the full timeoutMs, so the
// call can take twice that long.
bool XServer::settle(xcb_window_t window, int timeoutMs)
{
    return sync(window, timeoutMs) && sync(window, timeoutMs);
}
