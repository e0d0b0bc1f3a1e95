// Money text of the third-generation screens: an amount in minor units of
// a price group's currency, written by the shared money writer, optionally
// wrapped in the plus-tax wording. Only the currencies of its own table are
// written as money; anything else takes the plain form (the symbol and the
// raw minor units).
#pragma once

#include "core/kit/V3Group.h"

#include <QString>

#include <optional>

namespace nv::V3Money {

// The minor-unit digits of the 51 currencies these screens write; none for
// any other code. The code is taken in upper case.
std::optional<int> isoDigits(const QString& currency);

// The money text; with plusTax, inside the "price.plusTax" wording of the
// language, or the money text alone when the catalog has no such wording.
QString text(qint64 amount, const V3Group& group, const QString& lang, bool plusTax = false);

} // namespace nv::V3Money
