// The roll's arithmetic without a window: scores, hit points, wealth and the race bonus.
#include "core/rules/numbertext.h"
#include "d20/rules/d20rules.h"

#include <QTest>
#include <array>
#include <cmath>
#include <map>
#include <vector>

using namespace qg::d20;

namespace {

// Looks up a class that has to exist: the result is dereferenced unchecked, so the name must match
// the table exactly.
const ClassRoll& roll(const char* name) {
    return *findClassRoll(QString::fromLatin1(name));
}

// The largest draw there is.
const float AlmostOne = 1.0f - std::ldexp(1.0f, -24);

} // namespace

// The draws are passed in as arguments, so each result is fixed and no random generator takes
// part.
class TestD20Rules : public QObject {
    Q_OBJECT
private slots:
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void baseScore_data();
    void baseScore();
    void baseScoresFollowTheWeightsOverAGrid();
    void hitPoints_data();
    void hitPoints();
    void hitPointsAtLevelOneStayInTheirRanges();
    void netrithethRuleOverflowsAtTheLowestLevel();
    void wealth_data();
    void wealth();
    void wealthStaysInItsRange();
    void raceBonus_data();
    void raceBonus();
};

void TestD20Rules::roundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("9.5") << 9.5 << 10.0;
    QTest::newRow("10.5") << 10.5 << 10.0;
    QTest::newRow("just under a half") << 11.499999 << 11.0;
    QTest::newRow("just over a half") << 10.500001 << 11.0;
    // Negative ties go to the even neighbour too, not steadily up or down: -2.5 gives -2 and -3.5
    // gives -4.
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("whole") << 7.0 << 7.0;
}

void TestD20Rules::roundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void TestD20Rules::baseScore_data() {
    QTest::addColumn<float>("u");
    QTest::addColumn<float>("v");
    QTest::addColumn<int>("score");
    // The rows fit 8 + 6u + the whole part of 6v, rounded half to even. Here that is 8 + 3 + 1 =
    // 12; the row with 0.9375 twice gives 8 + 5.625 + 5 = 18.625, hence 19.
    QTest::newRow("u .5, v .25") << 0.5f << 0.25f << 12;
    QTest::newRow("9.5 goes up to 10") << 0.25f << 0.0f << 10;
    QTest::newRow("10.5 goes down to 10") << 0.25f << 0.25f << 10;
    QTest::newRow("18.625") << 0.9375f << 0.9375f << 19;
    QTest::newRow("lowest") << 0.0f << 0.0f << 8;
    QTest::newRow("highest") << AlmostOne << AlmostOne << 19;
    QTest::newRow("12.5 goes down to 12") << 0.75f << 0.0f << 12;
    // 6u is 3.5 less two units of 2^-24; a single-precision product would round it to 3.5 and give 12.
    QTest::newRow("just under 11.5") << std::ldexp(9786709.0f, -24) << 0.0f << 11;
}

void TestD20Rules::baseScore() {
    QFETCH(float, u);
    QFETCH(float, v);
    QFETCH(int, score);
    // The slot has the same name as the function under test and hides it inside the class, so the
    // call has to be qualified. The same goes for hit points, wealth and race bonus.
    QCOMPARE(int(qg::d20::baseScore(u, v)), score);
}

void TestD20Rules::baseScoresFollowTheWeightsOverAGrid() {
    // Midpoints of a 1200 x 600 grid: every cell of [0, 1)^2 once, no cell on a tie.
    const int nu = 1200, nv = 600;
    std::map<int, int> counts;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            ++counts[qg::d20::baseScore(float((i + 0.5) / nu), float((j + 0.5) / nv))];
    const int weights[] = {1, 3, 5, 7, 9, 11, 11, 9, 7, 5, 3, 1};
    // 1200 * 600 / 72 = 10000 cells for each unit of weight, as the twelve weights add up to 72. A
    // score of 13, with weight 11, turns up 110000 times.
    const int unit = nu * nv / 72;
    // Has to come before the loop: counts[s] inserts a zero for a missing score, which would hide
    // a gap or a stray score in the size.
    QCOMPARE(counts.size(), size_t(12));
    long long sum = 0;
    for (int s = 8; s <= 19; ++s) {
        QCOMPARE(counts[s], weights[s - 8] * unit);
        sum += static_cast<long long>(s) * counts[s];
    }
    // The weights are symmetrical about 13.5, so the sum is 9720000 over 720000 cells.
    QCOMPARE(double(sum) / (nu * nv), 13.5);
}

void TestD20Rules::hitPoints_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("race");
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("u");
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("points");

    // clang-format off
    QTest::newRow("Warrior level 2") << "Warrior" << "Segres" << 2 << 0.25f << 0.5f << 10.0f;
    // The same draws give Warrior 2 * 5 = 10 but Barbarian 11, which is odd. Warrior drops the
    // fraction of the roll before multiplying by the level, Barbarian after it. A roll of 5.75,
    // for one, gives 11.5 and so 11, and at level 3 17.25 and so 17.
    QTest::newRow("Barbarian level 2") << "Barbarian" << "Segres" << 2 << 0.25f << 0.5f << 11.0f;
    QTest::newRow("Wizard level 2") << "Magician, Wizard" << "Segres" << 2 << 0.25f << 0.5f << 8.0f;
    QTest::newRow("Scout level 2") << "Scout" << "Segres" << 2 << 0.25f << 0.5f << 10.0f;
    // The first level counts a fixed 24 and the draws set the rest: 24 + 2 * 5 = 34 for Warrior.
    // For Barbarian, twice a roll such as 5.75 adds 11 and makes 35.
    QTest::newRow("Warrior Netritheth level 3") << "Warrior" << "Netritheth" << 3 << 0.25f << 0.5f << 34.0f;
    QTest::newRow("Barbarian Netritheth level 3") << "Barbarian" << "Netritheth" << 3 << 0.25f << 0.5f << 35.0f;
    QTest::newRow("Warrior Netritheth level 1") << "Warrior" << "Netritheth" << 1 << 0.25f << 0.5f << 24.0f;
    QTest::newRow("Barbarian Netritheth level 1") << "Barbarian" << "Netritheth" << 1 << 0.25f << 0.5f << 24.0f;
    QTest::newRow("Scout Netritheth level 1") << "Scout" << "Netritheth" << 1 << 0.9f << 0.9f << 24.0f;
    // Only the people whose row carries the racial rules changes them; an unknown text changes nothing.
    QTest::newRow("Barbarian Thrall level 3") << "Barbarian" << "Thrall" << 3 << 0.25f << 0.5f << 17.0f;
    QTest::newRow("Warrior no people level 3") << "Warrior" << "netritheth" << 3 << 0.25f << 0.5f << 15.0f;
    QTest::newRow("Wizard ignores the race") << "Magician, Wizard" << "Netritheth" << 3 << 0.25f << 0.5f << 12.0f;
    QTest::newRow("Rogue ignores the race") << "Rogue" << "Netritheth" << 1 << 0.25f << 0.5f << 4.0f;
    QTest::newRow("Warrior level 0") << "Warrior" << "Segres" << 0 << 0.25f << 0.5f << 0.0f;
    QTest::newRow("Barbarian level 0") << "Barbarian" << "Segres" << 0 << 0.25f << 0.5f << 0.0f;
    // Level 0 leaves minus one level besides the fixed 24: 24 - 5 = 19. Barbarian's fraction goes
    // down, not towards zero, so -5.75 would become -6 and leave 18.
    QTest::newRow("Warrior Netritheth level 0") << "Warrior" << "Netritheth" << 0 << 0.25f << 0.5f << 19.0f;
    QTest::newRow("Barbarian Netritheth level 0") << "Barbarian" << "Netritheth" << 0 << 0.25f << 0.5f << 18.0f;
    QTest::newRow("Wizard level -2") << "Magician, Wizard" << "Segres" << -2 << 0.25f << 0.5f << -8.0f;
    // Rounding down shows here again: -2 * 5.75 = -11.5 would become -12.
    QTest::newRow("Barbarian level -2") << "Barbarian" << "Segres" << -2 << 0.25f << 0.5f << -12.0f;
    // The level is held to 16 bits but the points are not: 32767 * 2 = 65534 is a valid result and
    // no overflow.
    QTest::newRow("beyond 16 bits") << "Barbarian" << "Segres" << 32767 << 0.0f << 0.0f << 65534.0f;
    QTest::newRow("lowest level") << "Warrior" << "Segres" << -32768 << 0.0f << 0.0f << -65536.0f;
    // 5v is 3 less three units of 2^-24, so x lies just under 5; single precision would make it 5.
    QTest::newRow("just under a whole x")
        << "Warrior" << "Segres" << 1 << 0.0f << std::ldexp(10066329.0f, -24) << 4.0f;
    // clang-format on
}

void TestD20Rules::hitPoints() {
    QFETCH(QString, className);
    QFETCH(QString, race);
    QFETCH(int, level);
    QFETCH(float, u);
    QFETCH(float, v);
    QFETCH(float, points);
    const ClassRoll* c = findClassRoll(className);
    QVERIFY(c);
    QCOMPARE(qg::d20::hitPoints(*c, findRace(race), std::int16_t(level), u, v), points);
}

void TestD20Rules::hitPointsAtLevelOneStayInTheirRanges() {
    const Race* netritheth = findRace(QStringLiteral("Netritheth"));
    // Both ends of the draw range are among the values, so the lowest and highest points really
    // occur among the 49 pairs tried for each class.
    const float draws[] = {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, AlmostOne};
    for (const ClassRoll& c : classRolls()) {
        const QString name = QString::fromLatin1(c.name);
        // The highest points at level 1 depend on the class: 9 for Scout, 11 for Barbarian and
        // Warrior, 7 for the others.
        const int top = name == u"Scout" ? 9 : (name == u"Barbarian" || name == u"Warrior") ? 11 : 7;
        // Starting values beyond any possible result, so the first pair replaces both.
        float low = 1e9f, high = -1e9f;
        for (float u : draws)
            for (float v : draws) {
                const float p = qg::d20::hitPoints(c, nullptr, 1, u, v);
                low = std::min(low, p);
                high = std::max(high, p);
                const bool raceRule = name == u"Scout" || name == u"Barbarian" || name == u"Warrior";
                // At level 1 the racial rule leaves nothing to the draws, so the three classes it
                // covers get 24 from every pair. The others get the same as without a race.
                QCOMPARE(qg::d20::hitPoints(c, netritheth, 1, u, v), raceRule ? 24.0f : p);
            }
        QCOMPARE(low, 2.0f);
        QVERIFY2(high == float(top), c.name);
    }
}

void TestD20Rules::netrithethRuleOverflowsAtTheLowestLevel() {
    for (const char* name : {"Warrior", "Scout", "Barbarian"}) {
        try {
            // The rule takes one level off first, and -32768 - 1 no longer fits in 16 bits.
            qg::d20::hitPoints(roll(name), findRace(QStringLiteral("Netritheth")), -32768, 0.5f, 0.5f);
            QFAIL(name);
        } catch (const qg::RunError& e) {
            QCOMPARE(e.kind(), qg::RunError::Kind::Overflow);
        }
    }
    // Other classes never subtract.
    QCOMPARE(qg::d20::hitPoints(roll("Rogue"), findRace(QStringLiteral("Netritheth")), -32768, 0.0f, 0.0f),
             -65536.0f);
}

void TestD20Rules::wealth_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<std::vector<float>>("draws");
    QTest::addColumn<int>("gold");
    // Warrior starts at 60 and gains 10 for each whole unit in 4 times the sum of the draws: 4 * 3
    // = 12 gives 60 + 120 = 180.
    QTest::newRow("Warrior six halves") << "Warrior" << std::vector<float>(6, 0.5f) << 180;
    QTest::newRow("Scout") << "Scout" << std::vector<float>{0.5f, 0.25f, 0.0f, 0.75f, 0.5f} << 130;
    // The factor here fits 6, not 4: the draws add up to 1.75, 6 * 1.75 = 10.5 counts as 10, and
    // 60 + 100 = 160.
    QTest::newRow("Alchemist") << "Scholar, Alchemist" << std::vector<float>{0.5f, 0.5f, 0.5f, 0.25f} << 160;
    // The sum lies just under 2; rounded to single precision it would be 2 and give 120.
    QTest::newRow("just under a whole")
        << "Magician, Priest" << std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f - std::ldexp(1.0f, -25)} << 110;
}

void TestD20Rules::wealth() {
    QFETCH(QString, className);
    QFETCH(std::vector<float>, draws);
    QFETCH(int, gold);
    const ClassRoll* c = findClassRoll(className);
    QVERIFY(c);
    // The row must bring exactly as many draws as the class rolls.
    QCOMPARE(size_t(c->n), draws.size());
    QCOMPARE(int(qg::d20::wealth(*c, draws)), gold);
}

void TestD20Rules::wealthStaysInItsRange() {
    for (const ClassRoll& c : classRolls()) {
        const QString name = QString::fromLatin1(c.name);
        // The range of the classes not named below.
        int low = 40, high = 190;
        if (name.startsWith(u"Scholar") || name == u"Warrior")
            low = 60, high = 290;
        else if (name == u"Scout")
            low = 50, high = 240;
        QCOMPARE(int(qg::d20::wealth(c, std::vector<float>(size_t(c.n), 0.0f))), low);
        // Draws stay below 1, so the top lies one step of 10 short of the round figure: Warrior's
        // 4 * 6 stays just under 24, counts as 23 and gives 60 + 230 = 290.
        QCOMPARE(int(qg::d20::wealth(c, std::vector<float>(size_t(c.n), AlmostOne))), high);
    }
}

void TestD20Rules::raceBonus_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<int>("bonus");
    QTest::newRow("Movojur") << "Movojur" << 500;
    QTest::newRow("Geidriyos") << "Geidriyos" << 1000;
    QTest::newRow("other people") << "Netritheth" << 0;
    // The race must match letter for letter: neither a change of case nor a trailing blank is
    // forgiven, and both give 0 without an error.
    QTest::newRow("lower case") << "movojur" << 0;
    QTest::newRow("with a blank") << "Geidriyos " << 0;
    QTest::newRow("no race") << "" << 0;
}

void TestD20Rules::raceBonus() {
    QFETCH(QString, race);
    QFETCH(int, bonus);
    QCOMPARE(qg::d20::raceBonus(race), bonus);
}

QTEST_APPLESS_MAIN(TestD20Rules)
#include "tst_d20rules.moc"
