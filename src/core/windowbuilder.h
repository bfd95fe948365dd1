#pragma once
// Builds the on-screen window of a design into an empty frame of its kind (a child window in the
// main window's area, the main window that holds that area, or a window of its own): the client
// area with its controls, and its name, caption and menus. What the window does is its form's.

#include "core/menus.h"
#include "core/windowdesign.h"

#include <QString>
#include <map>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace qg {

struct BuiltWindow {
    QWidget* window = nullptr;            // a QMdiSubWindow for a child window, a QMainWindow otherwise
    QWidget* surface = nullptr;           // the client area: a Surface, or the main window's QMdiArea
    std::map<QString, QWidget*> controls; // by name
    Menus menus;
};

class WindowBuilder {
public:
    explicit WindowBuilder(const WindowDesign& design) : design_(design) {}

    // A child window, into `sub` placed in `area`.
    BuiltWindow build(QMdiSubWindow* sub, QMdiArea* area) const;
    // The main window, or a window of its own, into `main`.
    BuiltWindow build(QMainWindow* main) const;

private:
    QWidget* buildSurface(BuiltWindow& built) const;
    void buildMainWindow(QMainWindow* main, BuiltWindow& built) const;
    void nameAndFurnish(QWidget* window, BuiltWindow& built) const;

    const WindowDesign& design_;
};

} // namespace qg
