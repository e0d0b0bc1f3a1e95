#include "core/scene/SceneInputs.h"

#include "core/l10n/NVFormat.h"
#include "core/protection/GuardState.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
const char* const kRaw[] = {"free", "watching", "creeping", "chase", "caged", "hooked", "focus"};
} // namespace

QString SceneMoods::rawValue(SceneMood mood)
{
    return QLatin1String(kRaw[int(mood)]);
}

std::optional<SceneMood> SceneMoods::from(const QString& raw)
{
    for (int i = 0; i < int(std::size(kRaw)); ++i)
        if (raw == QLatin1String(kRaw[i]))
            return SceneMood(i);
    return std::nullopt;
}

bool SceneMoods::isTrapped(SceneMood mood)
{
    return mood == SceneMood::caged || mood == SceneMood::hooked;
}

SceneMood SceneInputs::mood() const
{
    if (focusRunning)
        return SceneMood::focus;
    if (paidRunning && walletRuns)
        return SceneMood::hooked;
    if (budgetClosed)
        return SceneMood::caged;
    if (!std::isfinite(usedShare) || usedShare < 0)
        return SceneMood::free;
    if (usedShare >= 0.9)
        return SceneMood::chase;
    if (usedShare >= 0.75)
        return SceneMood::creeping;
    if (usedShare >= 0.5)
        return SceneMood::watching;
    return SceneMood::free;
}

SceneInputs sceneInputs(const GuardState& state, const QDateTime& now)
{
    SceneInputs in;
    std::optional<QDateTime> focusEnd;
    if (state.focusUntil() && *state.focusUntil() > now)
        focusEnd = state.focusUntil();

    const LimitSet today = state.todayLimits();
    std::optional<QDateTime> paidEnd;
    bool anyPaid = false;
    bool anyOpen = false;
    int fewest = 0;
    for (const QString& key : LimitSet::apps) {
        const PlatformStatus& s = key == QLatin1String("yt") ? state.yt() : state.ig();
        switch (s.kind) {
        case PlatformStatus::Kind::paid: {
            anyPaid = true;
            // Bounded before it becomes milliseconds: a number from the engine may be anything.
            const double seconds = std::isfinite(s.seconds) ? std::clamp(s.seconds, 0.0, 1e9) : 0.0;
            const QDateTime until = now.addMSecs(qint64(seconds * 1000));
            if (until > now && (!paidEnd || until > *paidEnd))
                paidEnd = until;
            break;
        }
        case PlatformStatus::Kind::blocked:
            in.budgetClosed = true;
            break;
        case PlatformStatus::Kind::notStarted:
        case PlatformStatus::Kind::running: {
            const double allowance = today.only(key).daily;
            if (!(allowance > 0))
                break;
            const double left = std::isfinite(s.seconds) && s.seconds > 0 ? s.seconds : 0;
            in.usedShare = std::max(in.usedShare, 1 - left / allowance);
            const int minutes = int(std::min(left / 60, 1e9));
            fewest = anyOpen ? std::min(fewest, minutes) : minutes;
            anyOpen = true;
            break;
        }
        default:
            // Emergency minutes, passes and extra time are doors, not allowance.
            break;
        }
    }
    in.minutesLeft = anyOpen ? fewest : 0;
    in.paidRunning = paidEnd.has_value() || anyPaid;
    in.paidUntil = paidEnd;
    in.focusRunning = focusEnd.has_value();
    in.walletRuns = state.walletRuns();
    if (focusEnd)
        in.focusEndClock = NVFormat::hhmm(*focusEnd);
    in.streak = state.streak();
    in.hour = now.toTimeZone(QTimeZone::systemTimeZone()).time().hour();
    return in;
}

} // namespace nv
