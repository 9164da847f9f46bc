/*
 * Reads a number with one index that moves past blanks, sign and prefix to the digits; a rejected
 * text leaves through invalid(), quoted whole. Sums and products are made in 64 bits, then
 * clamped.
 */
#include "base/IntText.h"

#include "base/GameError.h"

#include <limits>

namespace {

constexpr qint64 Int32Min = std::numeric_limits<qint32>::min();
constexpr qint64 Int32Max = std::numeric_limits<qint32>::max();

[[noreturn]] void invalid(const QString &text)
{
    throw GameError(ErrorKind::Conversion,
                    QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

int clampToInt32(qint64 value)
{
    return int(qBound(Int32Min, value, Int32Max));
}

} // namespace

int StrToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }

    // Catches an empty text as well as blanks, a sign or a prefix with no digits after them.
    if (i == n)
        invalid(text);

    if (hex) {
        quint32 pattern = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = hexDigit(text[i]);
            if (digit < 0)
                invalid(text);
            // Leading zeros do not count towards the eight digits that fit 32 bits, so $000000001
            // reads as 1.
            if (significant > 0 || digit != 0)
                ++significant;
            if (significant > 8)
                invalid(text);
            pattern = (pattern << 4) | quint32(digit);
        }
        // The bits are read as two's complement, so $FFFFFFFF gives -1. Negating unsigned lets
        // -$80000000 wrap to -2147483648, where a signed negation would overflow.
        const auto value = qint32(pattern);
        return negative ? int(0u - quint32(value)) : value;
    }

    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            invalid(text);
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Lets 2147483648 through because -2147483648 is valid; without the minus, the check after
        // the loop rejects it. Testing at each digit keeps long texts from overflowing the 64
        // bits.
        if (magnitude > Int32Max + 1)
            invalid(text);
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > Int32Max)
        invalid(text);
    return int(value);
}

QString IntToStr(int value)
{
    return QString::number(value);
}

int SaturatingAdd(int a, int b)
{
    return clampToInt32(qint64(a) + qint64(b));
}

int SaturatingMultiply(int a, int b)
{
    // The largest product, -2147483648 squared, is 2 to the power 62 and still fits before
    // clamping.
    return clampToInt32(qint64(a) * qint64(b));
}
