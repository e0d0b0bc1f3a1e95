/*
 * Chooses text keys by whether the count is shared; caption, title and lines all stay keys until
 * someone looks them up.
 */
#include "core/todaydesks/NVNumberNote.h"

#include "core/l10n/NVText.h"

namespace nv {

QString rawValue(NVFigure figure)
{
    switch (figure) {
    case NVFigure::todayKPIs: return QStringLiteral("todayKPIs");
    case NVFigure::progressMinutes: return QStringLiteral("progressMinutes");
    case NVFigure::weeklyReport: return QStringLiteral("weeklyReport");
    }
    // Reached only by a value outside the enum, which yields a null string.
    return {};
}

NVNumberNote NVNumberNote::of(NVFigure, bool shared)
{
    return {shared ? QStringLiteral("mac.counts.captionAll") : QStringLiteral("mac.counts.captionMac"),
            QStringLiteral("mac.counts.title"),
            {QStringLiteral("mac.counts.what"),
             shared ? QStringLiteral("mac.counts.devicesAll") : QStringLiteral("mac.counts.devicesMac"),
             QStringLiteral("mac.counts.screenTime")}};
}

// Looks the keys up on every call, so one note can serve several languages.
QStringList NVNumberNote::lines(const QString& language) const
{
    QStringList out;
    for (const QString& key : lineKeys)
        out << tr(key, inLanguage(language));
    return out;
}

} // namespace nv
