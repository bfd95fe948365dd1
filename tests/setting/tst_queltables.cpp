// The race and archetype tables of the setting's own rules, checked by their totals and named cases.

#include "setting/quelarchetypes.h"
#include "setting/quelraces.h"

#include <QSet>
#include <QStringList>
#include <QTest>
#include <algorithm>

using namespace qg::quel;

namespace {

QStringList archetypesOf(const RaceRow& row) {
    QStringList names;
    for (const char* name : row.archetypes)
        names << QString::fromLatin1(name);
    return names;
}

} // namespace

class TestQuelTables : public QObject {
    Q_OBJECT
private slots:
    void raceTableTotals();
    void raceKeysAreUniqueAndRowsHaveNoRepeats();
    void peoplesWithoutArchetypes();
    void druleidurOffersTheMost();
    void warriorUnderFifteenPeoples();
    void raceLookupIsExact_data();
    void raceLookupIsExact();
    void archetypeTableCoversItsThreePeoples();
    void everyArchetypeRowIsReachable();
    void archetypeLookupIsByPair_data();
    void archetypeLookupIsByPair();
};

void TestQuelTables::raceTableTotals() {
    QCOMPARE(raceTable().size(), size_t(82));
    size_t entries = 0;
    size_t most = 0;
    for (const RaceRow& row : raceTable()) {
        entries += row.archetypes.size();
        most = std::max(most, row.archetypes.size());
    }
    QCOMPARE(entries, size_t(234));
    QCOMPARE(most, size_t(18));
    QCOMPARE(QString::fromLatin1(raceTable().front().people), QStringLiteral("Safazes"));
    QCOMPARE(QString::fromLatin1(raceTable().back().people), QStringLiteral("Hocar"));
}

void TestQuelTables::raceKeysAreUniqueAndRowsHaveNoRepeats() {
    QSet<QString> keys;
    for (const RaceRow& row : raceTable()) {
        const QString key = QString::fromLatin1(row.people);
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
        // "Hunter" under "Peceigir" and "Priest" under "Drotrei" included: no name twice in one list.
        const QStringList names = archetypesOf(row);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }
    QCOMPARE(archetypesOf(*findRace("Peceigir")), QStringList{"Hunter"});
    QCOMPARE(archetypesOf(*findRace("Drotrei")).count("Priest"), 1);
}

void TestQuelTables::peoplesWithoutArchetypes() {
    const QSet<QString> expected = {"Black Merobe", "Jedim",  "Ivvo",  "Jehor", "Watas",
                                    "Lejos",        "Kosumo", "Tovik", "Topeim"};
    QSet<QString> empty;
    for (const RaceRow& row : raceTable())
        if (row.archetypes.size() == 0)
            empty.insert(QString::fromLatin1(row.people));
    QCOMPARE(empty, expected);
}

void TestQuelTables::druleidurOffersTheMost() {
    const RaceRow* druleidur = findRace("Druleidur");
    QVERIFY(druleidur);
    QCOMPARE(druleidur->archetypes.size(), size_t(18));
    for (const RaceRow& row : raceTable())
        if (&row != druleidur)
            QVERIFY2(row.archetypes.size() < 18, row.people);
}

void TestQuelTables::warriorUnderFifteenPeoples() {
    int peoples = 0;
    for (const RaceRow& row : raceTable())
        peoples += archetypesOf(row).contains("Warrior");
    QCOMPARE(peoples, 15);
    // A people's name may also be an archetype elsewhere.
    QVERIFY(findRace("Faicemus"));
    QVERIFY(archetypesOf(*findRace("Hocar")).contains("Faicemus"));
}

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
    QCOMPARE(row != nullptr, found);
    if (row)
        QCOMPARE(QString::fromLatin1(row->people), text);
}

void TestQuelTables::archetypeTableCoversItsThreePeoples() {
    QCOMPARE(archetypeTable().size(), size_t(21));
    QMap<QString, int> rowsPerPeople;
    int allZero = 0;
    for (const ArchetypeRow& row : archetypeTable()) {
        ++rowsPerPeople[QString::fromLatin1(row.people)];
        allZero += std::all_of(row.values.begin(), row.values.end(), [](auto v) { return v == 0; });
    }
    QCOMPARE(allZero, 14);
    QCOMPARE(rowsPerPeople.size(), 3);
    // Every archetype these peoples offer has a row.
    for (auto it = rowsPerPeople.cbegin(); it != rowsPerPeople.cend(); ++it) {
        const RaceRow* race = findRace(it.key());
        QVERIFY2(race, qPrintable(it.key()));
        QCOMPARE(qsizetype(race->archetypes.size()), qsizetype(it.value()));
        for (const QString& archetype : archetypesOf(*race))
            QVERIFY2(findArchetype(it.key(), archetype), qPrintable(archetype));
    }
    QCOMPARE(rowsPerPeople.value("Safazes"), 14);
    QCOMPARE(rowsPerPeople.value("Krograis (Blue)"), 3);
    QCOMPARE(rowsPerPeople.value("Krograis (Green)"), 4);
}

void TestQuelTables::everyArchetypeRowIsReachable() {
    QSet<QString> pairs;
    for (const ArchetypeRow& row : archetypeTable()) {
        const QString people = QString::fromLatin1(row.people);
        const QString archetype = QString::fromLatin1(row.archetype);
        const RaceRow* race = findRace(people);
        QVERIFY2(race, row.people);
        QVERIFY2(archetypesOf(*race).contains(archetype), row.archetype);
        const QString pair = people + '|' + archetype;
        QVERIFY2(!pairs.contains(pair), qPrintable(pair));
        pairs.insert(pair);
    }
}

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
    QCOMPARE(findArchetype(people, archetype) != nullptr, found);
}

QTEST_MAIN(TestQuelTables)
#include "tst_queltables.moc"
