#pragma once
// Turns a window description's control table into widgets on the window's client area.

#include "core/windowdesign.h"

#include <QString>
#include <map>

class QWidget;

namespace qg {

// Creates the controls of `design` on `surface`, places them in their containers, names them for
// screen readers and sets the reading and tab order. Returns the controls by name.
std::map<QString, QWidget*> buildControls(const WindowDesign& design, QWidget* surface);

} // namespace qg
