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
    if (event->type() == QEvent::Show && qobject_cast<QMenu*>(receiver))
        ++menusOpened_;
    if (isAltKey(event)) {
        if (event->spontaneous()) {
            // Only a reader's bridge hands keys back; without one nothing comes back to match.
            if (QAccessible::isActive())
                heldAlts_.enqueue(menusOpened_);
        } else if (!heldAlts_.isEmpty()) {
            const quint64 openedBefore = heldAlts_.dequeue();
            if (openedBefore < menusOpened_ && qobject_cast<QMenu*>(activePopupWidget()))
                return true;
        }
    }
    return QApplication::notify(receiver, event);
}

} // namespace qg
