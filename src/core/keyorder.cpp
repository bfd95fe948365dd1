#include "core/keyorder.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>

namespace qg {

namespace {

bool isAltKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

} // namespace

KeyOrderApplication::KeyOrderApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KeyOrderApplication::notify(QObject* receiver, QEvent* event) {
    if ((event->type() == QEvent::Show && qobject_cast<QMenu*>(receiver)) ||
        event->type() == QEvent::Shortcut)
        ++chordsActed_;
    // A reader's bridge holds keys as the window system hands them to a window, and posts them back
    // to that window; a key it let through goes on to a widget at once.
    if (isAltKey(event)) {
        if (event->spontaneous() && receiver->isWindowType()) {
            if (QAccessible::isActive())
                heldAlts_.enqueue(chordsActed_);
        } else if (event->spontaneous()) {
            if (!heldAlts_.isEmpty())
                heldAlts_.removeLast(); // not held after all
        } else if (receiver->isWindowType() && !heldAlts_.isEmpty()) {
            if (heldAlts_.dequeue() < chordsActed_)
                return true;
        }
    }
    return QApplication::notify(receiver, event);
}

} // namespace qg
