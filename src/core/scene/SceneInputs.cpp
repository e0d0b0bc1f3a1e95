/*
 * Reduces the protection state and the focus desk to the facts the Today scene needs, and ranks
 * those facts into one mood. sceneInputs() goes over the sectors twice, first for lock ends, then
 * for paid time, closed budgets and allowances. SceneInputs::mood() looks only at the gathered
 * fields, so equal facts give equal moods.
 */
#include "core/scene/SceneInputs.h"

#include "core/l10n/NVFormat.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/focus/FocusDesk.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/TodayFacts.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
// rawValue indexes this by the enum's value and from() turns a position back into a mood, so the
// order must follow SceneMood.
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

// The first match wins: a focus lock hides paid time, and paid time hides a closed budget. Shares
// are tested from the highest down; with 450 of 1800 seconds left the share is 0.75, which gives
// creeping.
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
    using SK = NVSector::State::Kind;
    SceneInputs in;
    const TodayFacts facts(state, now);
    const QList<NVSector> sectors = NVSectorAdapter::nvSectors(NVGuardValues::withDeepFocus(state), now);
    const auto later = [](std::optional<QDateTime>& end, const QDateTime& at) {
        if (!end || at > *end)
            end = at;
    };

    std::optional<QDateTime> focusEnd;
    if (state.focusUntil() && *state.focusUntil() > now)
        focusEnd = state.focusUntil();
    // Every sector counts here, Shorts and Reels too: a lock on them alone is still a lock.
    for (const NVSector& s : sectors)
        if (s.state.kind == SK::focusLock && s.state.at && *s.state.at > now)
            focusEnd = s.state.at;
    std::optional<QDateTime> deepEnd;
    const V3DeepState& deep = FocusDesk::shared().deep();
    if (deep.active && deep.session && deep.session->endsAt && *deep.session->endsAt > now)
        deepEnd = deep.session->endsAt;
    // deepEnd stays separate for deepRunning, and here also extends the focus end when it is
    // later.
    if (deepEnd)
        later(focusEnd, *deepEnd);

    std::optional<QDateTime> paidEnd;
    // Covers paid time without a known end, which makes paidRunning true while paidUntil may stay
    // empty.
    bool anyPaid = false;
    bool anyOpen = false;
    int fewest = 0;
    for (const NVSector& s : sectors) {
        if (s.key == NVSector::Key::vert)
            continue;
        switch (s.state.kind) {
        case SK::paid:
            anyPaid = true;
            if (s.state.at && *s.state.at > now)
                later(paidEnd, *s.state.at);
            break;
        case SK::closed:
        case SK::pending:
            in.budgetClosed = true;
            break;
        case SK::open: {
            const double allowance = s.allowanceSeconds;
            // The negated test refuses NaN as well. Such a sector then counts neither as open nor
            // towards the share.
            if (!(allowance > 0) || !std::isfinite(allowance))
                break;
            const double seconds = s.state.secondsLeft;
            const double left = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
            // The share and the minutes may come from different sectors: 300 of 600 seconds left
            // beside 360 of 3600 gives usedShare 0.9 but minutesLeft 5. More time left than the
            // allowance would give a negative share, which the starting 0 outweighs.
            in.usedShare = std::max(in.usedShare, 1 - left / allowance);
            // Bounded before it becomes an int: a number from the engine may be anything.
            const int minutes = int(std::min(left / 60, 1e9));
            fewest = anyOpen ? std::min(fewest, minutes) : minutes;
            anyOpen = true;
            break;
        }
        case SK::door:
        case SK::focusLock:
            // Doors are not allowance, and a locked site waits for the lock.
            break;
        }
    }
    // A scroll pass bought through focus is paid time too.
    if (const std::optional<double> pass = FocusDesk::shared().scroll().openUntil;
        pass && std::isfinite(*pass) && *pass > double(now.toSecsSinceEpoch()) && *pass < 1e12)
        later(paidEnd, QDateTime::fromMSecsSinceEpoch(qint64(*pass * 1000), Qt::UTC));
    in.minutesLeft = anyOpen ? fewest : 0;
    in.paidRunning = paidEnd.has_value() || anyPaid;
    in.paidUntil = paidEnd;
    in.focusRunning = focusEnd.has_value();
    in.deepRunning = deepEnd.has_value();
    in.walletRuns = state.walletRuns();
    if (focusEnd)
        in.focusEndClock = NVFormat::hhmm(*focusEnd);
    in.streak = int(std::clamp<qint64>(facts.streak().days, 0, 1'000'000));
    // Taken in the system's time zone whatever zone now carries, because the layout uses it to
    // tell late hours.
    in.hour = now.toTimeZone(QTimeZone::systemTimeZone()).time().hour();
    return in;
}

} // namespace nv
