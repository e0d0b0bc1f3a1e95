// The text sizes: the platform's twelve steps of text size, the eleven the
// application offers, their labels for pickers and the factor each scales
// text by.
#pragma once

#include <QList>
#include <QString>

namespace nv {

enum class DynamicTypeSize {
    xSmall, small, medium, large, xLarge, xxLarge, xxxLarge,
    accessibility1, accessibility2, accessibility3, accessibility4, accessibility5,
};

// The offered sizes in order; index 2 (large) is the default. xSmall is not offered.
const QList<DynamicTypeSize>& nvChoices();
inline constexpr int kDefaultTextSizeIndex = 2;

// "Default · 100 %" for large, else the percentage and " %".
QString nvLabel(DynamicTypeSize size);

// How much larger than at the default size text is drawn (0.82 to 3.1).
double nvTextSizeFactor(DynamicTypeSize size);

} // namespace nv
