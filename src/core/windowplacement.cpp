// Where a window opens: its size from the design, centred on the screen by its frame, which on X is
// known only once the window manager has framed the window.
#include "core/windowplacement.h"

#include "core/platform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

} // namespace

WindowPlacement::WindowPlacement(const WindowDesign& design, QObject* parent)
    : QObject(parent), design_(design) {}

void WindowPlacement::watch(QWidget* window) {
    window_ = window;
}

void WindowPlacement::place() {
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
        windowSystem().watchFrameReports();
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
        // Maximizing, a child window shows itself, then hides and shows again; the keyboard focus
        // would pass through its controls on the way, each named by a screen reader. Its content
        // stays hidden until then, so the focus lands once, on the first control.
        QWidget* content = nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && !sub->isVisible())
            content = sub->widget();
        if (content)
            content->hide();
        w->showMaximized();
        if (content)
            content->show();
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
void WindowPlacement::centreOnceFramed() {
    QWidget* w = window_;
    if (!awaitingFrame_ || !w || !w->isVisible() || !w->windowHandle() ||
        (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (w->size() != placedSize_)
        return; // a restore under way: the normal size comes in a later event
    const QMargins frame = windowSystem().frameExtents(w->windowHandle());
    if (frame.isNull())
        return; // not framed yet, or never framed
    awaitingFrame_ = false;
    knownFrame(design_.border) = {frame, true};
    centreFrame(w, frame);
}

void WindowPlacement::geometryChanged() {
    if (window_ && design_.kind != WindowKind::Child)
        centreOnceFramed();
}

void WindowPlacement::nativeWindowChanged() {
    if (window_ && design_.kind != WindowKind::Child)
        clearNameOfUntitled();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (window_ && watched == window_->windowHandle() && event->type() == QEvent::Expose &&
        awaitingFirstExpose_ && window_->windowHandle()->isExposed())
        maximizeIfDropped();
    return false;
}

void WindowPlacement::maximizeIfDropped() {
    awaitingFirstExpose_ = false;
    // Shown but still minimized is a window manager that has not settled the state yet.
    const Qt::WindowStates state = window_ ? window_->windowState() : Qt::WindowStates();
    if (window_ && ((state & Qt::WindowMinimized) || !(state & (Qt::WindowMaximized | Qt::WindowFullScreen))))
        window_->showMaximized();
}

void WindowPlacement::clearNameOfUntitled() {
    // A window losing its native window is told so too, with no id.
    if (design_.caption[0] == '\0' && window_->internalWinId())
        windowSystem().setEmptyTitle(window_->windowHandle());
}

} // namespace qg
