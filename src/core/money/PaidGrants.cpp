/*
 * Turns the recorded purchases into the window open now for each target. Entries are filtered and
 * compared on the server's clock, grouped by target, sorted by start and joined, and only the
 * result is moved to this machine's clock. Targets with nothing open are absent from the map.
 */
#include "core/money/PaidGrants.h"

#include "core/base/JSONRead.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace nv::PaidGrants {

namespace {
constexpr double kLongestWindow = 10800;
constexpr double kJoinGap = 1;
constexpr double kOffsetFloor = 2;
} // namespace

QMap<QString, PaidWindow> openWindows(const QJsonValue& paid, double now, double clockOffset)
{
    // A non-finite or small offset becomes 0 for both the comparison and the final shift, so the
    // two stay consistent.
    const double offset = std::isfinite(clockOffset) && std::abs(clockOffset) >= kOffsetFloor ? clockOffset : 0;
    const double serverNow = now + offset;
    QMap<QString, PaidWindow> result;
    if (!paid.isObject())
        return result;

    QMap<QString, QList<PaidWindow>> byTarget;
    const QJsonObject all = paid.toObject();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject entry = it.value().toObject();
        const auto target = JSONRead::string(entry.value(QStringLiteral("tgt")));
        const auto at = JSONRead::double_(entry.value(QStringLiteral("at")));
        const auto until = JSONRead::double_(entry.value(QStringLiteral("until")));
        if (!target || !at || !until)
            continue;
        // A window longer than three hours is no purchase we know of: dropped whole.
        if (!(*until > serverNow) || *until < *at || *until - *at > kLongestWindow)
            continue;
        byTarget[*target].append({*at, *until});
    }

    for (auto it = byTarget.begin(); it != byTarget.end(); ++it) {
        QList<PaidWindow>& windows = it.value();
        std::stable_sort(windows.begin(), windows.end(),
                         [](const PaidWindow& a, const PaidWindow& b) { return a.start < b.start; });
        // Ended windows are already gone, so an earliest window that has started is open now.
        if (windows.first().start > serverNow)
            continue;
        PaidWindow open = windows.first();
        for (qsizetype i = 1; i < windows.size(); ++i) {
            // With 100–200 open, a window 201–300 joins to give 100–300, while 202–300 ends the
            // run.
            if (windows[i].start > open.end + kJoinGap)
                break;
            // A later window may lie inside the open one, so the end must never move back.
            open.end = std::max(open.end, windows[i].end);
        }
        result.insert(it.key(), {open.start - offset, open.end - offset});
    }
    return result;
}

} // namespace nv::PaidGrants
