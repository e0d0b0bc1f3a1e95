/*
 * Maps a sector's state, the clock and a few app facts to the texts, tags, fractions and heights
 * that the panel draws. Most functions switch on the sector's state kind, and the shows...
 * predicates tell which of those results belong on screen for a kind. Nothing is stored between
 * calls, so the caller passes the current time and keeps any measured height itself.
 */
#include "core/shell/MenuBarPanelFacts.h"

#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/todaydesks/FreeWords.h"
#include "core/todaydesks/TodayFacts.h"

#include <algorithm>
#include <cmath>

namespace nv::MenuBarPanelFacts {

namespace {

using SK = NVSector::State::Kind;

// Negative once `to` has passed, and 0 when there is no `to`; 1500 ms gives 1.5.
double secondsBetween(const QDateTime& from, const std::optional<QDateTime>& to)
{
    return to ? double(from.msecsTo(*to)) / 1000.0 : 0.0;
}

QString clock(const std::optional<QDateTime>& at)
{
    return at ? NVFormat::hhmm(*at) : QString();
}

} // namespace

// One counting sector is enough to speed up the tick for the whole list; an empty list gives 15.
int tickSeconds(const QList<NVSector>& sectors)
{
    const bool countdown = std::any_of(sectors.begin(), sectors.end(), [](const NVSector& s) {
        return s.state.kind == SK::paid || s.state.kind == SK::door || s.state.kind == SK::pending;
    });
    return countdown ? 1 : 15;
}

double scrollHeight(std::optional<double> visibleScreenHeight, double measured)
{
    // A visible height of 900 gives a room of 860, while 300 gives 260, which is raised to 400.
    return scrollHeightWithin(visibleScreenHeight ? std::max(*visibleScreenHeight - 40, 400.0) : 860.0, measured);
}

double scrollHeightWithin(double room, double measured)
{
    const double content = measured > 1 ? measured : 560.0;
    // Both sides are raised to 240 before the smaller is taken, so the result never falls below
    // it: a room of 200 with content of 600 gives 240.
    return std::min(std::max(room, 240.0), std::max(content, 240.0));
}

bool takesMeasure(double kept, double reported)
{
    // The tolerance ignores tiny layout differences: with 300 kept, 300.5 is refused and 301 is
    // taken.
    return reported > 1 && std::abs(reported - kept) > 0.5;
}

RowValue rowValue(const NVSector& s, const QDateTime& now)
{
    const QString left = NVFormat::msShort(s.secondsLeft(now));
    switch (s.state.kind) {
    case SK::open: return {RowValue::Kind::figure, tr(QStringLiteral("today.vertLeft"), left), false, {}};
    case SK::paid: return {RowValue::Kind::figure, tr(QStringLiteral("mac.panel.paidShort"), left), true, {}};
    case SK::door: return {RowValue::Kind::figure, tr(QStringLiteral("mac.door.openLeft"), left), false, {}};
    case SK::pending: {
        // Without a stored time the door counts as opening now, so the text and the tag share one
        // moment and the countdown starts from zero.
        const QDateTime opensAt = s.state.at.value_or(now);
        return {RowValue::Kind::tag,
                tr(QStringLiteral("mac.sector.opensIn"), NVFormat::msShort(secondsBetween(now, opensAt))), false,
                NVTagState::pending(opensAt)};
    }
    case SK::focusLock: return {RowValue::Kind::tag, {}, false, NVTagState::of(NVTagState::Kind::focusLock)};
    case SK::closed: {
        const QString text = s.dayEndsAt ? tr(QStringLiteral("mac.panel.closedBack"), clock(s.dayEndsAt))
                                         : tr(QStringLiteral("wallet.closed"));
        return {RowValue::Kind::tag, text, false, NVTagState::of(NVTagState::Kind::closed)};
    }
    }
    return {};
}

// These two kinds give a tag in rowValue() that is a plain status; pending also gives a tag, but
// it carries a countdown and is shown.
bool headShowsValue(NVSector::State::Kind kind)
{
    return kind != SK::focusLock && kind != SK::closed;
}

// Paid names the clock time at which it ends, while door and pending count down in minutes and
// seconds to state.at. A missing time gives an empty clock text or a zero countdown.
std::optional<QString> line(const NVSector& s, const QDateTime& now)
{
    switch (s.state.kind) {
    case SK::open: return std::nullopt;
    case SK::paid: return tr(QStringLiteral("mac.sector.paidEnds"), clock(s.state.at));
    case SK::door: {
        const FreeWords::MinSec t = FreeWords::mmss(secondsBetween(now, s.state.at));
        return tr(QStringLiteral("free.open"), s.name(), t.minutes, t.seconds);
    }
    case SK::pending: {
        const FreeWords::MinSec t = FreeWords::mmss(secondsBetween(now, s.state.at));
        return tr(QStringLiteral("free.waiting"), s.name(), t.minutes, t.seconds);
    }
    case SK::focusLock:
        return s.deepFocus ? tr(QStringLiteral("deep.activeTitle"), clock(s.state.at))
                           : tr(QStringLiteral("mac.panel.focusUntil"), clock(s.state.at));
    case SK::closed:
        // Without a known end of day no clock time can be named, so the sector's name is joined to
        // a general text instead.
        if (!s.dayEndsAt)
            return s.name() + QStringLiteral(" · ") + tr(QStringLiteral("mac.panel.back24"));
        return tr(QStringLiteral("today2.restingNow"), s.name(), clock(s.dayEndsAt));
    }
    return std::nullopt;
}

Rule rule(const NVSector& s, double left)
{
    const bool timed = s.state.kind == SK::paid || s.state.kind == SK::door;
    // Paid and door time is measured against its own total, open time against the allowance. The
    // floor of 1 prevents a division by zero. With 900 left of 3600 the fraction is 0.25; it is
    // not clamped, so `left` must use the same unit and lie within the total.
    const double total = std::max(timed ? s.state.totalSeconds : s.allowanceSeconds, 1.0);
    switch (s.state.kind) {
    case SK::open: return {left / total, Rule::Tone::accent};
    case SK::paid:
    case SK::door: return {left / total, Rule::Tone::gold};
    default: return {0, Rule::Tone::quiet};
    }
}

// Must list the same kinds that rule() gives a tone other than quiet.
bool showsRule(NVSector::State::Kind kind)
{
    return kind == SK::open || kind == SK::paid || kind == SK::door;
}

bool showsDoors(NVSector::State::Kind kind)
{
    return kind == SK::pending || kind == SK::closed;
}

// `statuses` is a copy, so the caller's pair stays as it was. Only the door kind being worked on
// for this target changes; the other keeps its status.
NVDoorPairStatus doors(NVDoorPairStatus statuses, const QMap<QString, NVDoorKind>& working, const QString& target)
{
    const auto it = working.constFind(target);
    if (it == working.constEnd())
        return statuses;
    (*it == NVDoorKind::now ? statuses.now : statuses.later) = NVDoorStatus::working();
    return statuses;
}

std::optional<QDateTime> lockEnd(const std::optional<QDateTime>& until, const QDateTime& now)
{
    // An end equal to `now` already counts as over.
    if (until && *until > now)
        return until;
    return std::nullopt;
}

// Any end given here reads as a running lock, even a past one, so pass the result of lockEnd().
FocusRow focusRow(const std::optional<QDateTime>& end)
{
    if (end)
        return {tr(QStringLiteral("focus.lockedUntil"), NVFormat::hhmm(*end)), tr(QStringLiteral("mac.panel.longer"))};
    return {tr(QStringLiteral("chip.focus")), tr(QStringLiteral("mac.panel.lockUntil"))};
}

// The order is fixed: engine, device, update. Only the update line is not a warning, and the list
// is empty when none applies.
QList<Alert> alerts(bool engineRunning, const QList<NVDevice>& devices, const std::optional<QString>& updateVersion,
                    const QDateTime& now)
{
    QList<Alert> out;
    if (!engineRunning)
        out.append({tr(QStringLiteral("mac.alert.engineLead")) + QLatin1Char(' ') + tr(QStringLiteral("mac.alert.engineText")),
                    true});
    if (const auto device = NVDevice::firstOffElsewhere(devices)) {
        out.append({device->offSince ? tr(QStringLiteral("mac.alert.deviceOffSince"), device->name,
                                          NVFormat::since(*device->offSince, now))
                                     : tr(QStringLiteral("mac.alert.deviceOff"), device->name),
                    true});
    }
    if (updateVersion)
        out.append({tr(QStringLiteral("mac.panel.updateReady"), DemoTestBuild::shownName(), *updateVersion), false});
    return out;
}

} // namespace nv::MenuBarPanelFacts
