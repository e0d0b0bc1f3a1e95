/*
 * Holds the fixed table of choices and translates between a choice, the engine's free-time value
 * and a numeric level. Both lookups walk all(), so its entries decide what can be matched; title()
 * and engineParams() then turn the found entry into text and parameters.
 */
#include "core/setup/NVCategoryChoice.h"

#include "core/l10n/QuobiLocale.h"

namespace nv {

const QList<NVCategoryChoice>& NVCategoryChoice::all()
{
    static const QList<NVCategoryChoice> choices{{0, std::nullopt}, {1, 15}, {2, 10}, {3, 5}, {4, std::nullopt}};
    return choices;
}

std::optional<NVCategoryChoice> NVCategoryChoice::of(const NVFreeTimeValue& value)
{
    for (const NVCategoryChoice& c : all()) {
        // Blocked has no minutes in the table, so value_or(0) lets it match a value of 0 minutes;
        // 20 minutes matches no entry.
        const bool match = c.level == 0 ? value.off && !value.minutes
                                        : !value.off && value.minutes && *value.minutes == c.minutes.value_or(0);
        if (match)
            return c;
    }
    return std::nullopt;
}

NVCategoryChoice NVCategoryChoice::of(qint64 level)
{
    // Level 5 becomes 4; a negative level finds no entry and ends at the first one, off.
    const qint64 wanted = std::min<qint64>(level, 4);
    for (const NVCategoryChoice& c : all()) {
        if (c.level == wanted)
            return c;
    }
    return all().first();
}

QMap<QString, QString> NVCategoryChoice::engineParams() const
{
    if (level == 0)
        return {{QStringLiteral("off"), QStringLiteral("1")}};
    return {{QStringLiteral("minutes"), QString::number(minutes.value_or(0))}};
}

QString NVCategoryChoice::title(const QString& language) const
{
    if (level == 4)
        return QuobiLocale::text(QStringLiteral("limits2.blocked"), {}, language);
    if (level == 0)
        return QuobiLocale::text(QStringLiteral("limits2.off"), {}, language);
    return QuobiLocale::text(QStringLiteral("limits2.min"), {QuobiStrings::Arg::number(minutes.value_or(0))}, language);
}

} // namespace nv
