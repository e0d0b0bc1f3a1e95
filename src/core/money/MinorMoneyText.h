// The money text of the top-up and refund screens: an amount in minor units
// written by the money writer in a currency, or, for an amount or currency the
// writer cannot take, the symbol directly followed by the raw minor units.
#pragma once

#include "core/money/MoneyCurrency.h"

#include <QString>

namespace nv {

QString minorMoneyText(qint64 minor, const MoneyCurrency& currency);

} // namespace nv
