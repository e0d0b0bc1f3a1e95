/*
 * Talks to the X11 window manager over Qt's own xcb connection. State is read from window
 * properties, such as the client list on the root window, and most changes are requested by client
 * messages sent to the root, which the manager may honour or ignore. Every public operation first
 * fetches the connection and gives up when there is none; only after that may the cached atoms be
 * used. Reads wait for the X server's reply, while requests are flushed and not confirmed.
 */
#include "platform/DesktopWindows.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace nv::platform {

namespace {

// Holds the replacement set through setShared(); null means the built-in X11 implementation is
// used.
DesktopWindows*& sharedWindows()
{
    static DesktopWindows* windows = nullptr;
    return windows;
}

constexpr quint32 kIconicState = 3;
constexpr quint32 kStateRemove = 0, kStateAdd = 1;
constexpr quint32 kSourcePager = 2;
constexpr int kMaxClients = 4096;

// xcb hands out replies allocated with malloc, so they must be released with free and not delete.
struct Freed {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Freed>;

// The 0 asks the server to create the atom if it does not exist yet, so XCB_ATOM_NONE comes back
// only when the request fails.
xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    // Takes the first screen of the connection's setup; further X screens are not looked at.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A property's 32-bit values, at most `max`.
QList<quint32> values(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, int max)
{
    QList<quint32> out;
    // The length is counted in 32-bit units, so `max` is the number of values and not of bytes.
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, uint32_t(max)), nullptr));
    // A property that is absent comes back with format 0, so it yields an empty list just as a
    // failed request does.
    if (!r || r->format != 32)
        return out;
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(r.get()));
    // The length is in bytes here: a reply of 8 bytes holds 2 values.
    const int n = std::min(xcb_get_property_value_length(r.get()) / 4, max);
    for (int i = 0; i < n; ++i)
        out.append(data[i]);
    return out;
}

// `w` is the window the request is about, but the event goes to the root, where the window manager
// listens with the substructure masks. The data words not set here stay zero.
void clientMessage(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, xcb_atom_t type, quint32 d0, quint32 d1 = 0,
                   quint32 d2 = 0)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = type;
    e.data.data32[0] = d0;
    e.data.data32[1] = d1;
    e.data.data32[2] = d2;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

} // namespace

// The client's rectangle on the root window, widened by the frame the window
// manager reports in _NET_FRAME_EXTENTS (left, right, top, bottom).
static QRect frameOf(xcb_connection_t* c, xcb_window_t id)
{
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // A managed window usually sits inside the manager's frame, so its own geometry is relative to
    // that parent; translating its origin gives the position on the root.
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, rootOf(c), 0, 0), nullptr));
    if (!geometry || !at)
        return {};
    QRect r(at->dst_x, at->dst_y, geometry->width, geometry->height);
    const QList<quint32> extents = values(c, id, intern(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    // A client at (100, 130) of 800x600 with extents 1, 1, 30, 1 becomes (99, 100) of 802x631.
    // Without all four extents the bare client rectangle is returned.
    if (extents.size() == 4)
        r.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    return r;
}

// The order of the fields must match the order of the initialisers in atoms(), which fills them by
// position; a swap would still compile, as all have the same type.
struct X11DesktopWindows::Atoms {
    xcb_atom_t clientList, activeWindow, pid, type, typeNormal, typeDialog, state, stateHidden, stateAbove,
        changeState, check, wmState;
};

DesktopWindows& DesktopWindows::shared()
{
    static X11DesktopWindows x11;
    return sharedWindows() ? *sharedWindows() : x11;
}

// The pointer is not owned: it has to stay valid until another, or null for the X11 one, is set.
void DesktopWindows::setShared(DesktopWindows* windows)
{
    sharedWindows() = windows;
}

// Defaulted here and not in the header because the unique_ptr needs the complete Atoms type to
// destroy it.
X11DesktopWindows::X11DesktopWindows() = default;
X11DesktopWindows::~X11DesktopWindows() = default;

// Returned as void* so that the header needs no xcb types. Null without an application object or
// on a Qt platform other than xcb.
void* X11DesktopWindows::connection() const
{
    if (!qGuiApp || QGuiApplication::platformName() != u"xcb")
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

const X11DesktopWindows::Atoms& X11DesktopWindows::atoms()
{
    // Interned on first use, as each atom costs a round trip to the server. Callers must have
    // checked connection() for null beforehand.
    if (!m_atoms) {
        auto* c = static_cast<xcb_connection_t*>(connection());
        m_atoms = std::make_unique<Atoms>(Atoms{intern(c, "_NET_CLIENT_LIST"), intern(c, "_NET_ACTIVE_WINDOW"), intern(c, "_NET_WM_PID"),
                            intern(c, "_NET_WM_WINDOW_TYPE"), intern(c, "_NET_WM_WINDOW_TYPE_NORMAL"),
                            intern(c, "_NET_WM_WINDOW_TYPE_DIALOG"), intern(c, "_NET_WM_STATE"),
                            intern(c, "_NET_WM_STATE_HIDDEN"), intern(c, "_NET_WM_STATE_ABOVE"),
                            intern(c, "WM_CHANGE_STATE"), intern(c, "_NET_SUPPORTING_WM_CHECK"),
                            intern(c, "WM_STATE")});
    }
    return *m_atoms;
}

bool X11DesktopWindows::canManage()
{
    auto* c = static_cast<xcb_connection_t*>(connection());
    if (!c)
        return false;
    // An EWMH window manager names its check window on the root.
    return !values(c, rootOf(c), atoms().check, XCB_ATOM_WINDOW, 1).isEmpty();
}

QList<DesktopWindow> X11DesktopWindows::clients()
{
    QList<DesktopWindow> out;
    auto* c = static_cast<xcb_connection_t*>(connection());
    if (!c)
        return out;
    const Atoms& a = atoms();
    for (const quint32 id : values(c, rootOf(c), a.clientList, XCB_ATOM_WINDOW, kMaxClients)) {
        DesktopWindow w;
        w.id = id;
        const QList<quint32> pid = values(c, id, a.pid, XCB_ATOM_CARDINAL, 1);
        w.pid = pid.isEmpty() ? 0 : qint64(pid.first());
        const QList<quint32> types = values(c, id, a.type, XCB_ATOM_ATOM, 16);
        // A window that states no type counts as normal; one that lists only other types, such as
        // a dock, does not.
        w.normal = types.isEmpty() || types.contains(a.typeNormal) || types.contains(a.typeDialog);
        w.minimized = values(c, id, a.state, XCB_ATOM_ATOM, 32).contains(a.stateHidden);
        w.frame = frameOf(c, id);
        // The length of 256 is again in 32-bit units, so up to 1024 bytes are read.
        Reply<xcb_get_property_reply_t> cls(xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
        if (cls && cls->format == 8) {
            const QByteArray raw(static_cast<const char*>(xcb_get_property_value(cls.get())),
                                 xcb_get_property_value_length(cls.get()));
            // The property is two zero-terminated strings: "term\0Term\0" splits into "term",
            // "Term" and an empty tail, which is skipped.
            for (const QByteArray& part : raw.split('\0'))
                if (!part.isEmpty())
                    w.wmClass << QString::fromUtf8(part);
        }
        out.append(w);
    }
    return out;
}

std::optional<quint64> X11DesktopWindows::active()
{
    auto* c = static_cast<xcb_connection_t*>(connection());
    if (!c)
        return std::nullopt;
    const QList<quint32> v = values(c, rootOf(c), atoms().activeWindow, XCB_ATOM_WINDOW, 1);
    // The manager may report no active window by storing None, which is treated like a missing
    // property.
    if (v.isEmpty() || v.first() == XCB_WINDOW_NONE)
        return std::nullopt;
    return v.first();
}

void X11DesktopWindows::minimize(quint64 id)
{
    if (auto* c = static_cast<xcb_connection_t*>(connection()))
        clientMessage(c, rootOf(c), xcb_window_t(id), atoms().changeState, kIconicState);
}

void X11DesktopWindows::restore(quint64 id)
{
    // Asks for the window to be activated, naming a pager as the source, which marks the request
    // as the person's own wish and not the program's.
    if (auto* c = static_cast<xcb_connection_t*>(connection()))
        clientMessage(c, rootOf(c), xcb_window_t(id), atoms().activeWindow, kSourcePager, XCB_CURRENT_TIME);
}

bool X11DesktopWindows::heldMinimized(QWindow* window)
{
    auto* c = static_cast<xcb_connection_t*>(connection());
    if (!c || !window)
        return false;
    // The WM_STATE property has its own atom as its type, hence the same atom twice; its first
    // value is the state.
    const QList<quint32> state = values(c, xcb_window_t(window->winId()), atoms().wmState, atoms().wmState, 1);
    return !state.isEmpty() && state.first() == kIconicState;
}

void X11DesktopWindows::keepAbove(QWindow* window, bool above)
{
    // The above state is changed first in both cases; the rest of the method only lowers the
    // window when `above` is false.
    keepOver(window, above);
    auto* c = static_cast<xcb_connection_t*>(connection());
    if (above || !c || !window)
        return;
    // With no sibling named, Below means beneath the whole stack.
    const uint32_t mode = XCB_STACK_MODE_BELOW;
    xcb_configure_window(c, xcb_window_t(window->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    xcb_flush(c);
}

void X11DesktopWindows::keepOver(QWindow* window, bool over)
{
    auto* c = static_cast<xcb_connection_t*>(connection());
    if (!c || !window)
        return;
    // winId() creates the native window if there is none yet, so the id is usable even before the
    // first show.
    const auto id = xcb_window_t(window->winId());
    // The first data word is the action and the second the state it applies to.
    clientMessage(c, rootOf(c), id, atoms().state, over ? kStateAdd : kStateRemove, atoms().stateAbove);
    if (over)
        window->raise();
    xcb_flush(c);
}

void X11DesktopWindows::standOver(QWindow* window, QWindow* under)
{
    auto* c = static_cast<xcb_connection_t*>(connection());
    if (!c || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    if (under) {
        const auto parent = xcb_window_t(under->winId());
        // Replaces an earlier owner, so calling again with another `under` moves the window over
        // to that one.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
    } else {
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(c);
}

} // namespace nv::platform
