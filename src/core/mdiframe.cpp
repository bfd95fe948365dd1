#include "core/mdiframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace qg {

namespace {

// Closes as Qt's MDI example does: the children first, and not at all while one of them stays open.
class MdiWindow : public FormWindow<QMainWindow> {
public:
    using FormWindow::FormWindow;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (auto* area = qobject_cast<QMdiArea*>(centralWidget())) {
            area->closeAllSubWindows();
            if (!area->subWindowList().isEmpty()) {
                event->ignore();
                return;
            }
        }
        FormWindow::closeEvent(event);
    }
};

} // namespace

MdiFrame::MdiFrame(const WindowDesign& design) : Form(design) {}

QMdiArea* MdiFrame::mdiArea() const {
    return qobject_cast<QMdiArea*>(surface());
}

void MdiFrame::connectHandlers() {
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

QMainWindow* MdiFrame::newMainWindow() {
    return new MdiWindow(*this);
}

} // namespace qg
