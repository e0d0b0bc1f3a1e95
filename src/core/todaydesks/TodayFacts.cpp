/*
 * Works out the Today page's figures from the protection state, a given moment and an optional
 * engine summary that is taken once, at construction. Where the summary lacks a streak or a
 * reclaimed time, the local day records supply the figure instead. The KPI builders turn these
 * figures into tiles with a shown and a spoken form, and kpis() puts four of them in order, the
 * last being the wallet or, without one, the door 2 passes.
 */
#include "core/todaydesks/TodayFacts.h"

#include "core/display/NVGuardAdapters.h"
#include "core/display/NVGuardValues.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/money/MoneyFormat.h"
#include "core/protection/GuardState.h"
#include "core/protection/UsageHistory.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/widgets/NVDaysOnTrack.h"

#include <cmath>

namespace nv {

namespace {
double notBelowZero(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

// Whole minutes, halves away from zero; never below zero.
qint64 wholeMinutes(double seconds)
{
    // 89 seconds give 1 minute and 90 give 2. The cap at 1e15 keeps the cast within the range of
    // qint64, as converting a larger double would be undefined.
    const double rounded = std::isfinite(seconds) ? std::round(seconds / 60.0) : 0;
    return rounded > 0 ? qint64(std::min(rounded, 1e15)) : 0;
}

QString key(const char* k)
{
    return QString::fromLatin1(k);
}
} // namespace

TodayFacts::TodayFacts(const GuardState& state, QDateTime now)
    : TodayFacts(state, std::move(now), StatsDesk::shared().summary())
{
}

TodayFacts::TodayFacts(const GuardState& state, QDateTime now, std::optional<NVStatsSummary> summary)
    : m_state(state), m_now(std::move(now)), m_summary(std::move(summary))
{
}

TodayFacts::Streak TodayFacts::raised(Streak local, std::optional<qint64> server)
{
    // The engine's count matters only while the local run is open-ended; a run with a known end
    // stands even against a higher count. From a local 14 with more set, an engine count of 20
    // gives 20 without the plus, and 9 gives 14 with it.
    if (!server || !local.more)
        return local;
    return {std::max(local.days, *server), *server < local.days};
}

TodayFacts::Streak TodayFacts::streak() const
{
    const LimitSet& limits = m_state.limits();
    const UsageHistory::Streak local = UsageHistory::streak(m_state.week(), m_state.lastWeek(), m_state.firstDay(),
                                                            limits.yt.daily, limits.ig.daily);
    return raised({local.days, local.more}, m_summary ? m_summary->streak : std::nullopt);
}

qint64 TodayFacts::daysOnTrack() const
{
    const std::optional<NVImprovement> improvement = m_summary ? m_summary->improvement : std::nullopt;
    const AccountInfo& account = m_state.account();
    return NVDaysOnTrack::shown({improvement ? improvement->daysOnTrackTotal : std::nullopt, account.linked,
                                 account.deviceID, m_state.daysOnTrackAll()});
}

qint64 TodayFacts::daysOnTrack(const GuardState& state, const StatsDesk& stats)
{
    // The empty date is enough because daysOnTrack() never reads m_now.
    return TodayFacts(state, QDateTime(), stats.summary()).daysOnTrack();
}

QString TodayFacts::dayKey() const
{
    // The last day record names the day, so the key agrees with the records shown even when m_now
    // is already past midnight. The clock decides only when there are no records.
    if (!m_state.week().isEmpty())
        return m_state.week().last().id;
    return GuardState::dayKey(m_now);
}

std::optional<NVDevice> TodayFacts::offDevice() const
{
    return NVDevice::firstOffElsewhere(NVGuardAdapters::nvDevices(NVGuardValues::of(m_state)));
}

double TodayFacts::allowance(NVSector::Key key) const
{
    // Read from todayLimits(), while streak() and yesterday() judge by limits(); the two calls are
    // not interchangeable here.
    const LimitSet today = m_state.todayLimits();
    switch (key) {
    case NVSector::Key::yt: return today.yt.daily;
    case NVSector::Key::ig: return today.ig.daily;
    case NVSector::Key::vert: return today.verticals;
    }
    return 0;
}

double TodayFacts::allowanceLeft(NVSector::Key key) const
{
    if (key == NVSector::Key::vert) {
        const VerticalsStatus& v = m_state.verticals();
        using VK = VerticalsStatus::Kind;
        return v.kind == VK::available || v.kind == VK::active ? notBelowZero(v.remaining) : 0;
    }
    // The vert key has returned above, so whatever is not yt here is ig. A platform not yet
    // started has its whole daily allowance left, and a running one has the seconds its status
    // carries.
    const PlatformStatus& p = key == NVSector::Key::yt ? m_state.yt() : m_state.ig();
    switch (p.kind) {
    case PlatformStatus::Kind::notStarted: return allowance(key);
    case PlatformStatus::Kind::running: return notBelowZero(p.seconds);
    default: return 0; // time granted or bought on top is not allowance
    }
}

TodayFacts::Yesterday TodayFacts::yesterday() const
{
    // Older week first, so the second to last record is yesterday even when the current week holds
    // only today: seven records plus one make eight, and index 6 is the last of the older week.
    const QList<DayUsage> days = m_state.lastWeek() + m_state.week();
    const std::optional<QString>& first = m_state.firstDay();
    if (days.size() < 2 || !first)
        return {};
    const DayUsage& y = days.at(days.size() - 2);
    // A day before the first counted one gets no verdict. The comparison relies on day keys
    // sorting in date order.
    if (y.id < *first)
        return {};
    const LimitSet& limits = m_state.limits();
    // Over at its limit exactly, though the streak's minute of grace may keep the run.
    const bool over = !y.within(limits.yt.daily, limits.ig.daily);
    const DayVerdict verdict = !over ? DayVerdict::within : y.paid ? DayVerdict::overPaid : DayVerdict::over;
    // Leaves out yesterday and today, so the run is the one that stood before yesterday, whatever
    // yesterday's verdict. Past days are measured against the limits in force now.
    const QList<DayUsage> before = days.mid(0, days.size() - 2);
    const UsageHistory::Streak run = UsageHistory::streak(before, {}, first, limits.yt.daily, limits.ig.daily);
    return {verdict, run.days};
}

QList<NVKPI::Part> TodayFacts::durationParts(double seconds)
{
    // Rounded before the split into hours and minutes, so the minutes part never shows 60: 3,570
    // seconds round to 60 minutes and read 1 h 0 min. The flag in each part is true for a unit and
    // false for a figure.
    const qint64 m = wholeMinutes(seconds);
    if (m > 59)
        return {{QString::number(m / 60), false}, {tr(QStringLiteral("mac.kpi.h")), true},
                {QString::number(m % 60), false}, {tr(QStringLiteral("mac.kpi.min")), true}};
    return {{QString::number(m), false}, {tr(QStringLiteral("mac.kpi.min")), true}};
}

QString TodayFacts::durationSpoken(double seconds)
{
    // English words are made from the seconds themselves; other languages fill a template with the
    // same whole minutes the tile shows.
    if (NVLanguage::current() == u"en")
        return NVFormat::durationWords(std::isfinite(seconds) ? seconds : 0);
    const qint64 m = wholeMinutes(seconds);
    if (m > 59)
        return tr(key("time.hm"), QString::number(m / 60), QString::number(m % 60));
    return tr(key("time.m"), QString::number(m));
}

NVKPI TodayFacts::focusKPI() const
{
    const QString score = QString::number(m_state.focusScore());
    return {tr(key("kpi.focus")), {{score, false}, {QStringLiteral("/ 100"), true}}, tr(key("mac.kpi.focusDetail")), false,
            tr(key("mac.kpi.focusSpoken"), score)};
}

NVKPI TodayFacts::streakKPI() const
{
    const Streak s = streak();
    const QString number = QString::number(s.days) + (s.more ? QStringLiteral("+") : QString());
    // Chosen by the count alone, so an open-ended run of 1+ takes the singular texts too.
    const bool one = s.days == 1;
    return {tr(key("kpi.streak")), {{number, false}, {tr(key(one ? "mac.kpi.day1" : "mac.kpi.dayN")), true}},
            tr(key("mac.kpi.streakDetail")), false, tr(key(one ? "mac.kpi.streakSpoken1" : "mac.kpi.streakSpokenN"), number)};
}

NVKPI TodayFacts::weekKPI() const
{
    if (m_summary && m_summary->reclaimed) {
        const NVReclaimed& r = *m_summary->reclaimed;
        // A negative figure shows as zero. Minutes become seconds because both duration helpers
        // take seconds.
        const double seconds = double(std::max<qint64>(0, r.reclaimedMinutes)) * 60;
        // Outside English, the detail names the period only when the expected minutes reach the
        // baseline: 420 against 300 does, while 300 against 420 gets the fixed week text.
        const QString detail = NVLanguage::current() == u"en" || r.expectedMinutes >= r.baselineMinutes
            ? tr(key("mac.kpi.reclaimedDetail"), r.period(m_now, NVStatsSummary::zoneOf(m_summary)))
            : tr(key("mac.kpi.reclaimedWeek"));
        return {tr(key("kpi.reclaimed")), durationParts(seconds), detail, false, durationSpoken(seconds)};
    }
    // Without a reclaimed figure the tile changes its meaning to time used this week, so title and
    // detail change along with the number.
    const double total = m_state.weekTotal();
    return {tr(key("streak.thisWeek")), durationParts(total), tr(key("mac.kpi.usedDetail")), false, durationSpoken(total)};
}

NVKPI TodayFacts::door2KPI() const
{
    const QString n = QString::number(std::max(0, m_state.passesLeft()));
    const QString tag = tr(key("door.2.tag"), n);
    return {tr(key("kpi.door2Left")), {{n, false}, {QStringLiteral("/ 3"), true}}, tag, false, tag};
}

std::optional<NVKPI> TodayFacts::walletKPI() const
{
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    // An inactive wallet or an unlinked account counts as no wallet, which makes kpis() fall back
    // to the door 2 tile.
    if (!m_state.walletRuns() || !wallet || !wallet->walletActive || !m_state.account().linked)
        return std::nullopt;
    const MoneyCurrency& c = wallet->currency;
    const QString balance = MoneyFormat::text(wallet->balanceMinor, c.code, c.decimals, c.symbol)
                                .value_or(c.symbol + QString::number(wallet->balanceMinor));
    return NVKPI{tr(key("kpi.walletMoney")), {{balance, false}}, tr(key("mac.kpi.neverExpires")), true, balance};
}

QList<NVKPI> TodayFacts::kpis() const
{
    // value_or() takes a finished value, so door2KPI() runs even when the wallet tile is shown and
    // must stay free of side effects.
    return {focusKPI(), streakKPI(), weekKPI(), walletKPI().value_or(door2KPI())};
}

} // namespace nv
