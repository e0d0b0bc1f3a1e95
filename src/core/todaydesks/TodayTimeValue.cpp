/*
 * Builds the text, bar share and rest flag of one area's row from the sector's state. The limit in
 * the text comes from limitMinutes, while the share is worked out from the raw seconds, so
 * rounding does not move the bar. A missing clock time reads as a dash.
 */
#include "core/todaydesks/TodayTimeValue.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/QuobiLocale.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
using Arg = QuobiStrings::Arg;
using SK = NVSector::State::Kind;

QString clock(const std::optional<QDateTime>& t)
{
    return t ? NVFormat::hhmm(*t) : QStringLiteral("\u2014");
}
} // namespace

qint64 TodayTimeValue::limitMinutes(double allowanceSeconds)
{
    // An allowance that is not a number, or beyond a day's worth many times
    // over, is not a sound limit; it still reads as a whole number of minutes.
    const double m = std::isfinite(allowanceSeconds) ? std::round(allowanceSeconds / 60.0) : 1;
    // 89 seconds give 1 minute, 90 give 2, and 20 round to 0 and are raised to 1. The cap keeps
    // the cast in range.
    return m < 1 ? 1 : qint64(std::min(m, 1e15));
}

TodayTimeValue TodayTimeValue::of(const NVSector& s, const QDateTime& now, const QString& language)
{
    const qint64 L = limitMinutes(s.allowanceSeconds);
    const auto text = [&](const char* key, const QuobiStrings::Args& args) {
        return QuobiLocale::text(QString::fromLatin1(key), args, language);
    };
    if (s.key == NVSector::Key::vert)
        return {text("today2.shortsRule", {Arg::number(L)}), std::nullopt, false};
    switch (s.state.kind) {
    case SK::open: {
        const double left = s.secondsLeft(now);
        const double allowance = std::isfinite(s.allowanceSeconds) ? s.allowanceSeconds : 0;
        const double usedMinutes = std::floor((allowance - left) / 60.0);
        // With 600 seconds allowed and 250 left, 350 / 60 floors to 5 of 10 minutes and the share
        // is about 0.58. More time left than allowed reads as 0 used.
        const qint64 U = usedMinutes < 0 ? 0 : usedMinutes > double(L) ? L : qint64(usedMinutes);
        double share = 0;
        if (allowance > 0) {
            share = 1 - left / allowance;
            share = std::isnan(share) || share < 0 ? 0 : std::min(share, 1.0);
        }
        return {text("today2.appUsed", {Arg::number(U), Arg::number(L)}), share, false};
    }
    case SK::paid:
    case SK::door: return {text("today2.openUntil", {Arg::text(clock(s.state.at))}), std::nullopt, false};
    // A resting area draws a full bar; pending names the state's own time, closed the end of the
    // day.
    case SK::pending: return {text("today2.resting", {Arg::text(clock(s.state.at))}), 1.0, true};
    case SK::focusLock: return {text("settings.until", {Arg::text(clock(s.state.at))}), std::nullopt, false};
    case SK::closed: return {text("today2.resting", {Arg::text(clock(s.dayEndsAt))}), 1.0, true};
    }
    return {};
}

} // namespace nv
