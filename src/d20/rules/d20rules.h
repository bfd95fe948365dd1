#pragma once
// The arithmetic of the D20 roll, apart from any window. Draws are single-precision values in
// [0, 1); every product and sum is worked out in double precision, where it is exact, so only
// the rounding and floor steps change values.

#include "d20/rules/d20tables.h"

#include <QString>
#include <cstdint>
#include <span>

namespace qg::d20 {

// Rounds to the nearest whole number, a fraction of exactly one half going to the even number.
double roundHalfEven(double value);

// 8 + floor(6v) + 6u rounded half to even: 8..19.
std::int16_t baseScore(float u, float v);

// Hit points for the class at level L from the draws u and v (u drawn first), under the given
// people (null for a race text that names none). Throws RunError when a racial rule's L - 1
// leaves the 16-bit range.
float hitPoints(const ClassRoll& roll, const Race* race, std::int16_t level, float u, float v);

// 10 * floor(m * (r1 + ... + rn) + k); `draws` holds the class's n draws.
std::int16_t wealth(const ClassRoll& roll, std::span<const float> draws);

// The starting-wealth bonus of the people with that exact name; 0 for a text that names none.
int raceBonus(const QString& race);

} // namespace qg::d20
