// Whole numbers written out in files, replies and build settings. The readers
// are strict: an optional sign and ASCII digits, no blanks, and a value that
// fits in 64 bits, so "٣", " 5" or a number too long read as none rather than
// as something near.
#pragma once

#include <QStringView>

#include <optional>

namespace nv::WholeNumber {

// The value of `text` when it is all of [+-]?[0-9]+ and fits in a qint64.
std::optional<qint64> parse(QStringView text);

// a + b, a − b and a × b, stopping at the 64-bit limits rather than wrapping.
qint64 saturatingAdd(qint64 a, qint64 b);
qint64 saturatingSub(qint64 a, qint64 b);
qint64 saturatingMul(qint64 a, qint64 b);
// a + b, or none when the sum leaves the 64-bit range (amounts from outside).
std::optional<qint64> checkedAdd(qint64 a, qint64 b);

} // namespace nv::WholeNumber
