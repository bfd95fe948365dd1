/*
 * Reads typed text as a 16-bit number, and adds and subtracts within the same range. Each result
 * passes through checked16, which throws a RunError instead of wrapping around. The errors quote
 * the input, shortened when long, or the sum that failed, and guard() shows that message to the
 * user.
 */
#include "core/numbertext.h"

#include <algorithm>
#include <limits>
#include <string>

namespace qg {

QString numberText(long long value) {
    return QString::number(value);
}

QString quotedInput(const QString& text) {
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return u'"' + text + u'"';
    // Never cut between the two halves of a character outside the basic plane.
    const qsizetype cut = text[Shown - 1].isHighSurrogate() ? Shown - 1 : Shown;
    return u'"' + text.left(cut) + QStringLiteral("\u2026\"");
}

namespace {

[[noreturn]] void typeMismatch(const QString& text) {
    throw RunError(RunError::Kind::TypeMismatch,
                   QStringLiteral("Type mismatch: %1 is not a number.").arg(quotedInput(text)));
}

[[noreturn]] void overflow(const QString& what) {
    throw RunError(RunError::Kind::Overflow,
                   QStringLiteral("Overflow: %1 does not fit between -32768 and 32767.").arg(what));
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The description is only built when the value does not fit: handlers convert all the time.
template <class Describe> std::int16_t checked16(long long value, Describe describe) {
    // Compared before narrowing: 32767 passes, 32768 throws.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        overflow(describe());
    return static_cast<std::int16_t>(value);
}

} // namespace

// Exact decimal reading: digits are kept as text so that a fraction such as 2.50000000000000000001
// still rounds up, and a tie such as 2.5 goes to the even number.
std::int16_t toInt16(const QString& text) {
    int begin = 0;
    int end = int(text.size());
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    int i = begin;
    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The point is kept as a count of the digits before it: "2.50" gives digits 250 and pointAt 1.
    std::string digits; // mantissa digits without the point
    int pointAt = -1;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c))
            digits += char(c.unicode());
        else if (c == u'.' && pointAt < 0)
            pointAt = int(digits.size());
        else
            break;
    }
    // Blank text, a lone sign or a lone point ends here.
    if (digits.empty())
        typeMismatch(text);
    if (pointAt < 0)
        pointAt = int(digits.size());
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            expNegative = text[i] == u'-';
            ++i;
        }
        if (i >= end || !isAsciiDigit(text[i]))
            typeMismatch(text);
        long long exponent = 0;
        // The cap keeps a very long exponent from overflowing and bounds the zeros padded on
        // below.
        for (; i < end && isAsciiDigit(text[i]); ++i)
            exponent = std::min<long long>(exponent * 10 + (text[i].unicode() - u'0'), 100000);
        // The exponent only moves the point: "25e-1" has pointAt 2, then 1, and so reads as 2.5.
        pointAt += int(expNegative ? -exponent : exponent);
    }
    // Anything left over, as in "12a" or "1 2", rejects the whole text.
    if (i != end)
        typeMismatch(text);

    // Split into whole part and fraction around the (shifted) point.
    std::string whole, fraction;
    const auto digitCount = long(digits.size());
    // Zeros fill the gap when the point falls outside the digits: "5e-3" gives the fraction 005,
    // "12e2" the whole part 1200.
    if (pointAt <= 0) {
        fraction = std::string(size_t(-pointAt), '0') + digits;
    } else if (pointAt >= digitCount) {
        whole = digits + std::string(size_t(pointAt - digitCount), '0');
    } else {
        whole = digits.substr(0, size_t(pointAt));
        fraction = digits.substr(size_t(pointAt));
    }
    // A whole part of zeros only finds no such digit; the minimum then erases all of it, and the
    // value stays 0.
    const size_t firstSignificant = std::min(whole.find_first_not_of('0'), whole.size());
    whole.erase(0, firstSignificant);
    // Seven or more significant digits cannot fit, and stopping here keeps the sum below from
    // overflowing.
    if (whole.size() > 6)
        overflow(quotedInput(text));
    long long value = 0;
    for (char d : whole)
        value = value * 10 + (d - '0');

    if (!fraction.empty()) {
        const int first = fraction[0] - '0';
        bool restNonZero = false;
        for (size_t k = 1; k < fraction.size(); ++k)
            restNonZero = restNonZero || fraction[k] != '0';
        // 2.5 stays 2 and 3.5 becomes 4. The sign comes afterwards, so -2.5 gives -2. Rounding
        // precedes the range check: 32767.5 becomes 32768 and throws, while -32768.5 gives -32768
        // and passes.
        if (first > 5 || (first == 5 && (restNonZero || value % 2 == 1)))
            ++value;
    }
    return checked16(negative ? -value : value, [&] { return quotedInput(text); });
}

// Widened before adding, so the sum of two large ints is exact when it is checked.
std::int16_t add16(int a, int b) {
    return checked16(static_cast<long long>(a) + b, [=] { return QStringLiteral("%1 + %2").arg(a).arg(b); });
}

// Widened like add16; -32768 and 1 throw, with "-32768 - 1" in the message.
std::int16_t sub16(int a, int b) {
    return checked16(static_cast<long long>(a) - b, [=] { return QStringLiteral("%1 - %2").arg(a).arg(b); });
}

} // namespace qg
