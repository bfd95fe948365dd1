#pragma once
// Where a window opens: its size from the design, centred on the screen by its frame once the window
// manager has framed it, maximized when its design says so, and an empty title bar when its caption
// is empty. Asks the window manager only through the platform seam.

#include "core/windowdesign.h"

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

namespace qg {

class WindowPlacement : public QObject {
public:
    explicit WindowPlacement(const WindowDesign& design, QObject* parent = nullptr);

    // Takes charge of a new on-screen window of the design from the moment it exists.
    void watch(QWidget* window);
    // Sizes and shows the window where the design puts it.
    void place();
    // Told by the window, from its own event handlers: it moved, resized or changed state, or the
    // window manager reported its frame.
    void geometryChanged();
    // Told by the window: its native window was made or replaced.
    void nativeWindowChanged();

protected:
    // The native window's first expose, of which QWidget is not told.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnceFramed();
    void maximizeIfDropped();
    void clearNameOfUntitled();

    const WindowDesign& design_;
    QPointer<QWidget> window_;
    bool awaitingFrame_ = false;       // to be centred again once its frame is known
    QSize placedSize_;                 // the window's size when it was placed
    bool awaitingFirstExpose_ = false; // opened maximized, not yet on screen
};

} // namespace qg
