#include "core/mdiframe.h"

#include "core/windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace qg {

MdiFrame::MdiFrame(const WindowDesign& design) : Form(design) {
    connect(&windows(), &Windows::windowLoaded, this, &MdiFrame::updateMenuBar);
    connect(&windows(), &Windows::windowClosed, this, &MdiFrame::updateMenuBar);
}

QMdiArea* MdiFrame::mdiArea() const {
    return qobject_cast<QMdiArea*>(surface());
}

void MdiFrame::connectHandlers() {
    shown_.clear();
    connect(mdiArea(), &QMdiArea::subWindowActivated, this, [this] { updateMenuBar(); });
    updateMenuBar();
}

// Decided from the current sub-window rather than the activation signal's argument: the signal
// also reports no window when the whole program merely loses the focus.
void MdiFrame::updateMenuBar() {
    auto* main = qobject_cast<QMainWindow*>(window());
    QMdiArea* area = mdiArea();
    if (!main || !area)
        return;
    QList<QAction*> wanted = menuBarActions();
    if (QMdiSubWindow* sub = area->currentSubWindow()) {
        Form* child = windows().find(sub->objectName());
        if (child && child->isLoaded() && child->subWindow() == sub) {
            const QList<QAction*> own = child->menuBarActions();
            if (!own.isEmpty())
                wanted = own;
        }
    }
    QList<QAction*> current;
    for (const auto& a : shown_)
        if (a)
            current.append(a);
    if (current == wanted)
        return;
    QMenuBar* bar = main->menuBar();
    for (QAction* a : current)
        bar->removeAction(a);
    shown_.clear();
    for (QAction* a : wanted) {
        bar->addAction(a);
        shown_.append(a);
    }
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* event) {
    // Closing the main window closes every child inside it first.
    if (watched == window() && event->type() == QEvent::Close) {
        if (QMdiArea* area = mdiArea())
            area->closeAllSubWindows();
    }
    return Form::eventFilter(watched, event);
}

} // namespace qg
