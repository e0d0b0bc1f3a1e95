// What the Focus Lock sheet's tiles are at a moment, however the sheet was
// opened: 1, 2, 4 and 8 hours on, each raised to the next five minutes since
// 1970, and at most one more at 07:00; with a lock running, only the ends
// after it.
#pragma once

#include "gui/focus/FocusLockSheet.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace nv::test {

// Empty when the tiles are those; else what is wrong with them, for a failure's message.
inline QString lockTilesFault(const QList<FocusChoice>& tiles, const QDateTime& now,
                              const std::optional<QDateTime>& runningUntil = std::nullopt)
{
    constexpr qint64 kStep = 300'000;
    const auto text = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toUTC().toString(Qt::ISODate); };
    QList<qint64> want;
    for (const qint64 h : {1, 2, 4, 8}) {
        const qint64 at = now.toMSecsSinceEpoch() + h * 3'600'000;
        const qint64 end = (at + kStep - 1) / kStep * kStep;
        if (!runningUntil || end > runningUntil->toMSecsSinceEpoch())
            want << end;
    }
    QList<qint64> hours;
    QStringList mornings;
    for (const FocusChoice& c : tiles) {
        const qint64 end = c.until.toMSecsSinceEpoch();
        if (want.contains(end))
            hours << end;
        else if (c.time == QStringLiteral("07:00") && c.until.toLocalTime().time() == QTime(7, 0)
                 && now.msecsTo(c.until) >= 3'600'000 && now.msecsTo(c.until) <= 86'400'000)
            mornings << text(end);
        else
            return QStringLiteral("a tile until %1 (%2) is neither an hour tile nor the next 07:00").arg(c.time, text(end));
    }
    if (hours != want) {
        QStringList shown, wanted;
        for (const qint64 ms : hours)
            shown << text(ms);
        for (const qint64 ms : want)
            wanted << text(ms);
        return QStringLiteral("the hour tiles end at %1, not at %2").arg(shown.join(u' '), wanted.join(u' '));
    }
    if (mornings.size() > 1)
        return QStringLiteral("more than one 07:00: %1").arg(mornings.join(u' '));
    return {};
}

} // namespace nv::test
