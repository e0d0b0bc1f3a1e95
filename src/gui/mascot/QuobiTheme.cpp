/*
 * Each property of a theme is computed by its own stateless switch. The switches have no default
 * branch, so a compiler can warn when an enumerator is missing; automatic breaks out to the return
 * at the end, which therefore also answers for a value outside the enumeration. Only choose() has
 * an effect: it plays a sound and then writes the shared appearance store.
 */
#include "gui/mascot/QuobiTheme.h"

#include "core/l10n/QuobiLocale.h"

#include "gui/mascot/QuobiSoundPlayer.h"

namespace nv::QuobiThemes {

QString rawValue(QuobiTheme theme)
{
    switch (theme) {
    case QuobiTheme::day: return QStringLiteral("day");
    case QuobiTheme::night: return QStringLiteral("night");
    case QuobiTheme::automatic: break;
    }
    return QStringLiteral("automatic");
}

// Inverts rawValue() by trying each theme in all(), so the two directions cannot disagree. The
// match is case sensitive: "night" gives night, while "Night" or an empty string gives nullopt.
std::optional<QuobiTheme> from(const QString& raw)
{
    for (QuobiTheme theme : all())
        if (rawValue(theme) == raw)
            return theme;
    return std::nullopt;
}

// The list is built on the first call and lives until exit, so callers may keep the reference. A
// theme left out of it could not be read back by from().
const QList<QuobiTheme>& all()
{
    static const QList<QuobiTheme> themes{QuobiTheme::day, QuobiTheme::night, QuobiTheme::automatic};
    return themes;
}

NVAppearance::Mode mode(QuobiTheme theme)
{
    switch (theme) {
    case QuobiTheme::day: return NVAppearance::Mode::light;
    case QuobiTheme::night: return NVAppearance::Mode::dark;
    case QuobiTheme::automatic: break;
    }
    return NVAppearance::Mode::system;
}

// The inverse of mode(): night becomes dark there and dark becomes night here.
QuobiTheme of(NVAppearance::Mode mode)
{
    switch (mode) {
    case NVAppearance::Mode::light: return QuobiTheme::day;
    case NVAppearance::Mode::dark: return QuobiTheme::night;
    case NVAppearance::Mode::system: break;
    }
    return QuobiTheme::automatic;
}

QString text(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::picked().value_or(QuobiLocale::automatic()));
}

QString titleKey(QuobiTheme theme)
{
    switch (theme) {
    case QuobiTheme::day: return QStringLiteral("theme.day");
    case QuobiTheme::night: return QStringLiteral("theme.night");
    case QuobiTheme::automatic: break;
    }
    return QStringLiteral("theme.auto");
}

QStringList art(QuobiTheme theme)
{
    const QString day = QStringLiteral("bg_12_home_branch_day");
    const QString night = QStringLiteral("bg_13_home_branch_night");
    switch (theme) {
    case QuobiTheme::day: return {day};
    case QuobiTheme::night: return {night};
    case QuobiTheme::automatic: break;
    }
    return {day, night};
}

QString badgeSymbol(QuobiTheme theme)
{
    switch (theme) {
    case QuobiTheme::day: return QStringLiteral("sun.max");
    case QuobiTheme::night: return QStringLiteral("moon");
    case QuobiTheme::automatic: break;
    }
    return QStringLiteral("circle.lefthalf.filled");
}

void choose(NVAppearance::Mode mode, QuobiSfx sound, QuobiSoundPlayer* player)
{
    (player ? *player : QuobiSoundPlayer::shared()).play(sound, QuobiSoundPlace::page, 1.0);
    NVAppearance::shared().setMode(mode);
}

} // namespace nv::QuobiThemes
