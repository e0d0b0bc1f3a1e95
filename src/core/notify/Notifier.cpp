/*
 * Watches successive protection states and posts a notice when something worth telling has
 * changed. observe() copies the state into Facts and hands it to one check per subject; most
 * checks boil their subject down to a word and let changed() compare it with the word stored from
 * the pass before. Paid end times and the wallet balance have memories of their own, since there
 * the size of a change matters. Until start() has run on an available notifier, observe() posts
 * nothing and remembers nothing.
 */
#include "core/notify/Notifier.h"

#include "core/base/Clock.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/money/TargetName.h"
#include "core/notify/QuobiNotifyPrefs.h"
#include "core/protection/GuardState.h"
#include "platform/NotificationCenter.h"

#include <QUuid>

#include <cmath>

const QString nv::Notifier::kStreakReminderId = QStringLiteral("nv.streak.reminder");

namespace nv {

namespace {

// At or below this many seconds left, a running site counts as nearly out.
constexpr double kWarnSeconds = 300;
// The smallest shift of a paid window's end, in seconds and in either direction, that earns a new
// notice.
constexpr qint64 kPaidMoveSeconds = 30;

// Whole units of a figure from outside; none when it is no real number.
std::optional<qint64> whole(double value, double per = 1)
{
    // The bound lies just under the largest qint64, about 9.22e18, because converting a double
    // outside the range is undefined. The fraction is cut off: 5400 per 60 gives 90, and 90 per 60
    // gives 1.
    const double v = value / per;
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18)
        return std::nullopt;
    return qint64(v);
}

// now + seconds, with a figure that is no real number counting as none.
QDateTime after(const QDateTime& now, double seconds)
{
    // Works in milliseconds so that fractions of a second survive: 1.5 becomes 1500.
    const auto ms = whole(seconds * 1000);
    return ms ? now.addMSecs(*ms) : now;
}

// Names the state for changed(). Running is split into two words so that crossing the warning mark
// counts as a change though the kind stays the same: 301 seconds give "start", 300 give "warn".
QString siteWord(const PlatformStatus& status)
{
    switch (status.kind) {
    case PlatformStatus::Kind::notStarted: return QStringLiteral("none");
    case PlatformStatus::Kind::running:
        // NaN compares false and so reads as "warn": a site with unknown time left is nearly out.
        return status.seconds > kWarnSeconds ? QStringLiteral("start") : QStringLiteral("warn");
    case PlatformStatus::Kind::emergency: return QStringLiteral("emergency");
    case PlatformStatus::Kind::pass: return QStringLiteral("pass");
    case PlatformStatus::Kind::paid: return QStringLiteral("paid");
    case PlatformStatus::Kind::extra: return QStringLiteral("extra");
    case PlatformStatus::Kind::blocked: return QStringLiteral("blocked");
    }
    return QStringLiteral("none");
}

} // namespace

Notifier& Notifier::shared()
{
    // Built once on first use. The lookup is replaced by a function that asks for the shared
    // centre on each call, so no pointer is stored here.
    static Notifier notifier = [] {
        Notifier n(nullptr);
        n.m_centre = [] { return &platform::NotificationCenter::shared(); };
        return n;
    }();
    return notifier;
}

// The centre passed in is not owned: the lambda captures the bare pointer, which must outlive the
// notifier's use of it.
Notifier::Notifier(platform::NotificationCenter* centre)
    : m_centre([centre] { return centre; })
{
}

platform::NotificationCenter* Notifier::centre() const
{
    return m_centre();
}

// Opens the gate that observe() and the posting calls check. A repeated call does nothing, while a
// call made when notices are unavailable leaves the gate shut, so a later one can still succeed.
void Notifier::start()
{
    if (!available() || m_ready)
        return;
    m_ready = true;
    scheduleStreakReminder();
}

void Notifier::requestPermission()
{
    if (available())
        centre()->requestPermission();
}

// Passes on the caller's own id, unlike post(), which makes a new one for each notice.
void Notifier::postNotice(const QString& id, const QString& title, const QString& body)
{
    if (available() && m_ready)
        centre()->show({id, title, body, true});
}

void Notifier::updateAvailable(const QString& version)
{
    if (!available() || !m_ready)
        return;
    const QString product = QStringLiteral("Norvale");
    post({tr(QStringLiteral("update.note.title"), product, version), tr(QStringLiteral("update.note.body"), product)});
}

void Notifier::scheduleStreakReminder()
{
    if (!available())
        return;
    // The old reminder goes before the preference is read. Calling this again after the preference
    // is switched off therefore removes it, and after a language change it is replaced with newly
    // translated text.
    centre()->removePending(kStreakReminderId);
    if (!QuobiNotifyPrefs::streakReminders())
        return;
    centre()->addDaily({kStreakReminderId, tr(QStringLiteral("mac.notif.streakTitle")),
                        tr(QStringLiteral("mac.notif.streakBody")), false},
                       20, 0);
}

Notice Notifier::balanceNotice(qint64 added, const WalletInfo& wallet, const QString& language)
{
    return ProtectionNotices::balanceAdded(added, wallet, language);
}

void Notifier::post(const Notice& notice)
{
    // A fresh identifier each time: repeated notices stack rather than replace.
    centre()->show({QUuid::createUuid().toString(QUuid::WithoutBraces), notice.title, notice.body, true});
}

// Reports whether the word differs from the one stored under the key, and stores it in either
// case. The first sight of a key returns false, so a state already present at startup sets the
// baseline without a notice: "start", "start", "warn" gives false, false, true. Call it once per
// key in a pass, since a second call would compare the word with itself.
bool Notifier::changed(const QString& key, const QString& word)
{
    const auto old = m_last.constFind(key);
    const bool differs = old != m_last.constEnd() && *old != word;
    m_last.insert(key, word);
    return differs;
}

// Gathers what the checks need into one value, with a single "now" for the whole pass, so the
// checks can run on facts that did not come from a GuardState.
Notifier::Facts Notifier::Facts::of(const GuardState& state, const QDateTime& now)
{
    Facts f;
    f.now = now;
    f.installed = state.installed();
    f.limits = state.limits();
    f.todayLimits = state.todayLimits();
    f.yt = state.yt();
    f.ig = state.ig();
    f.ytResetAt = state.ytResetAt();
    f.igResetAt = state.igResetAt();
    f.verticals = state.verticals();
    f.pass = state.pass();
    f.passesLeft = state.passesLeft();
    f.paid = state.paid();
    for (const Engine::CustomDomain& d : state.customDomains())
        f.customDomains << d.domain;
    f.linked = state.account().linked;
    f.wallet = state.wallet();
    f.accountUpdatedAt = state.account().updatedAt;
    f.scene = sceneInputs(state, now);
    f.uninstall = state.uninstall();
    return f;
}

void Notifier::observe(const GuardState& state)
{
    // Nothing is read while nothing could be posted.
    if (!available() || !m_ready || !state.installed())
        return;
    observe(Facts::of(state, Clock::now()));
}

// Repeats the gate because this overload can be called directly. Returning before the checks also
// leaves the remembered words untouched while protection is not installed.
void Notifier::observe(const Facts& f)
{
    if (!available() || !m_ready || !f.installed)
        return;
    site(f, QStringLiteral("yt"), QStringLiteral("YouTube"), f.yt, f.ytResetAt);
    site(f, QStringLiteral("ig"), QStringLiteral("Instagram"), f.ig, f.igResetAt);
    verticals(f);
    pass(f);
    paidTime(f);
    walletTopUp(f);
    owner(f);
    dailyLimit(f);
    uninstall(f);
}

void Notifier::site(const Facts& f, const QString& key, const QString& name, const PlatformStatus& status,
                    const std::optional<QDateTime>& reset)
{
    const QString word = siteWord(status);
    if (!changed(key, word))
        return;
    // The daily limit comes in seconds: 3600 gives 60 minutes. A figure that is no real number
    // gives 0.
    const qint64 minutes = whole(f.todayLimits.only(key).daily, 60).value_or(0);
    switch (status.kind) {
    case PlatformStatus::Kind::notStarted:
    case PlatformStatus::Kind::paid: // paid time has its own notice
        return;
    // The kind covers both words, so the word decides between the start notice and the warning.
    case PlatformStatus::Kind::running:
        post(word == u"start" ? ProtectionNotices::siteStarted(name, minutes, reset) : ProtectionNotices::siteWarn(name));
        return;
    case PlatformStatus::Kind::emergency:
        post(ProtectionNotices::siteEmergency(name, after(f.now, status.seconds), reset));
        return;
    case PlatformStatus::Kind::pass:
        post(ProtectionNotices::sitePass(name, after(f.now, status.seconds), reset));
        return;
    case PlatformStatus::Kind::extra:
        post(ProtectionNotices::siteExtra(name, after(f.now, status.seconds), reset));
        return;
    case PlatformStatus::Kind::blocked:
        if (status.resetAt.isValid())
            post(ProtectionNotices::siteBlocked(name, minutes, status.resetAt, f.now));
        return;
    }
}

// Folds the kinds into three words. A return to "ok" posts nothing but is stored, so running out
// again later counts as a change.
void Notifier::verticals(const Facts& f)
{
    const VerticalsStatus& v = f.verticals;
    const QString word = v.kind == VerticalsStatus::Kind::exhausted ? QStringLiteral("exhausted")
        : v.kind == VerticalsStatus::Kind::extra                  ? QStringLiteral("extra")
                                                                  : QStringLiteral("ok");
    if (!changed(QStringLiteral("vert"), word) || !v.resetAt.isValid())
        return;
    if (word == u"exhausted")
        post(ProtectionNotices::verticalsExhausted(whole(f.limits.verticals, 60).value_or(0), v.resetAt, f.now));
    else if (word == u"extra")
        post(ProtectionNotices::verticalsExtra(after(f.now, v.remaining), v.resetAt));
}

void Notifier::pass(const Facts& f)
{
    const QString key = QStringLiteral("pass");
    if (!f.pass) {
        // Stored directly, as the end of a pass has no notice. The stored word lets the next pass,
        // even for the same target, count as new.
        m_last.insert(key, QStringLiteral("none"));
        return;
    }
    const PassInfo& p = *f.pass;
    const bool open = f.now >= p.opensAt;
    // The word joins phase and target, so a notice follows both when a waiting pass opens and when
    // a pass for another target takes its place. The opening moment itself already counts as open.
    if (!changed(key, (open ? QStringLiteral("open-") : QStringLiteral("wait-")) + p.target))
        return;
    post(open ? ProtectionNotices::passOpen(p.targetName(), p.until, f.passesLeft)
              : ProtectionNotices::passWaiting(p.targetName(), p.opensAt, f.passesLeft));
}

// Goes through the fixed targets, the custom domains and then whatever else has paid time. Targets
// without paid time are visited too, so that "none" is on record and a window opening later counts
// as a change.
void Notifier::paidTime(const Facts& f)
{
    QStringList targets{QStringLiteral("yt"), QStringLiteral("ig"), QStringLiteral("vert")};
    for (const QString& domain : f.customDomains) {
        const QString t = QStringLiteral("site:") + domain;
        if (!targets.contains(t))
            targets << t;
    }
    for (const QString& t : f.paid.keys()) // QMap keys come sorted
        if (!targets.contains(t))
            targets << t;

    for (const QString& t : targets) {
        const QString key = QStringLiteral("paid:") + t;
        const auto end = f.paid.constFind(t);
        // An end equal to now counts as over. Dropping the stored end keeps the next window from
        // being compared with this one.
        if (end == f.paid.constEnd() || !(*end > f.now)) {
            m_last.insert(key, QStringLiteral("none"));
            m_paidEnds.remove(t);
            continue;
        }
        const QDateTime until = *end;
        bool posted = false;
        // A window already open at the first sight of its target posts nothing here; its end is
        // stored below as the baseline.
        if (changed(key, QStringLiteral("open"))) {
            post(ProtectionNotices::paidTime(TargetName::of(t), until));
            posted = true;
        }
        const auto known = m_paidEnds.constFind(t);
        // Against a stored end of 12:00:00, a new end of 12:00:29 stays quiet and 12:00:30 posts.
        // The test for posted keeps a newly opened window from being announced twice.
        if (!posted && known != m_paidEnds.constEnd() && std::llabs(known->secsTo(until)) >= kPaidMoveSeconds) {
            // The end moved, for instance because more time was bought.
            post(ProtectionNotices::paidTime(TargetName::of(t), until));
            posted = true;
        }
        // Small drifts never add up to a notice: the first end stays until one is posted.
        if (posted || known == m_paidEnds.constEnd())
            m_paidEnds.insert(t, until);
    }
}

void Notifier::walletTopUp(const Facts& f)
{
    if (!f.linked || !f.wallet || !f.wallet->walletActive) {
        // Forgets the balance when the account is unlinked or the wallet is missing or inactive,
        // so the next wallet seen starts a new baseline instead of looking like a top-up.
        m_lastBalance.reset();
        return;
    }
    const qint64 balance = f.wallet->balanceMinor;
    const std::optional<QDateTime> fileTime = f.accountUpdatedAt;
    // A rise counts only if the account record is also newer than the one remembered. Going from
    // 500 to 800 with a later time announces 300; the same rise under an unchanged time announces
    // nothing.
    if (m_lastBalance && m_lastBalance->minor < balance && fileTime
        && (!m_lastBalance->fileTime || *fileTime > *m_lastBalance->fileTime))
        post(balanceNotice(balance - m_lastBalance->minor, *f.wallet, NVLanguage::current()));
    // Stored after falls too, so a rise is measured from the latest balance: 1000, 700, 900
    // announces 200.
    m_lastBalance = Balance{balance, fileTime};
}

// With the preference off the word is "off", which is stored like the others. Switching it on
// during a chase is therefore a change from "off" to "chase" and posts at once.
void Notifier::owner(const Facts& f)
{
    QString word = QStringLiteral("off");
    if (QuobiNotifyPrefs::ownerWarn()) {
        const SceneMood mood = f.scene.mood();
        word = mood == SceneMood::creeping ? QStringLiteral("creeping")
            : mood == SceneMood::chase     ? QStringLiteral("chase")
                                           : QStringLiteral("calm");
    }
    if (changed(QStringLiteral("owner"), word) && (word == u"creeping" || word == u"chase"))
        post(ProtectionNotices::ownerWarning(word, f.scene.minutesLeft));
}

void Notifier::dailyLimit(const Facts& f)
{
    // Each site's own limit: a change of one never speaks for the other.
    QMap<qint64, QStringList> changedTo;
    const QStringList names{QStringLiteral("YouTube"), QStringLiteral("Instagram")};
    // The index ties the two lists together: names must follow the order of LimitSet::apps and be
    // at least as long.
    for (int i = 0; i < LimitSet::apps.size(); ++i) {
        const QString app = LimitSet::apps[i];
        const auto seconds = whole(f.limits.only(app).daily);
        const QString word = seconds ? QString::number(*seconds) : QStringLiteral("none");
        // changed() comes first so that a removed limit is stored as "none" even though it posts
        // nothing. Sites whose limits change to the same number of minutes in one pass share a
        // notice: both going to 3600 seconds gives one entry, 60, with both names.
        if (changed(QStringLiteral("limit:") + app, word) && seconds)
            changedTo[*seconds / 60] << names[i];
    }
    for (auto it = changedTo.cbegin(); it != changedTo.cend(); ++it)
        post(ProtectionNotices::dailyLimit(it.key(), it.value()));
}

// Posts on the step into the open phase. The other phases share the word "none", so moves between
// them stay silent.
void Notifier::uninstall(const Facts& f)
{
    const bool open = f.uninstall.kind == UninstallPhase::Kind::open;
    if (changed(QStringLiteral("uninstall"), open ? QStringLiteral("open") : QStringLiteral("none")) && open)
        post(ProtectionNotices::uninstallOpen(f.uninstall.at));
}

} // namespace nv
