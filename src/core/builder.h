#pragma once
// Turns a window description into widgets.

#include "core/windowdesign.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <map>

class QAction;
class QWidget;

namespace qg {

QFont fontFor(const FontDesign& design);
QColor colourFor(long colour); // NoColour gives an invalid QColor

// Creates the controls of `design` on `surface`, places them in their containers, sets the
// tab order from the tab indexes. Returns the controls by name.
std::map<QString, QWidget*> buildControls(const WindowDesign& design, QWidget* surface);

// Creates the menu tree; `owner` owns the menus. Returns the level-0 entries in order.
// Entries with a target window show it when chosen.
QList<QAction*> buildMenus(const WindowDesign& design, QWidget* owner);

// Maps the faces the windows were designed with to the fonts this machine has.
void installFontSubstitutions();

} // namespace qg
