// Where a window opens: its size from the design, centred on the screen by its frame, which on X is
// known only once the window manager has framed the window.
#include "core/form.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#ifdef QUELGEN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace qg {

namespace {

// The frame last seen around a window of each border kind (title bar and border widths). A window
// is placed with it before the window manager has framed it, so that it seldom has to move after.
struct KnownFrame {
    QMargins margins;
    bool known = false;
};
KnownFrame knownFrames[3];

KnownFrame& knownFrame(Border border) {
    return knownFrames[static_cast<int>(border)];
}

QMargins frameGuess(Border border) {
    if (knownFrame(border).known)
        return knownFrame(border).margins;
    for (const KnownFrame& f : knownFrames)
        if (f.known)
            return f.margins;
    return {};
}

// Places the window so that its frame, of the given margins around the client area, sits in the
// middle of the screen's free area.
void centreFrame(QWidget* window, const QMargins& frame) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        // The frame's corner is asked for: the window manager then shifts the client area by the
        // frame it adds, and that move tells the window its frame is known.
        window->move(frameTopLeft);
        return;
    }
    // Once shown, the client area is placed: the frame Qt keeps for the widget may be older than
    // the one given.
    const QRect client(frameTopLeft + QPoint(frame.left(), frame.top()), window->size());
    if (window->geometry() != client)
        window->setGeometry(client);
}

// Posted to a window whose frame the window system has reported anew.
QEvent::Type frameReportedEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

#ifdef QUELGEN_HAVE_XCB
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

// The frame the window manager reports in _NET_FRAME_EXTENTS; empty while it has reported none.
// Read here rather than through Qt, which refreshes its copy only on a later geometry change, and
// until then may count a compositor's invisible borders and shadows as frame.
QMargins reportedFrame(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->internalWinId())
        return {};
    static const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS"); // one X connection a process
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, xcb_window_t(window->internalWinId()), extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QMargins frame;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // Left, right, top, bottom, in the screen's pixels; the program places in Qt's own.
        const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
        frame =
            QMargins(qRound(v[0] / ratio), qRound(v[2] / ratio), qRound(v[1] / ratio), qRound(v[3] / ratio));
    }
    free(reply);
    return frame;
}

// X reports a change of a window's frame extents in no Qt event; this passes it on to the window as
// frameReportedEvent(), after Qt has handled the X event.
class FrameReportWatch : public QAbstractNativeEventFilter {
public:
    explicit FrameReportWatch(xcb_atom_t extents) : extents_(extents) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->atom == extents_)
            if (QWidget* window = QWidget::find(WId(notify->window)))
                QCoreApplication::postEvent(window, new QEvent(frameReportedEvent()));
        return false;
    }

private:
    xcb_atom_t extents_;
};
#endif

void watchFrameReports() {
#ifdef QUELGEN_HAVE_XCB
    static bool installed = false;
    xcb_connection_t* connection = x11Connection();
    if (installed || !connection)
        return;
    installed = true;
    // Lives as long as the process: the application owns no filter it could delete.
    QCoreApplication::instance()->installNativeEventFilter(
        new FrameReportWatch(atom(connection, "_NET_FRAME_EXTENTS")));
#endif
}

// The window's frame: what the window manager reports on X, else what Qt knows. Empty while the
// window is not framed yet, or never framed.
QMargins frameOf(QWidget* window) {
#ifdef QUELGEN_HAVE_XCB
    if (x11Connection())
        return reportedFrame(window);
#endif
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// With an empty title Qt names the window after the application in _NET_WM_NAME, which window
// managers show in the title bar; the window itself is given an empty name instead.
void clearWindowName([[maybe_unused]] QWidget* window) {
#ifdef QUELGEN_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->internalWinId())
        return;
    const xcb_atom_t name = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()), name, utf8,
                        8, 0, nullptr);
    xcb_flush(connection);
#endif
}

} // namespace

void Form::place() {
    QWidget* w = window_;
    if (design_.kind == WindowKind::Main) {
        // The design size is the client area below the menu bar.
        QMenuBar* bar = static_cast<QMainWindow*>(w)->menuBar();
        const QSize client(px(design_.clientWidth), px(design_.clientHeight));
        int barHeight = bar->heightForWidth(client.width());
        if (barHeight < 0)
            barHeight = bar->sizeHint().height();
        w->resize(client.width(), client.height() + barHeight);
    } else {
        w->resize(w->sizeHint());
    }
    if (design_.border != Border::Sizable)
        w->setFixedSize(w->sizeHint());
    if (design_.kind != WindowKind::Child) {
        watchFrameReports();
        // Centred by its frame, which on X is known only once the window manager has framed the
        // window: until then the frame last seen stands in for it, and the window is centred
        // again once its own frame is known.
        centreFrame(w, frameGuess(design_.border));
        placedSize_ = w->size();
        awaitingFrame_ = true;
    }
    if (design_.openState == OpenState::Maximized) {
        // Some window managers (mutter 48 on XWayland) drop the maximized state a window asks for
        // before it is mapped; it is asked again once the window is on screen.
        if (design_.kind != WindowKind::Child) {
            w->winId();
            w->windowHandle()->installEventFilter(this);
            awaitingFirstExpose_ = true;
        }
        w->showMaximized();
    } else {
        w->show();
    }
    if (design_.kind != WindowKind::Child) {
        centreOnceFramed();
        w->raise();
        w->activateWindow();
    }
}

// A maximized window is centred when first restored, as its start-up position applies to the
// restored window. The frame is asked of the window system, which knows it first.
void Form::centreOnceFramed() {
    QWidget* w = window_;
    if (!awaitingFrame_ || !w || !w->isVisible() || !w->windowHandle() ||
        (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (w->size() != placedSize_)
        return; // a restore under way: the normal size comes in a later event
    const QMargins frame = frameOf(w);
    if (frame.isNull())
        return; // not framed yet, or never framed
    awaitingFrame_ = false;
    knownFrame(design_.border) = {frame, true};
    centreFrame(w, frame);
}

// Events that move, frame or first show a top-level window. Returns whether the event is used up.
bool Form::filterPlacementEvent(QObject* watched, QEvent* event) {
    if (!window_ || design_.kind == WindowKind::Child)
        return false;
    if (watched == window_->windowHandle()) {
        if (event->type() == QEvent::Expose && awaitingFirstExpose_ && window_->windowHandle()->isExposed())
            maximizeIfDropped();
        return false;
    }
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        centreOnceFramed();
        return false;
    default:
        if (event->type() != frameReportedEvent())
            return false;
        centreOnceFramed();
        return true;
    }
}

void Form::maximizeIfDropped() {
    awaitingFirstExpose_ = false;
    // Shown but still minimized is a window manager that has not settled the state yet.
    const Qt::WindowStates state = window_ ? window_->windowState() : Qt::WindowStates();
    if (window_ && ((state & Qt::WindowMinimized) || !(state & (Qt::WindowMaximized | Qt::WindowFullScreen))))
        window_->showMaximized();
}

void Form::clearNameOfUntitled() {
    if (design_.kind != WindowKind::Child && design_.caption[0] == '\0')
        clearWindowName(window_);
}

} // namespace qg
