#pragma once
// Reading the tab-separated fixtures under tests/fixtures: one row a line, cells split at tabs,
// lines starting with '#' are headings. QtCore only, so the rules' own tests use it too.

#include <QFile>
#include <QList>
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

} // namespace qg::test
