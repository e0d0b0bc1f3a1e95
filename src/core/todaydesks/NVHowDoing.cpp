#include "core/todaydesks/NVHowDoing.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/todaydesks/NVImprovementBuilder.h"

namespace nv {

namespace {
using Arg = QuobiStrings::Arg;
}

QString NVHowDoing::bigText(const QString& language) const
{
    if (days > 0)
        return daysText(days, language);
    if (firstDay || line == Line::firstWeek(1))
        return tr(QStringLiteral("mac.today.day1"), inLanguage(language));
    return tr(QStringLiteral("mac.today.freshStart"), inLanguage(language));
}

std::optional<QString> NVHowDoing::todayText(const QString& language) const
{
    if (!todayMinutes)
        return std::nullopt;
    return tr(QStringLiteral("mac.today.wonBackToday"),
              NVImprovementBuilder::duration(double(*todayMinutes) * 60, language), inLanguage(language));
}

std::optional<QString> NVHowDoing::lineText(const QString& language) const
{
    if (!line)
        return std::nullopt;
    switch (line->kind) {
    case Line::Kind::wonBack:
        return QuobiLocale::text(QStringLiteral("today2.wonBack"), {Arg::text(duration(line->a))}, language);
    case Line::Kind::weekVs:
        return QuobiLocale::text(QStringLiteral("today2.weekVs"),
                                 {Arg::text(duration(line->a)), Arg::text(duration(line->b))}, language);
    case Line::Kind::firstWeek:
        return QuobiLocale::text(QStringLiteral("today2.firstWeek"), {Arg::number(line->a)}, language);
    }
    return std::nullopt;
}

QString NVHowDoing::daysText(qint64 days, const QString& language)
{
    if (days == 1)
        return QuobiLocale::text(QStringLiteral("today2.onTrack.one"), {}, language);
    return QuobiLocale::text(QStringLiteral("today2.onTrack"), {Arg::number(days)}, language);
}

QString NVHowDoing::duration(qint64 minutes)
{
    const qint64 m = minutes < 0 ? 0 : minutes;
    if (m < 60)
        return QString::number(m) + QStringLiteral(" min");
    if (m % 60 == 0)
        return QString::number(m / 60) + QStringLiteral(" h");
    return QString::number(m / 60) + QStringLiteral(" h ") + QString::number(m % 60) + QStringLiteral(" min");
}

} // namespace nv
