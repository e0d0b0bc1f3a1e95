/*
 * Parses decimal text and does 64-bit arithmetic that does not wrap. A result out of range gives
 * nullopt or is held at the end of the range it passed, which the signs of the operands tell.
 */
#include "core/base/WholeNumber.h"

// QStringView::toLongLong is defined inline in <QString>, not in the view's own header.
#include <QString>

#include <algorithm>
#include <limits>

namespace nv::WholeNumber {

std::optional<qint64> parse(QStringView text)
{
    QStringView digits = text;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.sliced(1);
    const auto ascii = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // A lone "+" leaves no digits and "+-5" stops at the second sign, so both give nullopt.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), ascii))
        return std::nullopt;
    // The checks leave only the overflow to the converter.
    bool ok = false;
    const qint64 n = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<qint64> checkedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // A sum overflows only when both signs agree, so b alone names the end.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

qint64 saturatingSub(qint64 a, qint64 b)
{
    qint64 difference = 0;
    // Here the signs must differ: 0 minus the minimum gives the maximum.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return difference;
}

qint64 saturatingMul(qint64 a, qint64 b)
{
    qint64 product = 0;
    // Neither factor is zero in an overflow, so unlike signs mean a product below the minimum.
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return product;
}

} // namespace nv::WholeNumber
