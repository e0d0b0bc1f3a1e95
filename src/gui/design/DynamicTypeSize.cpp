/*
 * Gives each text size step a scale factor and derives the picker labels from it; only large has a
 * fixed label, whose 100 % must stay in step with its factor of 1.0.
 */
#include "gui/design/DynamicTypeSize.h"

#include <cmath>

namespace nv {

const QList<DynamicTypeSize>& nvChoices()
{
    // kDefaultTextSizeIndex points into this order, so a size put in before large would move the
    // default.
    static const QList<DynamicTypeSize> choices = {
        DynamicTypeSize::small,          DynamicTypeSize::medium,         DynamicTypeSize::large,
        DynamicTypeSize::xLarge,         DynamicTypeSize::xxLarge,        DynamicTypeSize::xxxLarge,
        DynamicTypeSize::accessibility1, DynamicTypeSize::accessibility2, DynamicTypeSize::accessibility3,
        DynamicTypeSize::accessibility4, DynamicTypeSize::accessibility5,
    };
    return choices;
}

double nvTextSizeFactor(DynamicTypeSize size)
{
    switch (size) {
    case DynamicTypeSize::xSmall: return 0.82;
    case DynamicTypeSize::small: return 0.88;
    case DynamicTypeSize::medium: return 0.94;
    case DynamicTypeSize::large: return 1.0;
    case DynamicTypeSize::xLarge: return 1.12;
    case DynamicTypeSize::xxLarge: return 1.24;
    case DynamicTypeSize::xxxLarge: return 1.35;
    case DynamicTypeSize::accessibility1: return 1.65;
    case DynamicTypeSize::accessibility2: return 2.0;
    case DynamicTypeSize::accessibility3: return 2.35;
    case DynamicTypeSize::accessibility4: return 2.75;
    case DynamicTypeSize::accessibility5: return 3.1;
    }
    // Reached only by a value that names no enumerator, such as a cast integer; it draws at the
    // default size.
    return 1.0;
}

QString nvLabel(DynamicTypeSize size)
{
    if (size == DynamicTypeSize::large)
        return QStringLiteral("Default \u00B7 100 %");
    // Rounding absorbs the inexact binary product: 1.35 gives "135 %".
    return QString::number(std::lround(nvTextSizeFactor(size) * 100)) + QStringLiteral(" %");
}

} // namespace nv
