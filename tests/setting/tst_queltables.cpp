// The race and archetype tables of the setting's own rules against the fixtures typed from them,
// and looking rows up: exact keys, one row a key. What the sheet shows of them is in tst_quelselection.

#include "setting/rules/queltables.h"
#include "support/fixturerows.h"

#include <QSet>
#include <QStringList>
#include <QTest>
#include <algorithm>

using namespace qg::quel;
using qg::test::fixtureRows;

namespace {

// Keeps the order of the table, unlike the sheet, which sorts. A people without archetypes gives
// an empty list.
QStringList archetypesOf(const RaceRow& row) {
    QStringList names;
    for (const char* name : row.archetypes)
        names << QString::fromLatin1(name);
    return names;
}

// Fixture rows and table rows as lines of tab-separated cells, so that a comparison names the
// first line that differs.
QStringList lines(const QList<QStringList>& rows) {
    QStringList out;
    for (const QStringList& row : rows)
        out << row.join(u'\t');
    return out;
}

} // namespace

// Works on the tables directly, with no sheet. Two tests turn each table back into the shape of
// its fixture and compare order as well as content; the others check that keys are unique and that
// lookups match the whole key.
class TestQuelTables : public QObject {
    Q_OBJECT
private slots:
    void peoplesFollowTheFixture();
    void attributeRowsFollowTheFixture();
    void raceKeysAreUniqueAndRowsHaveNoRepeats();
    void raceLookupIsExact_data();
    void raceLookupIsExact();
    void archetypeLookupIsByPair_data();
    void archetypeLookupIsByPair();
};

void TestQuelTables::peoplesFollowTheFixture() {
    const QList<QStringList> expected = fixtureRows(QStringLiteral("quel_peoples.tsv"));
    // Checked before the comparison so that a fixture read short is reported as such; two empty
    // lists would otherwise compare equal.
    QCOMPARE(expected.size(), 82);
    QList<QStringList> rows;
    // Each line is the people followed by its archetypes. The order of the rows counts too: the
    // sheet's race list is expected in this same order.
    for (const RaceRow& row : raceTable())
        rows << (QStringList{QString::fromLatin1(row.people)} + archetypesOf(row));
    QCOMPARE(lines(rows), lines(expected));
}

void TestQuelTables::attributeRowsFollowTheFixture() {
    const QList<QStringList> expected = fixtureRows(QStringLiteral("quel_archetypes.tsv"));
    QCOMPARE(expected.size(), 21);
    QList<QStringList> rows;
    for (const ArchetypeRow& row : archetypeTable()) {
        // Two name cells, then the values: the Creatavist row starts Krograis (Green), Creatavist,
        // -3, 2. Values are compared as text, so the fixture must write them as QString::number
        // does, without a plus sign or leading zeros.
        QStringList cells{QString::fromLatin1(row.people), QString::fromLatin1(row.archetype)};
        for (std::int16_t value : row.values)
            cells << QString::number(value);
        rows << cells;
    }
    QCOMPARE(lines(rows), lines(expected));
}

// A lookup returns a single row, so if a people stood in the table twice one of its rows could
// never be reached.
void TestQuelTables::raceKeysAreUniqueAndRowsHaveNoRepeats() {
    QSet<QString> keys;
    for (const RaceRow& row : raceTable()) {
        const QString key = QString::fromLatin1(row.people);
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        // "Hunter" under "Peceigir" and "Priest" under "Drotrei" included: no name twice in one list.
        const QStringList names = archetypesOf(row);
        // A set drops repeats, so the sizes agree only when every name in the list is different.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }
    // findRace gives a null pointer for a people it does not know, so this line and the next
    // depend on both names being in the table.
    QCOMPARE(archetypesOf(*findRace("Peceigir")), QStringList{"Hunter"});
    QCOMPARE(archetypesOf(*findRace("Drotrei")).count("Priest"), 1);
}

// The key is the whole text, with no trimming, no folding of case and no match on a prefix.
// "Thaiyeth " is found only with its blank, while "Safazes " misses because of one.
void TestQuelTables::raceLookupIsExact_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("trailing blank is part of the key") << "Thaiyeth " << true;
    QTest::newRow("without the blank") << "Thaiyeth" << false;
    QTest::newRow("plain") << "Safazes" << true;
    QTest::newRow("other case") << "safazes" << false;
    QTest::newRow("extra blank") << "Safazes " << false;
    QTest::newRow("brackets") << "Krograis (Blue)" << true;
    QTest::newRow("prefix only") << "Krograis" << false;
    QTest::newRow("design text") << "Race" << false;
    QTest::newRow("empty") << "" << false;
}

void TestQuelTables::raceLookupIsExact() {
    QFETCH(QString, text);
    QFETCH(bool, found);
    const RaceRow* row = findRace(text);
    // The pointer alone would not show which row was found, so a hit must also carry the very text
    // asked for.
    QCOMPARE(row != nullptr, found);
    if (row)
        QCOMPARE(QString::fromLatin1(row->people), text);
}

// The misses pair names that are valid elsewhere or change one of them slightly. Creatavist has a
// row under Krograis (Green), for example, so asking for it under Krograis (Blue) must find
// nothing.
void TestQuelTables::archetypeLookupIsByPair_data() {
    QTest::addColumn<QString>("people");
    QTest::addColumn<QString>("archetype");
    QTest::addColumn<bool>("found");
    QTest::newRow("Warrior of Krograis (Blue)") << "Krograis (Blue)"
                                                << "Warrior" << true;
    QTest::newRow("Warrior of Brados") << "Brados"
                                       << "Warrior" << false;
    QTest::newRow("Archimage of Safazes") << "Safazes"
                                          << "Archimage" << true;
    QTest::newRow("Archimage of Druleidur") << "Druleidur"
                                            << "Archimage" << false;
    QTest::newRow("Administrator of Krograis (Green)") << "Krograis (Green)"
                                                       << "Administrator" << true;
    QTest::newRow("Administrator of Pairojei") << "Pairojei"
                                               << "Administrator" << false;
    QTest::newRow("archetype of another of the three") << "Krograis (Blue)"
                                                       << "Creatavist" << false;
    QTest::newRow("archetype in other case") << "Safazes"
                                             << "archimage" << false;
    QTest::newRow("people with a trailing blank") << "Safazes "
                                                  << "Archimage" << false;
    QTest::newRow("empty archetype") << "Safazes"
                                     << "" << false;
}

void TestQuelTables::archetypeLookupIsByPair() {
    QFETCH(QString, people);
    QFETCH(QString, archetype);
    QFETCH(bool, found);
    // Only whether a row exists is checked here; its values are compared in
    // attributeRowsFollowTheFixture.
    QCOMPARE(findArchetype(people, archetype) != nullptr, found);
}

// No application object is created: these tests use only tables and strings, with no widgets or
// event loop.
QTEST_APPLESS_MAIN(TestQuelTables)
#include "tst_queltables.moc"
