#include "core/install/NVCodeLifetime.h"

#include "core/l10n/NVText.h"

#include <cmath>

namespace nv::NVCodeLifetime {

std::optional<Parts> parts(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 1)
        return std::nullopt;
    // Capped at a day first, so the conversion below is always in range.
    const qint64 s = qint64(std::min(*seconds, 86'400.0));
    if (s < 60)
        return Parts{s, Unit::seconds};
    if (s % 3'600 != 0)
        return Parts{s / 60, Unit::minutes};
    return Parts{s / 3'600, Unit::hours};
}

std::optional<QString> words(std::optional<double> seconds)
{
    const auto p = parts(seconds);
    if (!p)
        return std::nullopt;
    const char* unit = p->unit == Unit::seconds ? "second" : p->unit == Unit::minutes ? "minute" : "hour";
    if (p->count == 1)
        return QStringLiteral("1 ") + QLatin1String(unit);
    return QString::number(p->count) + u' ' + QLatin1String(unit) + u's';
}

QString line(std::optional<double> expiresIn)
{
    const auto w = words(expiresIn);
    if (!w)
        return QStringLiteral("It works for 10 minutes.");
    return QStringLiteral("It works for ") + *w + u'.';
}

QString spoken(std::optional<double> expiresIn, const QString& language)
{
    if (language == u"en")
        return line(expiresIn);
    const InLanguage in = inLanguage(language);
    QString unit;
    if (const auto p = parts(expiresIn)) {
        const bool one = p->count == 1;
        switch (p->unit) {
        case Unit::minutes:
            unit = one ? tr("mac.life.minute", in) : tr("mac.life.minutes", p->count, in);
            break;
        case Unit::hours:
            unit = one ? tr("mac.life.hour", in) : tr("mac.life.hours", p->count, in);
            break;
        case Unit::seconds:
            unit = one ? tr("mac.life.second", in) : tr("mac.life.seconds", p->count, in);
            break;
        }
    } else {
        unit = tr("mac.life.minutes", qint64(10), in);
    }
    return tr("mac.life.line", unit, in);
}

} // namespace nv::NVCodeLifetime
