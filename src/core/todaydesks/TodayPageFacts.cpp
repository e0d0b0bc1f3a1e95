#include "core/todaydesks/TodayPageFacts.h"

#include "core/engine/NVNamespace.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/InstallFlow.h"
#include "core/install/NVRemovalShield.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/protection/NVOffReason.h"
#include "core/widgets/NVDaysOnTrack.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

const QString nv::TodayPageFacts::kHiddenKey = QStringLiteral("nv.today.nowHidden");

namespace nv::TodayPageFacts {

namespace {

// Seconds after which a health report no longer counts as evidence: at 149 it still does, at 150
// it does not.
constexpr double kFreshReport = 150;

double ageOf(const Health& h, const QDateTime& now)
{
    return double(h.checked.msecsTo(now)) / 1000.0;
}

// 119 seconds give 1 minute; a value that is not finite gives 0, because casting it to an integer
// would be undefined.
qint64 minutesOf(double seconds)
{
    // Truncated toward zero; a week's seconds are far inside the range.
    return std::isfinite(seconds) ? qint64(std::clamp(seconds / 60.0, -1e15, 1e15)) : 0;
}

std::optional<QDate> parseKey(const QString& key)
{
    // The C locale keeps parsing independent of the person's language; text of another shape, or a
    // 30 February, ends as none.
    const QDate d = QLocale::c().toDate(key, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

} // namespace

Guard Guard::of(const GuardState& s, const QDateTime& now, const QList<NVSector>& sectors)
{
    // offDevice is not filled here, so the device-off item and its detail need it set on the
    // snapshot afterwards.
    Guard g;
    g.now = now;
    g.installed = s.installed();
    g.engineRunning = s.engineRunning();
    g.health = s.health();
    g.healthAlarm = s.healthAlarm();
    g.certTrustNeeded = s.certTrustNeeded();
    g.firstDay = s.firstDay();
    // The last entry of the stored week is taken as today; the key is computed from now only when
    // the week is empty, where last() would have nothing to return.
    g.dayKey = s.week().isEmpty() ? GuardState::dayKey(now) : s.week().last().id;
    g.linked = s.account().linked;
    g.deviceID = s.account().deviceID;
    g.wallet = s.walletAvailability().kind;
    g.removalShield = s.removalShield();
    g.uninstallNone = s.uninstall().kind == UninstallPhase::Kind::none;
    g.focusUntil = s.focusUntil();
    g.weekTotal = s.weekTotal();
    g.lastWeekEmpty = s.lastWeek().isEmpty();
    g.lastWeekTotal = s.lastWeekTotal();
    g.localDaysOnTrack = s.daysOnTrackAll();
    g.sectors = sectors;
    g.testBuild = DemoTestBuild::testEdition();
    return g;
}

// A missing or stale report proves nothing and gives false. The DNS result matters only with
// familyDNS on: with it off, a false dnsOK still leaves the certificate as the only fault.
bool certificateOnlyFault(const Guard& g)
{
    if (!g.health)
        return false;
    const Health& h = *g.health;
    return ageOf(h, g.now) < kFreshReport && !h.certTrusted && h.proxyUp && h.proxySettings && h.pfRules
           && (!h.familyDNS || h.dnsOK);
}

NVNowItem nowItem(const Guard& g, const Desks& d, Prefs& prefs)
{
    NVNowItem::Facts f;
    const bool certOnly = certificateOnlyFault(g);
    // An alarm that the certificate alone explains is discounted here and raised as
    // certificateMissing below. A stopped engine or a failed self-test counts whatever the
    // certificate's state.
    if (g.installed)
        f.protectionOff = !g.engineRunning || (g.healthAlarm && !certOnly) || d.selfTestFailed.has_value();
    if (g.installed && g.engineRunning) {
        // A fresh report that says the certificate is trusted answers the install's open question.
        const bool pending = prefs.boolValue(InstallFlow::kCertPendingKey).value_or(false);
        const bool reportSaysUntrusted =
            !g.health || ageOf(*g.health, g.now) >= kFreshReport || !g.health->certTrusted;
        f.certificateMissing = certOnly || g.certTrustNeeded || (pending && reportSaysUntrusted);
    }
    if (g.offDevice)
        f.offDevice = g.offDevice->name;
    if (g.installed)
        f.browserToReopen = d.browserToReopen;
    f.deepFocusRunning = d.deepRunning;
    for (const NVSector& s : g.sectors) {
        using SK = NVSector::State::Kind;
        // Of the areas that are closed or pending, the first in list order wins; vert is passed
        // over in every state.
        if (s.key == NVSector::Key::vert || (s.state.kind != SK::closed && s.state.kind != SK::pending))
            continue;
        f.resting = NVNowItem::Resting{s.key == NVSector::Key::yt ? QStringLiteral("YouTube") : QStringLiteral("Instagram"),
                                       s.dayEndsAt.value_or(g.now)};
        break;
    }
    // Keys of the form yyyy-MM-dd sort as text in date order, since the year comes first and the
    // parts are zero-padded, so no parsing is needed.
    f.dayTwoOrLater = g.firstDay && *g.firstDay < g.dayKey;
    f.notificationsOff = g.installed && (!d.permissionsAnswered || d.permissionsJustAnswered);
    f.signedOut = !g.linked && g.wallet != WalletAvailability::Kind::NotInBuild
                  && g.wallet != WalletAvailability::Kind::EngineOutdated;
    f.hidden = hidden(prefs);
    return NVNowItem::pick(f);
}

QList<NVTodoRow> todoRows(const NVNowItem& now, const Guard& g, const Desks& d)
{
    NVTodoRow::Facts f;
    f.now = now;
    f.goalsRunning = d.deepRunning && d.goals;
    const bool focusLock = g.focusUntil && *g.focusUntil > g.now;
    f.keepBanner = g.linked && d.keepBannerAsked && !d.deepRunning && !focusLock && d.walletCheckout;
    if (g.linked && !d.noticesForToday.isEmpty())
        f.noticeID = d.noticesForToday.first().id;
    // The removal-shield offer has its own card in the side column.
    f.shieldOffer = false;
    return NVTodoRow::rows(f);
}

// The summary's improvement figures win one by one, so a summary that carries just some of them
// still falls back to other sources for the rest.
NVHowDoing howDoing(const Guard& g, const Desks& d, Prefs& prefs)
{
    const std::optional<NVStatsSummary>& s = d.summary;
    const std::optional<NVImprovement> i = s ? s->improvement : std::nullopt;

    std::optional<qint64> wonBack;
    if (i && i->wonBackWeekSeconds)
        wonBack = *i->wonBackWeekSeconds / 60;
    else if (s && s->reclaimed)
        wonBack = s->reclaimed->reclaimedMinutes;

    const qint64 thisWeek = i && i->thisWeekSeconds ? *i->thisWeekSeconds / 60 : minutesOf(g.weekTotal);
    std::optional<qint64> lastWeek;
    if (i && i->lastWeekSeconds)
        lastWeek = *i->lastWeekSeconds / 60;
    else if (!g.lastWeekEmpty)
        lastWeek = minutesOf(g.lastWeekTotal);

    NVHowDoing how;
    how.days = NVDaysOnTrack::shown({i ? i->daysOnTrackTotal : std::nullopt, g.linked, g.deviceID, g.localDaysOnTrack},
                                    prefs);
    const std::optional<qint64> weekDay =
        i && i->firstWeekDay ? i->firstWeekDay : firstWeekDay(g.firstDay, g.dayKey);
    if (i && i->wonBackTodaySeconds && *i->wonBackTodaySeconds >= 60)
        how.todayMinutes = *i->wonBackTodaySeconds / 60;
    // One line at most, in order of preference. With 0 minutes won back, 240 this week and 300
    // last week, the comparison is shown. The 1 to 7 check is repeated because a day taken from
    // the summary has not passed through firstWeekDay.
    if (wonBack && *wonBack > 0)
        how.line = NVHowDoing::Line::wonBack(*wonBack);
    else if (lastWeek)
        how.line = NVHowDoing::Line::weekVs(thisWeek, *lastWeek);
    else if (weekDay && *weekDay >= 1 && *weekDay <= 7)
        how.line = NVHowDoing::Line::firstWeek(*weekDay);
    // An empty weekDay compares unequal to 1, so an unknown day is not taken for the first.
    how.firstDay = weekDay == 1;
    return how;
}

// Only deviceOff and protectionOff have a detail. For the latter the order of the checks ranks the
// causes: stopped engine, health alarm, failed self-test.
std::optional<QString> detail(const NVNowItem& now, const Guard& g, const Desks& d)
{
    if (now.kind == NVNowItem::Kind::deviceOff) {
        if (!g.offDevice)
            return std::nullopt;
        return tr(OffReason::key(OffReason::of(g.offDevice->reason))) + u' ' + tr(QStringLiteral("mac.alert.deviceText"));
    }
    if (now.kind != NVNowItem::Kind::protectionOff)
        return std::nullopt;
    if (!g.engineRunning)
        return tr(QStringLiteral("mac.alert.engineText"));
    if (g.healthAlarm && g.health) {
        const QStringList problems = g.health->problems();
        return (problems.isEmpty() ? tr(QStringLiteral("mac.alert.seeCheck")) : problems.first()) + u'.';
    }
    if (d.selfTestFailed) {
        QString fix;
        switch (*d.selfTestFailed) {
        case SelfTestCheck::blockPage: fix = tr(QStringLiteral("mac.selftest.fix.blockPage")); break;
        case SelfTestCheck::engine: fix = tr(QStringLiteral("mac.selftest.fix.engine")); break;
        case SelfTestCheck::certificate: fix = tr(QStringLiteral("mac.selftest.fix.certificate")); break;
        case SelfTestCheck::other: return std::nullopt;
        }
        // When it last ran, so a run again that finds the same shows that it ran.
        if (d.selfTestAt && d.selfTestAt->isValid())
            fix += u' ' + tr(QStringLiteral("mac.selftest.checkedAt"), NVFormat::hhmm(*d.selfTestAt));
        return fix;
    }
    return std::nullopt;
}

bool shieldOfferDue(const Guard& g, const Desks& d)
{
    if (!g.installed || g.testBuild || g.removalShield || !g.uninstallNone || d.shieldOfferHidden || !g.firstDay)
        return false;
    return NVRemovalShield::dayNumber(*g.firstDay, g.dayKey) >= 3;
}

QSet<QString> hidden(Prefs& prefs)
{
    QSet<QString> keys;
    // Without SkipEmptyParts, a missing or empty text would split into one empty key instead of
    // giving an empty set.
    for (const QString& piece : prefs.text(kHiddenKey).value_or(QString()).split(u',', Qt::SkipEmptyParts))
        keys.insert(piece);
    return keys;
}

// A key must not contain a comma, or it would be read back as two. An empty key adds nothing.
void hide(const QString& key, Prefs& prefs)
{
    QSet<QString> keys = hidden(prefs);
    if (!key.isEmpty())
        keys.insert(key);
    // A QSet has no stable order, so sorting makes the same set always store as the same text.
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    prefs.setText(kHiddenKey, sorted.join(u','));
}

std::optional<qint64> dayNumber(const std::optional<QString>& firstDay, const QString& today)
{
    if (!firstDay)
        return std::nullopt;
    const std::optional<QDate> from = parseKey(*firstDay);
    const std::optional<QDate> to = parseKey(today);
    if (!from || !to)
        return std::nullopt;
    // Two days after the first day, daysTo gives 2 and the result is 3. The day before the first
    // gives 0, which firstWeekDay filters out.
    return from->daysTo(*to) + 1;
}

std::optional<qint64> firstWeekDay(const std::optional<QString>& firstDay, const QString& today)
{
    const std::optional<qint64> n = dayNumber(firstDay, today);
    return n && *n >= 1 && *n <= 7 ? n : std::nullopt;
}

} // namespace nv::TodayPageFacts
