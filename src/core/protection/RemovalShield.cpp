/*
 * Decides whether the removal shield is on and when it will go off. read() gathers the two files'
 * state, and of() decides from its arguments alone, without touching the disk.
 */
#include "core/protection/RemovalShield.h"

#include "core/base/FileCache.h"

#include "core/protection/EngineFile.h"
#include "core/protection/EngineTime.h"
#include "core/protection/UninstallPhase.h"

#include <QRegularExpression>

namespace nv {

namespace {
constexpr qint64 kMarkerNeededFrom = 54;
} // namespace

RemovalShield RemovalShield::read(const Input& input, const EnginePaths& paths)
{
    const auto offAt = EngineFile::text(paths.file(QStringLiteral("removal-shield.off-at")));
    // Only the marker's existence counts; its contents are not read.
    const bool marker = FileCache::stamp(paths.file(QStringLiteral("removal-shield"))).exists;
    return of(input, offAt, marker);
}

RemovalShield RemovalShield::of(const Input& input, const std::optional<QString>& offAtText, bool marker)
{
    const double skew = RemovalFiles::skewOrZero(input.skew);
    bool switchedOff = false;
    std::optional<QDateTime> offDate;
    if (offAtText) {
        static const QRegularExpression separators(QStringLiteral("[ \\n\\r]+"));
        const QStringList pieces = offAtText->split(separators, Qt::SkipEmptyParts);
        const QList<double> first = pieces.isEmpty() ? QList<double>() : RemovalFiles::numbers(pieces.first());
        // Only a real time counts: anything else is no switch-off at all.
        if (!first.isEmpty() && first[0] > 0 && EngineTime::isTime(first[0])) {
            // The file's time is compared with now less the skew, and adding the skew turns it
            // back into this clock's time. With skew 100 and a stored 1000, now 1050 gives 950, so
            // the shield stays on with offAt 1100.
            if (input.now - skew >= first[0])
                switchedOff = true;
            else
                offDate = EngineTime::date(skew + first[0]);
        }
    }
    RemovalShield s;
    // Engines below 54 count as shielded without the marker; from 54 on it must exist.
    s.on = input.installed && !input.demoRunning && !switchedOff
        && (marker || input.engineVersion < kMarkerNeededFrom);
    if (s.on)
        s.offAt = offDate;
    return s;
}

} // namespace nv
