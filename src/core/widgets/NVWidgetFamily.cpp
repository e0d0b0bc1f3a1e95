/*
 * Maps each widget size to its text name and its dimensions. fromRaw has no table of its own: it
 * searches allCases by rawValue, so a new family must be added to that list and to both switches
 * to be readable and sized.
 */
#include "core/widgets/NVWidgetFamily.h"

namespace nv::NVWidgetFamilies {

const QList<NVWidgetFamily>& allCases()
{
    static const QList<NVWidgetFamily> all{NVWidgetFamily::small, NVWidgetFamily::medium, NVWidgetFamily::large,
                                           NVWidgetFamily::extraLarge};
    return all;
}

QString rawValue(NVWidgetFamily family)
{
    switch (family) {
    case NVWidgetFamily::small: return QStringLiteral("small");
    case NVWidgetFamily::medium: return QStringLiteral("medium");
    case NVWidgetFamily::large: return QStringLiteral("large");
    case NVWidgetFamily::extraLarge: return QStringLiteral("extra-large");
    }
    return {};
}

std::optional<NVWidgetFamily> fromRaw(const QString& raw)
{
    for (const NVWidgetFamily f : allCases())
        if (rawValue(f) == raw)
            return f;
    return std::nullopt;
}

QSizeF size(NVWidgetFamily family)
{
    switch (family) {
    case NVWidgetFamily::small: return {170, 170};
    case NVWidgetFamily::medium: return {364, 170};
    case NVWidgetFamily::large: return {364, 382};
    case NVWidgetFamily::extraLarge: return {692, 324};
    }
    // Only a value outside the enum gets here, and it is given the small size.
    return {170, 170};
}

} // namespace nv::NVWidgetFamilies
