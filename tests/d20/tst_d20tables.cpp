// The D20 race table and class roll table against fixtures typed from the game's own tables, without
// a window: each people's classes, sexes and modifiers, and the hit points and gold each class rolls.
// What a pick and a roll show on the sheet is checked against the same fixtures in tst_newd20form.
#include "d20/rules/d20rules.h"
#include "d20/rules/d20tables.h"
#include "support/d20fixtures.h"

#include <QTest>
#include <cmath>

using namespace qg::d20;
using namespace qg::test::d20fixture;

namespace {

QStringList modifierTexts(const Race& race) {
    QStringList texts;
    for (std::int16_t m : race.modifiers)
        texts << QString::number(m);
    return texts;
}

QString rolledHitPoints(const ClassRoll& roll, const QString& people) {
    return QString::number(qint64(hitPoints(roll, findRace(people), Level, HitU, HitV)));
}

} // namespace

class TestD20Tables : public QObject {
    Q_OBJECT
private slots:
    void raceTableFollowsTheFixture();
    void classRollsFollowTheClassTable();
    void racialHitPointsBelongToNetrithethAlone();
    void lookupIsExact_data();
    void lookupIsExact();
};

void TestD20Tables::raceTableFollowsTheFixture() {
    const QList<QStringList> rows = raceRows();
    QCOMPARE(rows.size(), 42);
    QStringList peoples;
    for (const QStringList& row : rows)
        peoples << row.value(RacePeople);
    const QStringList names = raceNames();
    QVERIFY2(names == peoples, mismatch(QStringLiteral("race names"), names, peoples));

    for (const QStringList& row : rows) {
        QCOMPARE(row.size(), int(RaceColumns));
        const QString& people = row.at(RacePeople);
        const QStringList classes = row.at(RaceClasses).split(u';');
        const int count = row.at(RaceClassCount).toInt();
        QVERIFY2(classes.size() == count, qPrintable(people + QStringLiteral(": fixture count")));
        const Race* race = findRace(people);
        QVERIFY2(race, qPrintable(people));

        const QStringList listed = classList(*race);
        QVERIFY2(listed == classes, mismatch(people + QStringLiteral(" classes"), listed, classes));
        QVERIFY2(race->classCount == count, qPrintable(people + QStringLiteral(": class count")));
        const QStringList sexes = row.at(RaceSexes).split(u';');
        const QStringList sexesListed = sexList(*race);
        QVERIFY2(sexesListed == sexes, mismatch(people + QStringLiteral(" sexes"), sexesListed, sexes));
        const QStringList modifiers = row.mid(RaceStr, 6);
        const QStringList modifiersListed = modifierTexts(*race);
        QVERIFY2(modifiersListed == modifiers,
                 mismatch(people + QStringLiteral(" modifiers"), modifiersListed, modifiers));
    }
}

// Factor, rules and wealth of every class, seen through the hit points and gold the rules give and
// the number of wealth draws the class takes; once under a people with the racial rules and once
// without.
void TestD20Tables::classRollsFollowTheClassTable() {
    const QList<QStringList> rows = classRows();
    QCOMPARE(rows.size(), 20);
    for (const QStringList& row : rows) {
        QCOMPARE(row.size(), int(ClassColumns));
        const QString& name = row.at(ClassName);
        const ClassRoll* roll = findClassRoll(name);
        QVERIFY2(roll, qPrintable(name));
        const int n = row.at(ClassN).toInt();
        const double x = hitX(row);
        // The draws must tell the two kinds of rule apart at both levels the rules use.
        QVERIFY(std::floor(x) * Level != std::floor(x * Level));
        QVERIFY(std::floor(x) * (Level - 1) != std::floor(x * (Level - 1)));

        QVERIFY2(roll->n == n, qPrintable(name + QStringLiteral(": wealth draws")));
        const QString gold = QString::number(wealth(*roll, std::span(WealthDraws, n)));
        QVERIFY2(gold == goldOf(row), mismatch(name + QStringLiteral(" gold"), {gold}, {goldOf(row)}));

        for (const QString& people : {QStringLiteral("Lesogeis"), QStringLiteral("Netritheth")}) {
            const QString formula = hitFormula(row, people);
            const double expected = hitPointsBy(formula, x, Level);
            QVERIFY2(!std::isnan(expected),
                     qPrintable(name + QStringLiteral(": unknown formula ") + formula));
            const QString shown = rolledHitPoints(*roll, people);
            const QString wanted = hitPointsText(formula, x);
            QVERIFY2(shown == wanted,
                     mismatch(name + QStringLiteral(" hit points under ") + people, {shown}, {wanted}));
        }
    }
}

// Every people rolls a Barbarian by the plain rule, but Netritheth by the racial one.
void TestD20Tables::racialHitPointsBelongToNetrithethAlone() {
    const QStringList barbarian = classRow(QStringLiteral("Barbarian"));
    QCOMPARE(barbarian.size(), int(ClassColumns));
    const QString plain = hitPointsText(barbarian.at(ClassRule), hitX(barbarian));
    const QString racial = hitPointsText(barbarian.at(ClassRacialRule), hitX(barbarian));
    QVERIFY(plain != racial);

    const ClassRoll* roll = findClassRoll(QStringLiteral("Barbarian"));
    QVERIFY(roll);
    const QList<QStringList> rows = raceRows();
    QCOMPARE(rows.size(), 42);
    for (const QStringList& row : rows) {
        const QString people = row.value(RacePeople);
        QVERIFY2(findRace(people), qPrintable(people));
        const QString expected = people == u"Netritheth" ? racial : plain;
        const QString shown = rolledHitPoints(*roll, people);
        QVERIFY2(shown == expected, mismatch(people + QStringLiteral(" hit points"), {shown}, {expected}));
    }
}

void TestD20Tables::lookupIsExact_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("without the blank") << "Thaiyeth";
    QTest::newRow("lower case") << "netritheth";
    QTest::newRow("upper case") << "MUSES";
    QTest::newRow("leading blank") << " Netritheth";
    QTest::newRow("trailing blank") << "Netritheth ";
    QTest::newRow("empty") << "";
    QTest::newRow("part of a name") << "Krograis";
}

void TestD20Tables::lookupIsExact() {
    QFETCH(QString, text);
    QCOMPARE(findRace(text), nullptr);
}

QTEST_APPLESS_MAIN(TestD20Tables)
#include "tst_d20tables.moc"
