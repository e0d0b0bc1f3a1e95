/*
 * Turns a pick in a limits row into an engine request, and the reply into that row's status line.
 * A pick waits in m_choice until apply or applyBoth sends it, while the two keep methods send a
 * cancel instead. run and runBoth raise m_busy and send in the background; their reply handlers
 * lower it, drop the pick and pass the worded outcome to finish. The limits as they stood before
 * sending travel with the request, because line compares against them to tell a lowering from a
 * raise.
 */
#include "core/rules/DailyLimitsDesk.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/engine/EFDay.h"
#include "core/engine/EngineLimits.h"
#include "core/protection/GuardState.h"
#include "core/setup/NVLimitsCopy.h"

#include <QPointer>

#include <cmath>

const QString nv::DailyLimitsDesk::kPrefDifferent = QStringLiteral("nv.limits.different");
const QString nv::DailyLimitsDesk::kFailed = QStringLiteral("The limit did not change. Try again in a minute.");

namespace nv {

namespace {
const QString kYT = QStringLiteral("yt");
const QString kIG = QStringLiteral("ig");
const QString kBoth = QStringLiteral("both");
const QString kCancel = QStringLiteral("cancel");
const QString kSet = QStringLiteral("set");
} // namespace

// Leaves announce and prefs unset, so outcomes go unannounced until setAnnouncer is called and
// prefs() falls back to the shared store. Any op other than "cancel" is sent as a set.
DailyLimitsDesk::Backend DailyLimitsDesk::liveBackend()
{
    Backend b;
    b.send = [](const QString& op, const QString& site, qint64 minutes) {
        return op == u"cancel" ? Engine::cancelAppLimitRaise(site) : Engine::setAppLimit(minutes, site);
    };
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    return b;
}

DailyLimitsDesk::DailyLimitsDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    m_different = prefs().boolValue(kPrefDifferent).value_or(false);
}

DailyLimitsDesk& DailyLimitsDesk::shared()
{
    // Made on first use and never deleted, so no destructor runs while statics are torn down at
    // exit.
    static DailyLimitsDesk* desk = new DailyLimitsDesk(liveBackend());
    return *desk;
}

Prefs& DailyLimitsDesk::prefs() const
{
    return m_backend.prefs ? *m_backend.prefs : Prefs::shared();
}

qint64 DailyLimitsDesk::minutes(double seconds)
{
    // Converting a NaN, an infinity or a double beyond the qint64 range is undefined behaviour, so
    // such input reads as 0 before the cast. Otherwise 119 seconds give 1 minute and -90 give -1.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9e15)
        return 0;
    return qint64(std::trunc(seconds / 60));
}

const LimitSet::App& DailyLimitsDesk::app(const LimitSet& limits, const QString& site)
{
    // Any key but "ig", "both" included, reads the "yt" limits. The result refers into `limits`
    // and must not outlive it.
    return site == kIG ? limits.ig : limits.yt;
}

void DailyLimitsDesk::setDifferent(bool different)
{
    prefs().setBool(kPrefDifferent, different);
    m_different = different;
    // Picks are keyed by row, and one made under "both" has no row once the sites are split, nor
    // the other way round. Status lines stay.
    m_choice.clear();
    Q_EMIT changed();
}

void DailyLimitsDesk::choose(const QString& row, qint64 minutes, qint64 current)
{
    // Picking the value already in force withdraws the pick: with 30 in force, 45 is stored and a
    // later 30 removes it, so apply finds nothing to send.
    if (minutes == current)
        m_choice.remove(row);
    else
        m_choice.insert(row, minutes);
    // An outcome of an earlier command must not stand beside a new pick.
    m_status.remove(row);
    Q_EMIT changed();
}

void DailyLimitsDesk::dropChoice(const QString& row)
{
    if (m_choice.remove(row) > 0)
        Q_EMIT changed();
}

bool DailyLimitsDesk::together(const LimitSet& limits) const
{
    // Limits that already differ need two rows even when the stored switch is off.
    return !m_different && !apart(limits);
}

bool DailyLimitsDesk::apart(const LimitSet& limits)
{
    // Compared in whole minutes, as the rows count them: 1800 and 1830 seconds are both 30 and not
    // apart.
    if (minutes(limits.yt.daily) != minutes(limits.ig.daily))
        return true;
    const auto& a = limits.yt.pendingDaily;
    const auto& b = limits.ig.pendingDaily;
    if (!a && !b)
        return false;
    // A raise waiting on one site alone sets them apart, even with equal limits today.
    if (!a || !b)
        return true;
    return minutes(*a) != minutes(*b);
}

void DailyLimitsDesk::apply(const QString& site, GuardState& state)
{
    // While a command runs the call is ignored, but the pick stays and can be applied later.
    if (!m_choice.contains(site) || m_busy)
        return;
    run(site, kSet, m_choice.value(site), state);
}

void DailyLimitsDesk::keepRaise(const QString& site, GuardState& state)
{
    const qint64 current = minutes(app(state.limits(), site).daily);
    if (m_busy)
        return;
    // The minutes only fill the parameter: the live backend ignores them for a cancel, and so does
    // line.
    run(site, kCancel, current, state);
}

void DailyLimitsDesk::applyBoth(GuardState& state)
{
    if (!m_choice.contains(kBoth))
        return;
    runBoth(kSet, m_choice.value(kBoth), state);
}

void DailyLimitsDesk::keepBothRaise(GuardState& state)
{
    runBoth(kCancel, minutes(state.limits().yt.daily), state);
}

// `before` and `sent` decide which case is worded; the reply supplies the figures. With 30 minutes
// before, 45 sent and a reply still at 1800 seconds with 2700 pending, the line tells of a raise
// to 45 while 30 holds.
std::optional<DailyLimitsDesk::Outcome> DailyLimitsDesk::line(const QString& site, const QString& op, qint64 sent,
                                                              const LimitSet::App& before,
                                                              const ControlReply& reply) const
{
    const QJsonValue limits = reply.json.value(QStringLiteral("limits"));
    if (!reply.ok() || !limits.isObject())
        return std::nullopt;
    const LimitSet::App after = app(LimitSet::parse(limits.toObject()), site);
    if (op == kCancel)
        return Outcome{NVLimitsCopy::stays(site, minutes(after.daily))};
    const qint64 was = minutes(before.daily);
    if (sent < was)
        return Outcome{NVLimitsCopy::lowered(site, sent)};
    if (sent == was)
        return Outcome{NVLimitsCopy::stays(site, sent)};
    const qint64 target = after.pendingDaily ? minutes(*after.pendingDaily) : sent;
    std::optional<QString> day;
    if (after.pendingAt)
        day = EFDay::dayOnly(*after.pendingAt, m_backend.now());
    // Counts as a waiting raise only when the reply has both a pending limit and its day.
    return Outcome{NVLimitsCopy::raising(site, target, day, minutes(after.daily)), after.pendingDaily && day};
}

void DailyLimitsDesk::finish(const QString& row, const Outcome& outcome, GuardState* state)
{
    m_status.insert(row, outcome.text);
    if (outcome.waitingRaise)
        m_waitingTold.insert(row);
    else
        m_waitingTold.remove(row);
    // The engine's new limits first, so the page never shows the line over the
    // old limits, and its controls stand where they will stay.
    if (state)
        state->refresh();
    // Sent even without a state to refresh, since the status line itself has changed.
    Q_EMIT changed();
    if (m_backend.announce)
        m_backend.announce(outcome.text);
}

void DailyLimitsDesk::run(const QString& site, const QString& op, qint64 sent, GuardState& state)
{
    m_busy = true;
    Q_EMIT changed();
    // A copy, because the handler needs the old figures after the state may have refreshed or
    // gone.
    const LimitSet::App before = app(state.limits(), site);
    // The state may be destroyed before the reply comes; the pointer is then null and finish skips
    // the refresh.
    QPointer<GuardState> guard(&state);
    inBackground(
        this, [send = m_backend.send, op, site, sent] { return send(op, site, sent); },
        [this, site, op, sent, before, guard](const ControlReply& reply) {
            m_busy = false;
            m_choice.remove(site);
            finish(site, line(site, op, sent, before, reply).value_or(Outcome{kFailed}), guard.data());
        });
}

void DailyLimitsDesk::runBoth(const QString& op, qint64 sent, GuardState& state)
{
    // Checked here because applyBoth and keepBothRaise do not check it themselves.
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    const LimitSet before = state.limits();
    QPointer<GuardState> guard(&state);
    inBackground(
        this,
        [send = m_backend.send, op, sent] {
            // Both always go out, one after the other.
            const ControlReply yt = send(op, kYT, sent);
            const ControlReply ig = send(op, kIG, sent);
            return QPair<ControlReply, ControlReply>(yt, ig);
        },
        [this, op, sent, before, guard](const QPair<ControlReply, ControlReply>& replies) {
            m_busy = false;
            m_choice.remove(kBoth);
            const auto yt = line(kYT, op, sent, before.yt, replies.first);
            const auto ig = yt ? line(kIG, op, sent, before.ig, replies.second) : std::nullopt;
            // One missing line turns the whole row into kFailed, even if the other site accepted;
            // the refresh in finish then reads the limits anew. The pair counts as a waiting raise
            // only when both sites wait.
            finish(kBoth,
                   yt && ig ? Outcome{yt->text + u' ' + ig->text, yt->waitingRaise && ig->waitingRaise} : Outcome{kFailed},
                   guard.data());
        });
}

} // namespace nv
