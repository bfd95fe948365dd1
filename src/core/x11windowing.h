#pragma once
// What the program asks of an X window manager that Qt offers no call for: the frame it reports
// around a window, an empty title, and word when that frame changes. Built only where xcb is found;
// QtPlatform is its one user.

#include <QEvent>
#include <QMargins>

class QWindow;

namespace qg::x11 {

// Whether the program runs on X (Qt's xcb platform) with a connection to ask.
bool connected();
// The window's _NET_FRAME_EXTENTS in Qt's pixels; empty while the window manager has reported none.
QMargins frameExtents(QWindow* window);
// Sets the window's _NET_WM_NAME to the empty text.
void setEmptyTitle(QWindow* window);
// Installs, once, the filter that posts an event of type `reported` to a window's widget on each
// change of its _NET_FRAME_EXTENTS.
void watchFrameReports(QEvent::Type reported);

} // namespace qg::x11
