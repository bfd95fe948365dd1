#pragma once
// Builds a window's menu tree from its design's menu table. Building only: what an entry does when
// chosen is connected by the window that owns it.

#include "core/windowdesign.h"

#include <QList>
#include <QString>
#include <utility>

class QAction;
class QWidget;

namespace qg {

struct Menus {
    QList<QAction*> bar; // the level-0 entries, in order
    // The entries that show a window when chosen, each with that window's name.
    QList<std::pair<QAction*, QString>> windowEntries;
};

// Creates the menu tree; `owner` owns the menus and entries.
Menus buildMenus(const WindowDesign& design, QWidget* owner);

} // namespace qg
