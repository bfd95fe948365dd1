// A window's menu tree (see menus.h).
#include "core/menus.h"

#include <QAction>
#include <QMenu>
#include <vector>

namespace qg {

// Reads the flat table once, top to bottom, taking the nesting from each row's level. With levels
// 0, 1, 1, 0 the first row becomes a submenu holding the next two, and the last stands on the bar.
Menus buildMenus(const WindowDesign& design, QWidget* owner) {
    Menus menus;
    std::vector<QMenu*> open; // the submenu at each level
    for (const MenuDesign& m : design.menus) {
        const QString name = QString::fromLatin1(m.name);
        const QString caption = QString::fromUtf8(m.caption);
        QMenu* parentMenu = (m.level > 0 && size_t(m.level) <= open.size()) ? open[m.level - 1] : nullptr;
        // Drops submenus at this level or deeper, so later rows cannot land in one that has ended;
        // a header pushed below then sits at the index of its own level.
        open.resize(size_t(m.level));
        QAction* action = nullptr;
        // A row is a header when the row after it is deeper; the last row never is.
        const bool isHeader = [&] {
            const MenuDesign* next = &m + 1;
            return next < design.menus.data() + design.menus.size() && next->level > m.level;
        }();
        if (caption == QStringLiteral("-")) {
            action = new QAction(owner);
            action->setSeparator(true);
        } else if (isHeader) {
            auto* menu = new QMenu(caption, owner);
            menu->setObjectName(name);
            action = menu->menuAction();
            open.push_back(menu);
        } else {
            action = new QAction(caption, owner);
            if (m.shows)
                menus.windowEntries.append({action, QString::fromLatin1(m.shows)});
        }
        action->setObjectName(name);
        if (parentMenu)
            parentMenu->addAction(action);
        else
            menus.bar.append(action);
    }
    return menus;
}

} // namespace qg
