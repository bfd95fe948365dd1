#pragma once
// The D20 race and class fixtures and what they say a roll gives, for the tests of the tables and
// of the sheet alike. QtCore only.

#include "support/fixturerows.h"

#include <QByteArray>
#include <cmath>

namespace qg::test::d20fixture {

// Race fixture columns.
enum { RaceNumber, RacePeople, RaceClasses, RaceClassCount, RaceSexes, RaceStr, RaceColumns = RaceStr + 6 };
// Class fixture columns.
enum { ClassName, ClassH, ClassRule, ClassRacialRule, ClassN, ClassM, ClassK, ClassColumns };

inline QList<QStringList> raceRows() {
    return fixtureRows(QStringLiteral("d20_races.tsv"));
}

inline QList<QStringList> classRows() {
    return fixtureRows(QStringLiteral("d20_classes.tsv"));
}

inline QByteArray mismatch(const QString& what, const QStringList& shown, const QStringList& expected) {
    return (what + QStringLiteral(": shown [") + shown.join(u'|') + QStringLiteral("], expected [") +
            expected.join(u'|') + u']')
        .toUtf8();
}

// A hit-point formula as the class table writes it, for x = h*v + h*u + 2 at level L; NaN for a
// formula it does not know.
inline double hitPointsBy(const QString& formula, double x, int L) {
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

// The draws every roll of the class table uses. Dyadic, so each product is exact. u + v > 1 makes
// floor(x) differ for every factor h, and frac(x) >= 1/3 for h of 3, 4 and 5 makes floor(x) * L and
// floor(x * L) differ at L = 4 and L - 1 = 3.
constexpr float HitU = 0.625f, HitV = 0.5f;
constexpr int Level = 4;
// More wealth draws than any class takes; their sum exceeds 1 after the first two, so a
// multiplier off by one changes the gold.
constexpr float WealthDraws[] = {0.4375f, 0.6875f, 0.1875f, 0.9375f, 0.5625f, 0.8125f, 0.3125f, 0.0625f};

// The row of the named class; empty when the fixture has none.
inline QStringList classRow(const QString& name) {
    for (const QStringList& row : classRows())
        if (row.value(ClassName) == name)
            return row;
    return {};
}

// Hit points by a formula of the class table at the draws and level above, as the sheet shows them.
inline QString hitPointsText(const QString& formula, double x) {
    return QString::number(qint64(hitPointsBy(formula, x, Level)));
}

// x for a class row's factor h under the draws above.
inline double hitX(const QStringList& classRow) {
    const int h = classRow.at(ClassH).toInt();
    return h * double(HitV) + h * double(HitU) + 2;
}

// The hit-point formula of a class row under a people: the racial one for Netritheth where the row
// has one.
inline QString hitFormula(const QStringList& classRow, const QString& people) {
    if (people == u"Netritheth" && classRow.at(ClassRacialRule) != u"same")
        return classRow.at(ClassRacialRule);
    return classRow.at(ClassRule);
}

// The gold a class row gives from its n first wealth draws, as shown: 10 * floor(m * sum + k).
inline QString goldOf(const QStringList& classRow) {
    const int n = classRow.at(ClassN).toInt(), m = classRow.at(ClassM).toInt(),
              k = classRow.at(ClassK).toInt();
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += double(WealthDraws[i]);
    return QString::number(10 * std::floor(m * sum + k));
}

} // namespace qg::test::d20fixture
