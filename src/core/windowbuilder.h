#pragma once
// Builds the on-screen window of a design: the frame of its kind (a child window in the main
// window's area, the main window that holds that area, or a window of its own), the client area
// with its controls, and its name, caption and menus. What the window does is its form's to connect.

#include "core/menus.h"
#include "core/windowdesign.h"

#include <QString>
#include <map>

class QMainWindow;
class QMdiArea;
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

    // A child window goes into `area`; without one it opens as a window of its own.
    BuiltWindow build(QMdiArea* area) const;

private:
    QWidget* buildSurface(BuiltWindow& built) const;
    QMainWindow* buildMainWindow(BuiltWindow& built) const;
    void nameAndFurnish(QWidget* window, BuiltWindow& built) const;

    const WindowDesign& design_;
};

} // namespace qg
