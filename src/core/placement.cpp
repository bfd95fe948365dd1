// Where a window opens: its size from the design, centred on the screen by its frame, which on X is
// known only once the window manager has framed the window.
#include "core/form.h"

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

// With an empty title Qt names the window after the application in _NET_WM_NAME, which window
// managers show in the title bar; the window itself is given an empty name instead.
void clearWindowName([[maybe_unused]] QWidget* window) {
#ifdef QUELGEN_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    auto atom = [connection](const char* name) {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    };
    const xcb_atom_t name = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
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
        // Centred by its frame, which on X is known only once the window manager has framed the
        // window: until then the frame last seen stands in for it, and the window is centred
        // again once its own frame is known.
        centreFrame(w, frameGuess(design_.border));
        placedSize_ = w->size();
        awaitingFrame_ = true;
    }
    if (design_.openState == OpenState::Maximized)
        w->showMaximized();
    else
        w->show();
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
    const QMargins frame = w->windowHandle()->frameMargins();
    if (frame.isNull())
        return; // not framed yet, or never framed
    awaitingFrame_ = false;
    knownFrame(design_.border) = {frame, true};
    centreFrame(w, frame);
}

void Form::clearNameOfUntitled() {
    if (design_.kind != WindowKind::Child && design_.caption[0] == '\0')
        clearWindowName(window_);
}

} // namespace qg
