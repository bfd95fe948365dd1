#include "core/rules/numbertext.h"

#include <algorithm>
#include <limits>
#include <optional>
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
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        overflow(describe());
    return static_cast<std::int16_t>(value);
}

// A number as written: sign, the digits without their point, and where the point stands among
// them (shifted by any exponent). Digits are kept as text so that a fraction such as
// 2.50000000000000000001 still rounds up.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long pointAt = 0;
};

// Reads "[blanks][sign]digits[.digits][e[sign]digits][blanks]"; anything else is a type mismatch.
Decimal parseDecimal(const QString& text) {
    int begin = 0;
    int end = int(text.size());
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    int i = begin;
    Decimal d;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    int pointAt = -1;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c))
            d.digits += char(c.unicode());
        else if (c == u'.' && pointAt < 0)
            pointAt = int(d.digits.size());
        else
            break;
    }
    if (d.digits.empty())
        typeMismatch(text);
    d.pointAt = pointAt < 0 ? int(d.digits.size()) : pointAt;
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
        for (; i < end && isAsciiDigit(text[i]); ++i)
            exponent = std::min<long long>(exponent * 10 + (text[i].unicode() - u'0'), 100000);
        d.pointAt += expNegative ? -exponent : exponent;
    }
    if (i != end)
        typeMismatch(text);
    return d;
}

// The whole number nearest to d, a tie going to the even one; null when it has more than six digits.
std::optional<long long> roundHalfEven(const Decimal& d) {
    std::string whole, fraction;
    const auto digitCount = (long long)(d.digits.size());
    if (d.pointAt <= 0) {
        fraction = std::string(size_t(-d.pointAt), '0') + d.digits;
    } else if (d.pointAt >= digitCount) {
        whole = d.digits + std::string(size_t(d.pointAt - digitCount), '0');
    } else {
        whole = d.digits.substr(0, size_t(d.pointAt));
        fraction = d.digits.substr(size_t(d.pointAt));
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > 6)
        return std::nullopt;
    long long value = 0;
    for (char digit : whole)
        value = value * 10 + (digit - '0');
    if (!fraction.empty()) {
        const int first = fraction[0] - '0';
        const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string::npos;
        if (first > 5 || (first == 5 && (restNonZero || value % 2 == 1)))
            ++value;
    }
    return d.negative ? -value : value;
}

} // namespace

std::int16_t toInt16(const QString& text) {
    const auto describe = [&] { return quotedInput(text); };
    const std::optional<long long> value = roundHalfEven(parseDecimal(text));
    if (!value)
        overflow(describe());
    return checked16(*value, describe);
}

std::int16_t add16(int a, int b) {
    return checked16(static_cast<long long>(a) + b, [=] { return QStringLiteral("%1 + %2").arg(a).arg(b); });
}

std::int16_t sub16(int a, int b) {
    return checked16(static_cast<long long>(a) - b, [=] { return QStringLiteral("%1 - %2").arg(a).arg(b); });
}

} // namespace qg
