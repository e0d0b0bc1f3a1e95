/*
 * Reads the protection state, the focus store and the statistics for one given moment and fills a
 * snapshot from them. make() builds the sectors first, then asks the half-filled snapshot which
 * apps are closed, and hands that list with the other figures to improvementInput(). The finished
 * input may be altered by the caller's hook before the progress block is made from it. The same
 * `now` runs through the facts, the sectors and the closed check, so the parts of one snapshot
 * agree with each other.
 */
#include "core/todaydesks/NVWidgetSnapshotBuilder.h"

#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/NVFocusPresets.h"
#include "core/l10n/NVLanguage.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/NVImprovementBuilder.h"
#include "core/todaydesks/NVWidgetMoods.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/widgets/NVWidgetSectorState.h"

#include <limits>

namespace nv::NVWidgetSnapshotBuilder {

namespace {

using Snap = NVWidgetSnapshot;

Snap::SectorKey widgetKey(NVSector::Key key)
{
    switch (key) {
    case NVSector::Key::yt: return Snap::SectorKey::yt;
    case NVSector::Key::ig: return Snap::SectorKey::ig;
    case NVSector::Key::vert: return Snap::SectorKey::vert;
    }
    return Snap::SectorKey::yt;
}

// Gives a window's start from its end and length: an end at 15:00 and 900 seconds give 14:45. The
// clamp keeps the product within a qint64, and a negative length gives the end itself.
QDateTime secondsBefore(const QDateTime& until, double seconds)
{
    return until.addMSecs(-qint64(std::llround(std::clamp(seconds, 0.0, 1e12) * 1000)));
}

Snap::Sector sectorOf(NVSector::Key key, const GuardState& state, const NVGuardValues& values, const TodayFacts& facts,
                      const QDateTime& now)
{
    Snap::Sector s;
    s.key = widgetKey(key);
    s.allowanceSeconds = facts.allowance(key);
    s.leftSeconds = facts.allowanceLeft(key);
    s.dayEndsAt = dayEnd(key, state);
    const NVSector::State st = NVSectorAdapter::nvSector(values, key, now).state;
    using K = NVSector::State::Kind;
    // A sector gets a run, a pending opening or neither, not both. A state without a time gives
    // neither, as there is no end to count back from.
    if ((st.kind == K::paid || st.kind == K::door) && st.at) {
        Snap::Run::Kind kind = Snap::Run::Kind::paid;
        if (st.kind == K::door)
            kind = st.doorKind == NVDoorKind::later ? Snap::Run::Kind::doorLater : Snap::Run::Kind::doorNow;
        s.run = Snap::Run{kind, secondsBefore(*st.at, st.totalSeconds), *st.at};
    } else if (st.kind == K::pending && st.at) {
        // The recorded pass gives the end, whichever area it names.
        const auto& pass = state.pass();
        // Without a recorded pass, an opening at 12:00 is taken to end at 12:02.
        s.pending = Snap::Pending{*st.at, pass ? pass->until : st.at->addSecs(kPendingFallbackSeconds)};
    }
    return s;
}

Snap::Setup setupOf(const GuardState& state)
{
    // Asked before the engine, so a missing installation isn't reported as a stopped engine.
    if (!state.installed())
        return Snap::Setup::notInstalled;
    return state.engineRunning() ? Snap::Setup::ready : Snap::Setup::engineStopped;
}

} // namespace

Focus Focus::of(const FocusDesk& desk)
{
    return Focus{desk.pricing(), desk.deep()};
}

std::optional<QDateTime> dayEnd(NVSector::Key key, const GuardState& state)
{
    switch (key) {
    case NVSector::Key::yt: return state.ytResetAt();
    case NVSector::Key::ig: return state.igResetAt();
    case NVSector::Key::vert:
        // While the verticals are available there is no reset to wait for, so no day end is given
        // for them, unlike the other two areas.
        if (state.verticals().kind == VerticalsStatus::Kind::available)
            return std::nullopt;
        return state.verticals().resetAt;
    }
    return std::nullopt;
}

QList<int> deepPresets(const std::optional<V3Pricing>& pricing)
{
    QList<int> offered;
    // Lengths of zero or less are dropped, as are those too large for an int, which the cast would
    // turn into another number. A price list that is there but empty doesn't bring the defaults
    // back; the empty list goes on as it is.
    for (const qint64 m : pricing ? pricing->deepDurations : V3Pricing::defaultDurations())
        if (m > 0 && m <= std::numeric_limits<int>::max())
            offered.append(int(m));
    return NVFocusPresets::minutes(offered);
}

NVImprovementInput improvementInput(const GuardState& state, const TodayFacts& facts,
                                    const QList<QPair<QString, QDateTime>>& resting, const QString& language,
                                    const Focus& focus, bool cheekyOn)
{
    NVImprovementInput in;
    in.week = state.week();
    in.lastWeek = state.lastWeek();
    in.firstDay = state.firstDay();
    in.daily = state.limits().yt.daily;
    in.igDaily = state.limits().ig.daily;
    const TodayFacts::Streak streak = facts.streak();
    in.streak = streak.days;
    in.streakMore = streak.more;
    in.daysOnTrackTotal = facts.daysOnTrack();
    // The engine's figures, while its summary is fresh.
    const std::optional<NVStatsSummary>& summary = facts.summary();
    // A missing summary and a summary without an improvement end up the same: the engine's fields
    // below keep their defaults, while the local count of good days is filled in either way.
    const std::optional<NVImprovement> improvement = summary ? summary->improvement : std::nullopt;
    in.deepPresets = deepPresets(focus.pricing);
    in.localGoodDays = state.goodDays();
    if (summary) {
        in.serverGoodDays = summary->goodDays;
        in.reclaimed = summary->reclaimed;
    }
    if (improvement)
        in.wonBackTodaySeconds = improvement->wonBackTodaySeconds;
    in.signedIn = state.account().linked;
    in.resting = resting;
    in.language = language;
    in.now = facts.now();
    // Both are needed: a store marked active but holding no session doesn't count as running.
    in.focusRunning = focus.deep.active && focus.deep.session.has_value();
    in.cheekyOn = cheekyOn;
    return in;
}

NVWidgetSnapshot make(const GuardState& state, const QDateTime& now, const Stores& stores, const Adjust& adjust)
{
    // The shared desks are touched only where the caller left the store empty, so a caller that
    // gives both gets a snapshot independent of them.
    const Focus focus = stores.focus ? *stores.focus : Focus::of(FocusDesk::shared());
    const StatsDesk& stats = stores.stats ? *stores.stats : StatsDesk::shared();
    const TodayFacts facts(state, now, stats.summary());
    const NVGuardValues values = NVGuardValues::of(state, focus.deep);

    Snap s;
    // Has to come before the resting list below, which asks the snapshot for the state of these
    // sectors.
    for (const NVSector::Key key : NVSector::allKeys)
        s.sectors.append(sectorOf(key, state, values, facts, now));
    s.version = 2;
    s.writtenAt = now;
    s.displayOffset = 0;
    s.isDemo = false;
    s.setup = setupOf(state);
    s.appearance = stores.appearance;
    // A lock that ends exactly at `now` counts as over and is left out.
    if (state.focusUntil() && *state.focusUntil() > now)
        s.focusLockUntil = state.focusUntil();

    QList<QPair<QString, QDateTime>> resting;
    // Only the two apps can rest; the vertical area isn't listed. A closed app without a known
    // return time is left out too, since each entry needs one.
    for (const auto& [key, app] : {std::pair{Snap::SectorKey::yt, "YouTube"}, std::pair{Snap::SectorKey::ig, "Instagram"}}) {
        const NVWidgetSectorState st = s.state(key, now);
        if (st.kind == NVWidgetSectorState::Kind::closed && st.backAt)
            resting.append({QString::fromLatin1(app), *st.backAt});
    }
    NVImprovementInput input = improvementInput(state, facts, resting, NVLanguage::current(), focus,
                                                stores.cheekyOn.value_or(NVWidgetMoods::cheekyOn()));
    // Runs last, so the hook sees the complete input and what it sets isn't overwritten.
    if (adjust)
        adjust(input);
    s.improvement = NVImprovementBuilder::make(input);
    return s;
}

} // namespace nv::NVWidgetSnapshotBuilder
