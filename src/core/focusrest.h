#pragma once
// Where the keyboard focus rests while the active window offers no control to take it: after the
// splash, once the last child window has closed, and in windows without a control. A screen
// reader then always finds a named object with the focus and answers each key press at once,
// instead of searching the whole window (hidden menu entries included) for one.

#include <QWidget>

namespace qg {

// One pixel in the window's corner, drawn by nobody, behind everything and blind to the mouse: a
// sighted user sees nothing of it. Tab never reaches it; only the keeper gives it the focus.
class FocusRest : public QWidget {
    Q_OBJECT
public:
    FocusRest(const QString& spokenName, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Watches the focus from now on: whenever an active window of the program has the focus nowhere,
// or on a bare window frame or the child area, it goes to that window's FocusRest (made on first
// need). Later calls do nothing.
void keepFocusNamed();

// The FocusRest of a window, or null while it has none.
FocusRest* focusRestOf(QWidget* window);

} // namespace qg
