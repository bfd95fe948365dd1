// The D20 race table and class roll table, checked on a real sheet against fixtures typed from the
// game's own tables: the lists and modifiers a pick shows, and the hit points and gold a roll gives.
#include "d20/d20tables.h"
#include "d20/newd20form.h"
#include "support/fixtures.h"
#include "support/sheetboxes.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

using qg::NewD20Form;
using namespace qg::test;

namespace {

QList<QStringList> raceFixture() {
    return fixtureRows(QStringLiteral("d20_races.tsv"));
}

QList<QStringList> classFixture() {
    return fixtureRows(QStringLiteral("d20_classes.tsv"));
}

// Race fixture columns.
enum { RaceNumber, RacePeople, RaceClasses, RaceClassCount, RaceSexes, RaceStr, RaceColumns = RaceStr + 6 };
// Class fixture columns.
enum { ClassName, ClassH, ClassRule, ClassRacialRule, ClassN, ClassM, ClassK, ClassColumns };

NewD20Form& openSheet(Program& p) {
    return p.windows().show<NewD20Form>(QStringLiteral("frmNewD20"));
}

QByteArray mismatch(const QString& what, const QStringList& shown, const QStringList& expected) {
    return (what + QStringLiteral(": shown [") + shown.join(u'|') + QStringLiteral("], expected [") +
            expected.join(u'|') + u']')
        .toUtf8();
}

// A hit-point formula as the class table writes it, for x = h*v + h*u + 2 at level L.
double hitPointsBy(const QString& formula, double x, int L) {
    if (formula == u"floor(x)*L")
        return std::floor(x) * L;
    if (formula == u"floor(x*L)")
        return std::floor(x * L);
    if (formula == u"floor(x)*(L-1)+24")
        return std::floor(x) * (L - 1) + 24;
    if (formula == u"floor(x*(L-1)+24)")
        return std::floor(x * (L - 1) + 24);
    return std::nan("");
}

// The draws every roll below uses. Dyadic, so each product is exact. u + v > 1 makes floor(x)
// differ for every factor h, and frac(x) >= 1/3 for h of 3, 4 and 5 makes floor(x) * L and
// floor(x * L) differ at L = 4 and L - 1 = 3.
constexpr float HitU = 0.625f, HitV = 0.5f;
constexpr int Level = 4;
// More wealth draws than any class takes; their sum exceeds 1 after the first two, so a
// multiplier off by one changes the gold.
constexpr float WealthDraws[] = {0.4375f, 0.6875f, 0.1875f, 0.9375f, 0.5625f, 0.8125f, 0.3125f, 0.0625f};

struct RollResult {
    QString hitPoints, gold;
    int draws = 0;
};

// Types the class, sets the level and presses ROLL! with scores of 14, the hit-point draws and
// the wealth draws; returns what the sheet shows and how many draws the roll took.
RollResult rollClass(Program& p, NewD20Form& f, const QString& className) {
    f.control<QComboBox>("cmbClass")->setEditText(className);
    f.setText("txtLevel", QString::number(Level));
    p.platform.draws.clear();
    p.platform.drawsTaken = 0;
    for (int i = 0; i < 12; ++i)
        p.platform.script({0.5f});
    p.platform.script({HitU, HitV});
    for (float r : WealthDraws)
        p.platform.script({r});
    f.control<QPushButton>("cmdRollAtt")->click();
    return {f.text("txtHitPoints"), f.text("txtGold"), p.platform.drawsTaken};
}

} // namespace

class TestD20Tables : public QObject {
    Q_OBJECT
private slots:
    void sheetShowsTheRaceTable();
    void rollsFollowTheClassTable();
    void racialHitPointsBelongToNetrithethAlone();
    void lookupIsExact_data();
    void lookupIsExact();
};

void TestD20Tables::sheetShowsTheRaceTable() {
    const QList<QStringList> rows = raceFixture();
    QCOMPARE(rows.size(), 42);
    Program p;
    NewD20Form& f = openSheet(p);

    QStringList peoples;
    for (const QStringList& row : rows)
        peoples << row.value(RacePeople);
    const QStringList shown = itemsOf(f.control<QComboBox>("cmbRace"));
    QVERIFY2(shown == peoples, mismatch(QStringLiteral("race list"), shown, peoples));

    // Every people in turn on the one sheet, so a value left over from the one before shows up too.
    for (const QStringList& row : rows) {
        QCOMPARE(row.size(), int(RaceColumns));
        const QString& people = row.at(RacePeople);
        const QStringList classes = row.at(RaceClasses).split(u';');
        QVERIFY2(classes.size() == row.at(RaceClassCount).toInt(),
                 qPrintable(people + QStringLiteral(": fixture count")));
        QVERIFY2(pick(f, "cmbRace", people), qPrintable(people));

        const QStringList classesShown = itemsOf(f.control<QComboBox>("cmbClass"));
        QVERIFY2(classesShown == classes,
                 mismatch(people + QStringLiteral(" classes"), classesShown, classes));
        const QStringList sexes = row.at(RaceSexes).split(u';');
        const QStringList sexesShown = itemsOf(f.control<QComboBox>("cmbSex"));
        QVERIFY2(sexesShown == sexes, mismatch(people + QStringLiteral(" sexes"), sexesShown, sexes));
        const QStringList modifiers = row.mid(RaceStr, 6);
        const QStringList modifiersShown = textsOf(f, D20ModifierBoxes);
        QVERIFY2(modifiersShown == modifiers,
                 mismatch(people + QStringLiteral(" modifiers"), modifiersShown, modifiers));
    }
}

// Factor, rules and wealth of every class, seen only through the hit points, the gold and the
// number of draws a roll takes; once under a people with the racial rules and once without.
void TestD20Tables::rollsFollowTheClassTable() {
    const QList<QStringList> rows = classFixture();
    QCOMPARE(rows.size(), 20);
    Program p;
    NewD20Form& f = openSheet(p);

    for (const QStringList& row : rows) {
        QCOMPARE(row.size(), int(ClassColumns));
        const QString& name = row.at(ClassName);
        const int h = row.at(ClassH).toInt();
        const int n = row.at(ClassN).toInt(), m = row.at(ClassM).toInt(), k = row.at(ClassK).toInt();
        const double x = h * double(HitV) + h * double(HitU) + 2;
        // The draws must tell the two kinds of rule apart at both levels the rules use.
        QVERIFY(std::floor(x) * Level != std::floor(x * Level));
        QVERIFY(std::floor(x) * (Level - 1) != std::floor(x * (Level - 1)));

        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += double(WealthDraws[i]);
        const QString gold = QString::number(10 * std::floor(m * sum + k));

        for (const QString& people : {QStringLiteral("Lesogeis"), QStringLiteral("Netritheth")}) {
            QString formula = row.at(ClassRule);
            if (people == u"Netritheth" && row.at(ClassRacialRule) != u"same")
                formula = row.at(ClassRacialRule);
            const double expected = hitPointsBy(formula, x, Level);
            QVERIFY2(!std::isnan(expected),
                     qPrintable(name + QStringLiteral(": unknown formula ") + formula));

            QVERIFY(pick(f, "cmbRace", people));
            const RollResult got = rollClass(p, f, name);
            const QStringList shown{QString::number(got.draws), got.hitPoints, got.gold};
            const QStringList wanted{QString::number(12 + 2 + n), QString::number(qint64(expected)), gold};
            QVERIFY2(shown == wanted, mismatch(name + QStringLiteral(" under ") + people +
                                                   QStringLiteral(" (draws|hit points|gold)"),
                                               shown, wanted));
        }
    }
}

// Every people rolls a Barbarian by the plain rule, but Netritheth by the racial one.
void TestD20Tables::racialHitPointsBelongToNetrithethAlone() {
    QStringList barbarian;
    for (const QStringList& row : classFixture())
        if (row.value(ClassName) == u"Barbarian")
            barbarian = row;
    QCOMPARE(barbarian.size(), int(ClassColumns));
    const double x = barbarian.at(ClassH).toInt() * double(HitV + HitU) + 2;
    const QString plain = QString::number(qint64(hitPointsBy(barbarian.at(ClassRule), x, Level)));
    const QString racial = QString::number(qint64(hitPointsBy(barbarian.at(ClassRacialRule), x, Level)));
    QVERIFY(plain != racial);

    const QList<QStringList> rows = raceFixture();
    QCOMPARE(rows.size(), 42);
    Program p;
    NewD20Form& f = openSheet(p);
    for (const QStringList& row : rows) {
        const QString people = row.value(RacePeople);
        QVERIFY(pick(f, "cmbRace", people));
        const QString expected = people == u"Netritheth" ? racial : plain;
        const QString shown = rollClass(p, f, QStringLiteral("Barbarian")).hitPoints;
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
    QCOMPARE(qg::d20::findRace(text), nullptr);
}

QTEST_MAIN(TestD20Tables)
#include "tst_d20tables.moc"
