/*
 * Chooses a colour set by world and mode, and converts both enums to their raw texts and back.
 */
#include "gui/design/QuobiColors.h"

namespace nv {

QuobiColors QuobiColors::fixed(QuobiWorld world, QuobiMode mode)
{
    if (world == QuobiWorld::trapped)
        return mode == QuobiMode::dark ? trappedDark : trappedLight;
    return mode == QuobiMode::dark ? freeDark : freeLight;
}

QuobiColors QuobiColors::following(QuobiWorld world)
{
    return world == QuobiWorld::trapped ? trapped : free;
}

// These texts must match the ones quobiWorldFromRaw compares with, or a written value would not
// read back.
QString rawValue(QuobiWorld world)
{
    return world == QuobiWorld::trapped ? QStringLiteral("trapped") : QStringLiteral("free");
}

QString rawValue(QuobiMode mode)
{
    return mode == QuobiMode::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

std::optional<QuobiWorld> quobiWorldFromRaw(const QString& raw)
{
    if (raw == u"free")
        return QuobiWorld::free;
    if (raw == u"trapped")
        return QuobiWorld::trapped;
    // The comparison is case-sensitive, so "Trapped" or an empty text ends here and the caller has
    // to choose a default.
    return std::nullopt;
}

std::optional<QuobiMode> quobiModeFromRaw(const QString& raw)
{
    if (raw == u"light")
        return QuobiMode::light;
    if (raw == u"dark")
        return QuobiMode::dark;
    return std::nullopt;
}

} // namespace nv
