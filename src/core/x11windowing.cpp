// The X11 window properties the program reads and writes (see x11windowing.h), through xcb.
#include "core/x11windowing.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace qg::x11 {

namespace {

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS"); // one X connection a process
    return extents;
}

// The window's X id, without creating it.
xcb_window_t windowId(QWindow* window) {
    return window && window->handle() ? xcb_window_t(window->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

// X reports a change of a window's frame extents in no Qt event; this passes it on to the window as
// an event of the given type, after Qt has handled the X event.
class FrameReportWatch : public QAbstractNativeEventFilter {
public:
    FrameReportWatch(xcb_atom_t extents, QEvent::Type reported) : extents_(extents), reported_(reported) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->atom == extents_)
            if (QWidget* window = QWidget::find(WId(notify->window)))
                QCoreApplication::postEvent(window, new QEvent(reported_));
        return false;
    }

private:
    xcb_atom_t extents_;
    QEvent::Type reported_;
};

} // namespace

bool connected() {
    return x11Connection() != nullptr;
}

QMargins frameExtents(QWindow* window) {
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = windowId(window);
    if (!connection || id == XCB_WINDOW_NONE)
        return {};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QMargins frame;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // Left, right, top, bottom, in the screen's pixels; the program places in Qt's own.
        const qreal ratio = window->devicePixelRatio();
        frame =
            QMargins(qRound(v[0] / ratio), qRound(v[2] / ratio), qRound(v[1] / ratio), qRound(v[3] / ratio));
    }
    free(reply);
    return frame;
}

// With an empty title Qt names the window after the application in _NET_WM_NAME, which window
// managers show in the title bar.
void setEmptyTitle(QWindow* window) {
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = windowId(window);
    if (!connection || id == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t name = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

void watchFrameReports(QEvent::Type reported) {
    static bool installed = false;
    xcb_connection_t* connection = x11Connection();
    if (installed || !connection)
        return;
    installed = true;
    // Lives as long as the process: the application owns no filter it could delete.
    QCoreApplication::instance()->installNativeEventFilter(
        new FrameReportWatch(frameExtentsAtom(connection), reported));
}

} // namespace qg::x11
