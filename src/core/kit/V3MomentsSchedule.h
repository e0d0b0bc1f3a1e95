// When a countdown view redraws: at a fixed interval, and also exactly at
// chosen moments (the end of a deep session's cancel window). A pure
// sequence; the view's one timer walks it.
#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

namespace nv {

struct V3MomentsSchedule {
    double interval = 30; // seconds
    QList<QDateTime> moments;
    bool ticks = true; // false: the moments alone, no interval

    struct Entries {
        QDateTime tick;
        double interval = 1;
        QList<QDateTime> moments; // still to come, ascending
        bool ticks = true;

        // The next instant: a moment at or before the tick goes first. Without
        // ticks, an invalid time once the moments are used up.
        QDateTime next();
    };

    // From `start`: the moments after it, and an interval of at least 1 second.
    Entries entries(const QDateTime& start) const;

    // Every 30 seconds, and a quarter second after the cancel window closes.
    static V3MomentsSchedule deep(const std::optional<QDateTime>& cancelUntil,
                                  const QList<std::optional<QDateTime>>& also = {});
    // At the given moments only: a view whose face changes only at known edges.
    static V3MomentsSchedule only(const QList<std::optional<QDateTime>>& moments);
};

} // namespace nv
