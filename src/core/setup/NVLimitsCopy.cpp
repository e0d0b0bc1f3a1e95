/*
 * Builds each sentence by joining fixed English pieces around a site name, a minute count and, for
 * a raise, an optional day. Numbers go out as given, without a range check, so the caller must
 * pass the minutes it wants shown.
 */
#include "core/setup/NVLimitsCopy.h"

namespace nv::NVLimitsCopy {

namespace {
QString n(qint64 minutes)
{
    return QString::number(minutes);
}
} // namespace

QString siteName(const QString& site)
{
    // The comparison is case-sensitive, so "IG" gives YouTube as well.
    return site == u"ig" ? QStringLiteral("Instagram") : QStringLiteral("YouTube");
}

QString stays(const QString& site, qint64 at)
{
    return siteName(site) + QStringLiteral(" stays at ") + n(at) + QStringLiteral(" min a day.");
}

QString lowered(const QString& site, qint64 to)
{
    return siteName(site) + QStringLiteral(" is now ") + n(to) + QStringLiteral(" min a day on all your devices.");
}

QString raising(const QString& site, qint64 to, const std::optional<QString>& day, qint64 stays)
{
    // Both branches carry their own full stop because another sentence follows. For "ig", 20, no
    // day and 10 the result is "Instagram goes up to 20 min after a random 3 to 4 days. Until then
    // it stays at 10 min."
    const QString when = day ? QStringLiteral(" min on ") + *day + u'.' : QStringLiteral(" min after a random 3 to 4 days.");
    return siteName(site) + QStringLiteral(" goes up to ") + n(to) + when + QStringLiteral(" Until then it stays at ")
        + n(stays) + QStringLiteral(" min.");
}

QString lower(const QString& site, qint64 to)
{
    return QStringLiteral("Lower ") + siteName(site) + QStringLiteral(" to ") + n(to) + QStringLiteral(" min now");
}

QString raise(const QString& site, qint64 to)
{
    return QStringLiteral("Raise ") + siteName(site) + QStringLiteral(" to ") + n(to)
        + QStringLiteral(" min in 3 to 4 days");
}

QString waiting(qint64 to, const std::optional<QString>& day, qint64 now)
{
    const QString when = day ? QStringLiteral(" min on ") + *day + u'.' : QStringLiteral(" min after a random 3 to 4 days.");
    return QStringLiteral("Going up to ") + n(to) + when + QStringLiteral(" Until then ") + n(now) + QStringLiteral(" min.");
}

QString choiceSpoken(const QString& site, qint64 minutes)
{
    return siteName(site) + QStringLiteral(", ") + n(minutes) + QStringLiteral(" minutes a day");
}

} // namespace nv::NVLimitsCopy
