#pragma once
// Reading the tab-separated fixtures under tests/fixtures: one row a line, cells split at tabs,
// lines starting with '#' are headings.

#include <QAction>
#include <QFile>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

namespace qg::test {

// The rows of a fixture, cells as typed (blanks inside a cell kept, trailing ones too). A fixture
// that cannot be read stops the test program: an empty table would let every loop pass.
inline QList<QStringList> fixtureRows(const QString& fileName) {
    QList<QStringList> rows;
    QFile file(QStringLiteral(QUELGEN_FIXTURES "/") + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read the fixture %s", qPrintable(file.fileName()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines)
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows << line.split(u'\t');
    return rows;
}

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
