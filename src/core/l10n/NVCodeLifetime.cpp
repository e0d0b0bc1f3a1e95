/*
 * Turns a lifetime in seconds into a count and unit, then into an English or localised sentence.
 * parts() alone picks the unit; words() and spoken() build on its answer, and both line() and
 * spoken() say ten minutes when it has none.
 */
#include "core/l10n/NVCodeLifetime.h"

#include "core/l10n/NVText.h"

#include <cmath>

namespace nv::NVCodeLifetime {

std::optional<std::pair<qint64, Unit>> parts(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 1)
        return std::nullopt;
    // Capped before the cast, so a huge value cannot overflow: 100000 becomes 86400, which reads
    // as 24 hours.
    const qint64 s = qint64(std::floor(std::min(*seconds, 86400.0)));
    if (s < 60)
        return std::pair{s, Unit::seconds};
    // Hours only when they come out whole: 7200 is 2 hours, 5400 is 90 minutes. Leftover seconds
    // are dropped, so 119 is 1 minute.
    if (s % 3600 != 0)
        return std::pair{s / 60, Unit::minutes};
    return std::pair{s / 3600, Unit::hours};
}

std::optional<QString> words(std::optional<double> seconds)
{
    const auto p = parts(seconds);
    if (!p)
        return std::nullopt;
    const auto [count, unit] = *p;
    const char* one = unit == Unit::seconds ? "1 second" : unit == Unit::minutes ? "1 minute" : "1 hour";
    const char* many = unit == Unit::seconds ? " seconds" : unit == Unit::minutes ? " minutes" : " hours";
    if (count == 1)
        return QString::fromLatin1(one);
    return QString::number(count) + QLatin1String(many);
}

QString line(std::optional<double> expiresIn)
{
    if (const auto w = words(expiresIn))
        return QStringLiteral("It works for ") + *w + u'.';
    return QStringLiteral("It works for 10 minutes.");
}

QString spoken(std::optional<double> expiresIn, const QString& language)
{
    // Only the exact code "en" takes the fixed English; "en-GB" goes through the catalog.
    if (language == u"en")
        return line(expiresIn);
    const InLanguage in = inLanguage(language);
    QString unit;
    if (const auto p = parts(expiresIn)) {
        const auto [count, u] = *p;
        // A count of one has its own key and passes no number.
        switch (u) {
        case Unit::minutes:
            unit = count == 1 ? tr("mac.life.minute", in) : tr("mac.life.minutes", count, in);
            break;
        case Unit::hours:
            unit = count == 1 ? tr("mac.life.hour", in) : tr("mac.life.hours", count, in);
            break;
        case Unit::seconds:
            unit = count == 1 ? tr("mac.life.second", in) : tr("mac.life.seconds", count, in);
            break;
        }
    } else {
        unit = tr("mac.life.minutes", qint64(10), in);
    }
    return tr("mac.life.line", unit, in);
}

} // namespace nv::NVCodeLifetime
