#include "core/focusrest.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>

namespace qg {

FocusRest::FocusRest(const QString& spokenName, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focusRest"));
    setAccessibleName(spokenName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A reader passes over focus changes on what cannot be focused.
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(0, 0, 1, 1);
    lower();
    show();
}

namespace {

// The widget that holds a window's rest: a child window's client area, or the top-level window.
QWidget* restHolder(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window))
        return sub->widget();
    return window;
}

// Whether a child window or top-level window has a control that Tab reaches.
bool hasTabStop(QWidget* window) {
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (qobject_cast<QMdiSubWindow*>(w) || qobject_cast<FocusRest*>(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
            !qobject_cast<QMdiArea*>(w) && !qobject_cast<QMdiArea*>(w->parentWidget()))
            return true;
    }
    return false;
}

class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &FocusKeeper::schedule);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &FocusKeeper::schedule);
    }

private:
    // After the change has settled: a closing window hands the focus on in several steps.
    void schedule() {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            settle();
        });
    }

    void settle() {
        QWidget* active = QApplication::activeWindow();
        if (!active || QApplication::activePopupWidget())
            return;
        QWidget* focus = QApplication::focusWidget();
        QWidget* window = nullptr;
        if (!focus || focus == active) {
            window = active;
        } else if (auto* sub = qobject_cast<QMdiSubWindow*>(focus)) {
            window = sub;
        } else if (auto* area = qobject_cast<QMdiArea*>(focus->parentWidget());
                   area || qobject_cast<QMdiArea*>(focus)) {
            window = active; // the child area itself, or its viewport
        } else {
            return;
        }
        // A child window with controls of its own gets its focus back from Qt.
        if (qobject_cast<QMdiSubWindow*>(window) && hasTabStop(window))
            return;
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) {
                if (QMdiSubWindow* sub = area->activeSubWindow()) {
                    if (hasTabStop(sub))
                        return;
                    window = sub;
                }
            }
        }
        QWidget* holder = restHolder(window);
        if (!holder)
            return;
        FocusRest* rest = focusRestOf(window);
        if (!rest)
            rest = new FocusRest(spokenNameFor(window), holder);
        rest->setFocus(Qt::OtherFocusReason);
    }

    // A child window's rest is called by its title; the main window's names the empty area.
    static QString spokenNameFor(QWidget* window) {
        auto* main = qobject_cast<QMainWindow*>(window);
        if ((main && qobject_cast<QMdiArea*>(main->centralWidget())) || window->windowTitle().isEmpty())
            return QStringLiteral("Workspace");
        return window->windowTitle();
    }

    bool pending_ = false;
};

} // namespace

FocusRest* focusRestOf(QWidget* window) {
    QWidget* holder = window ? restHolder(window) : nullptr;
    return holder ? holder->findChild<FocusRest*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void keepFocusNamed() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    new FocusKeeper(qApp);
}

} // namespace qg
