#include "windows/common/window_stacking.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(JOISTLINE_HAVE_XCB) && QT_CONFIG(xcb)
#define JOISTLINE_ASK_X11_WINDOW_MANAGER
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace jl {

namespace {

#ifdef JOISTLINE_ASK_X11_WINDOW_MANAGER
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Asks the window manager to add or remove the "above" state of a mapped
// window (the EWMH _NET_WM_STATE client message to the root window).
bool AskWindowManager(QWindow* window, bool onTop) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return false;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = Atom(connection, "_NET_WM_STATE");
    event.data.data32[0] = onTop ? 1 : 0;   // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    event.data.data32[1] = Atom(connection, "_NET_WM_STATE_ABOVE");
    event.data.data32[2] = Atom(connection, "_NET_WM_STATE_STAYS_ON_TOP");
    event.data.data32[3] = 1;               // from an application
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    return true;
}
#endif

}  // namespace

void KeepOnTop(QWidget* window, bool onTop) {
    if (!window || !window->isWindow()) return;
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // The widget's own record, without the widget rebuilding its native
    // window; a window not yet created takes the flags when it is.
    window->overrideWindowFlags(flags);
    QWindow* native = window->windowHandle();
    if (!native) return;
    // The native window takes the flags in place.
    native->setFlags(flags);
#ifdef JOISTLINE_ASK_X11_WINDOW_MANAGER
    // A mapped window's state belongs to the window manager; it is asked.
    if (native->isVisible() && QGuiApplication::platformName() == QLatin1String("xcb")) AskWindowManager(native, onTop);
#endif
}

}  // namespace jl
