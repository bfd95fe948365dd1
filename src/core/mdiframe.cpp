/*
 * Swaps the entries of one menu bar between the main window's own and the active child's. What was
 * put in is remembered, so the next swap takes out exactly those entries and leaves the rest of
 * the bar alone.
 */
#include "core/mdiframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace qg {

MdiFrame::MdiFrame(const WindowDesign& design) : Form(design) {}

QMdiArea* MdiFrame::mdiArea() const {
    return qobject_cast<QMdiArea*>(surface());
}

void MdiFrame::connectHandlers() {
    // Runs at each load on a newly built window, so entries remembered from an earlier one are
    // dropped before the first fill.
    shown_.clear();
    showMenusOf(nullptr);
}

void MdiFrame::showMenusOf(const Form* activeChild) {
    auto* main = qobject_cast<QMainWindow*>(window());
    if (!main)
        return;
    QList<QAction*> wanted = menuBarActions();
    if (activeChild) {
        const QList<QAction*> own = activeChild->menuBarActions();
        if (!own.isEmpty())
            wanted = own;
    }
    // An entry destroyed since the last swap reads as null here and is skipped.
    QList<QAction*> current;
    for (const auto& a : shown_)
        if (a)
            current.append(a);
    // The same entries in the same order leave the bar untouched.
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
