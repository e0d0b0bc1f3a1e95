#include "core/widgets/NVImprovementBuilder.h"

#include "core/l10n/NVText.h"

#include <cmath>

namespace nv::NVImprovementBuilder {

QString duration(double seconds, const QString& language)
{
    // A day's worth of minutes is far below any limit; the cap only keeps the cast defined.
    const double rounded = std::isfinite(seconds) ? std::round(seconds / 60.0) : 0;
    const qint64 m = rounded > 0 ? qint64(std::min(rounded, 1e15)) : 0;
    const auto text = [](qint64 n) { return QString::number(n); };
    if (m < 60)
        return tr(QStringLiteral("widget2.duration.m"), text(m), inLanguage(language));
    if (m % 60 == 0)
        return tr(QStringLiteral("widget2.duration.h"), text(m / 60), inLanguage(language));
    return tr(QStringLiteral("widget2.duration.hm"), text(m / 60), text(m % 60), inLanguage(language));
}

} // namespace nv::NVImprovementBuilder
