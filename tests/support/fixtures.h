#pragma once
// The fixtures' rows, and menus in the shape of the menu fixtures.

#include "support/fixturerows.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

namespace qg::test {

// A menu tree as fixture rows: depth (0 on the menu bar), name and caption, depth first in menu
// order; a separator's caption is "-".
inline QList<QStringList> menuTree(const QList<QAction*>& entries, int depth = 0) {
    QList<QStringList> rows;
    for (QAction* a : entries) {
        rows << QStringList{QString::number(depth), a->objectName(),
                            a->isSeparator() ? QStringLiteral("-") : a->text()};
        if (QMenu* m = a->menu())
            rows << menuTree(m->actions(), depth + 1);
    }
    return rows;
}

// The fixture's first three columns (depth, name, caption) and the shown tree, a line per entry, so
// that a comparison names the first line that differs.
inline void menuLines(const QList<QStringList>& rows, const QList<QAction*>& bar, QStringList& expected,
                      QStringList& shown) {
    for (const QStringList& row : rows)
        expected << row.mid(0, 3).join(u'\t');
    for (const QStringList& row : menuTree(bar))
        shown << row.join(u'\t');
}

} // namespace qg::test
