/*
 * Turns random draws into base scores, hit points and wealth as pure functions; the caller
 * supplies the draws and keeps the results. Only raceBonus and the people argument of hitPoints
 * reach into the tables.
 */
#include "d20/rules/d20rules.h"

#include "core/rules/numbertext.h"

#include <cmath>

namespace qg::d20 {

double roundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    // On an exact half the even neighbour wins: 12.5 gives 12, 13.5 gives 14.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::int16_t baseScore(float u, float v) {
    // In single precision 6u can round up to exactly x.5 and flip the rounding; double keeps it exact.
    const double score = 8.0 + std::floor(6.0 * double(v)) + 6.0 * double(u);
    return static_cast<std::int16_t>(roundHalfEven(score));
}

float hitPoints(const ClassRoll& roll, const Race* race, std::int16_t level, float u, float v) {
    const double h = roll.h;
    const double x = h * double(v) + h * double(u) + 2.0;
    const bool raceRule = race && race->racialHitPoints && roll.rule != HitRule::Standard;
    const double L = raceRule ? double(sub16(level, 1)) : double(level);
    // The Barbarian rule floors after multiplying by the level, the others before: x = 5.75 at L =
    // 3 gives 17 instead of 15.
    double points = 0;
    if (roll.rule == HitRule::Barbarian)
        points = std::floor(x * L + (raceRule ? 24.0 : 0.0));
    else
        points = std::floor(x) * L + (raceRule ? 24.0 : 0.0);
    return static_cast<float>(points);
}

std::int16_t wealth(const ClassRoll& roll, std::span<const float> draws) {
    double sum = 0;
    for (float r : draws)
        sum += double(r);
    return static_cast<std::int16_t>(10.0 * std::floor(roll.m * sum + roll.k));
}

int raceBonus(const QString& race) {
    const Race* r = findRace(race);
    return r ? r->goldBonus : 0;
}

} // namespace qg::d20
