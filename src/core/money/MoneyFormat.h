// Money as text: whole numbers of minor units written with the currency's
// digits, "," between digit groups (Indian grouping for rupees) and "." before
// the fraction, in every language. Nothing is ever rounded: an amount that is
// not exact at the requested precision shows all of its currency's digits.
#pragma once

#include <QString>

#include <optional>

namespace nv::MoneyFormat {

// The ISO 4217 minor-unit digits of a code in our table, or none.
std::optional<int> tableDigits(const QString& code);

// Nothing when |minor| exceeds 2^53 - 1, the code is not in the table, or
// decimals is negative or above the code's digits.
std::optional<QString> text(qint64 minor, const QString& currency, qint64 decimals, const QString& symbol);

// Writes an amount once its currency's digits are known and decimals lies in
// 0...digits: the sign, the symbol, `separator` after it, the grouped whole
// part and the fraction digits shown. Exact for every qint64, the most
// negative one included.
QString writeAmount(qint64 minor, int digits, qint64 decimals, const QString& symbol, const QString& separator,
                    bool indian);
// "1234567" → "1,234,567", or with the Indian grouping "12,34,567".
QString groupDigits(const QString& digits, bool indian);

// "price.usdLocal" in English with the dollar text and the local text.
QString usdPair(qint64 usdMinor, const QString& localText);

} // namespace nv::MoneyFormat
