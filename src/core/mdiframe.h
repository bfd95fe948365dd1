#pragma once
// The main window: a menu bar and the area that holds the child windows. While the active child
// has a menu bar of its own, its entries stand in the menu bar in place of the main window's.

#include "core/form.h"

class QMdiArea;

namespace qg {

class MdiFrame : public Form {
    Q_OBJECT
public:
    explicit MdiFrame(const WindowDesign& design);
    QMdiArea* mdiArea() const;
    // Puts the active child's menus into the menu bar when it has any, else the main window's own.
    void showMenusOf(const Form* activeChild);

protected:
    void connectHandlers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> shown_;
};

} // namespace qg
