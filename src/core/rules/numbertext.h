#pragma once
// Numbers as the sheets hold them: decimal text in a box, read back as 16-bit integers.

#include "core/rules/runerror.h"

#include <QString>
#include <cstdint>

namespace qg {

// "-12", "0", "7": no blanks, no plus sign, no separators.
QString numberText(long long value);

// Reads a box's text as a 16-bit integer: blanks around it ignored, a leading sign allowed,
// a fraction rounded to the nearest whole number with ties to even.
// Empty or non-numeric text throws TypeMismatch; a value outside -32768..32767 throws Overflow.
std::int16_t toInt16(const QString& text);

// A user's text as an error report quotes it: in double quotes, cut to its first 40 characters and
// "…" when longer, so that a pasted page never makes the report taller than the screen.
QString quotedInput(const QString& text);

// 16-bit arithmetic that throws Overflow when the result leaves -32768..32767.
std::int16_t add16(int a, int b);
std::int16_t sub16(int a, int b);

} // namespace qg
