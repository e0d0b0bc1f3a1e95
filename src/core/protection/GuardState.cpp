#include "core/protection/GuardState.h"

#include "core/account/EngineAccount.h"
#include "core/account/AccountStore.h"
#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/FileCache.h"
#include "core/base/JSONRead.h"
#include "core/engine/Engine.h"
#include "core/engine/EngineCustomList.h"
#include "core/engine/NVNamespace.h"
#include "core/engine/RunningEngine.h"
#include "core/install/BuildConfig.h"
#include "core/install/EngineInstall.h"
#include "core/install/RemovalClock.h"
#include "core/money/PaidGrants.h"
#include "core/protection/DayKey.h"
#include "core/protection/DiskFull.h"
#include "core/protection/EngineFile.h"
#include "core/protection/EngineTime.h"
#include "core/protection/NVRelockClock.h"
#include "core/protection/RemovalShield.h"
#include "core/protection/SiteStatus.h"
#include "core/protection/StateFile.h"
#include "core/protection/UsageHistory.h"
#include "core/wallet/LiveMoneyBackend.h"
#include "core/wallet/MoneyStore.h"
#include "core/widgets/NVDaysOnTrack.h"
#include "core/widgets/NVOnTrack.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

Q_LOGGING_CATEGORY(lcGuard, "nv.guard", QtInfoMsg)

constexpr int kPingTimeout = 8;
// A note from an engine answer outlives the engine's files for this long.
constexpr qint64 kNoteFreshMs = 20000;

QPointer<GuardState>& appStore()
{
    static QPointer<GuardState> store;
    return store;
}

} // namespace

GuardState::Backend GuardState::Backend::live()
{
    Backend b;
    b.ping = [] { return Engine::control(QStringLiteral("ping"), {}, QStringLiteral("yt"), kPingTimeout); };
    b.fetchCustomDomains = [] { return Engine::fetchCustomDomains(); };
    b.accountStatus = [] { return Engine::accountStatus(); };
    b.wallet = []() -> std::optional<WalletInfo> {
        const auto r = LiveMoneyBackend().wallet();
        return r.ok() ? std::optional<WalletInfo>(r.value()) : std::nullopt;
    };
    b.pricing = []() -> std::optional<PricingInfo> {
        const auto r = LiveMoneyBackend().pricing();
        return r.ok() ? std::optional<PricingInfo>(r.value()) : std::nullopt;
    };
    b.liveSkew = [](double now) { return RemovalClock::liveSkew(now); };
    return b;
}

GuardState::Neighbours GuardState::Neighbours::live()
{
    Neighbours n;
    n.clearAccountStore = [] { AccountStore::shared().clear(); };
    n.loadDevicesForOffSince = [](const QStringList& ids) { AccountStore::shared().loadDevicesForOffSince(ids); };
    n.followKept = [](const std::optional<WalletInfo>& kept) { MoneyStore::shared().followKept(kept); };
    return n;
}

GuardState::GuardState(QObject* parent)
    : GuardState(Backend::live(), Neighbours::live(), Options{}, parent)
{
    if (!appStore())
        appStore() = this;
}

GuardState::GuardState(Backend backend, Neighbours neighbours, Options options, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_neighbours(std::move(neighbours))
    , m_options(std::move(options))
{
    m_builtInKeys =
        m_options.builtInKeyCount.value_or(BuildConfig::publicKeyCount(BuildConfig::serverKeysJWKS()));
    m_limits = LimitSet::load();
    m_lastRefresh = Clock::now();
    // Screens show the money store's wallet and prices once it has them, so
    // the sidebar, the door sheets and the panel follow each of its changes at once.
    connect(&MoneyStore::shared(), &MoneyStore::changed, this, &GuardState::followMoneyStore);
    refresh();
    if (m_options.intervalMs > 0) {
        m_timer = new QTimer(this);
        m_timer->setInterval(m_options.intervalMs);
        connect(m_timer, &QTimer::timeout, this, &GuardState::refresh);
        m_timer->start();
    }
}

GuardState::~GuardState() = default;

GuardState* GuardState::app()
{
    return appStore().data();
}

void GuardState::refreshAfterCommand()
{
    onMain([] {
        if (GuardState* store = app())
            store->refresh();
    });
}

void GuardState::publish()
{
    // Notes and answers may run a pass inside themselves; one signal at the end.
    if (m_depth > 0 || !m_dirty)
        return;
    m_dirty = false;
    qCDebug(lcGuard).nospace() << "installed " << m_installed << ", engine " << m_engineVersion
                               << (m_engineRunning ? " running" : " not running") << ", YouTube "
                               << int(m_yt.kind) << '/' << m_yt.seconds << " s, Instagram " << int(m_ig.kind) << '/'
                               << m_ig.seconds << " s, linked " << m_account.linked << ", wallet "
                               << walletAvailability().message() << ", health alarm " << healthAlarm();
    Q_EMIT changed();
}

QString GuardState::dayKey(const QDateTime& moment)
{
    return DayKey::of(moment);
}

void GuardState::refresh()
{
    ++m_depth;
    runPass();
    --m_depth;
    publish();
}

void GuardState::runPass()
{
    // Every file is looked at once in a pass, and read again only when it changed.
    const FileCache::Pass pass;
    const EnginePaths paths = EnginePaths::current();

    set(m_installed, FileCache::stamp(paths.file(QStringLiteral("norvale_filter.py"))).exists);
    set(m_engineVersion, Engine::installedEngineVersion());

    const QDateTime nowDate = Clock::now();
    const double now = EngineTime::seconds(nowDate);
    const double skew = m_backend.liveSkew ? m_backend.liveSkew(now) : 0.0;
    set(m_uninstall, UninstallPhase::read(now, skew, paths));
    const auto request = UninstallPhase::requestText(paths);
    set(m_uninstallEarly, request ? UninstallPhase::early(*request, now, skew) : false);

    RemovalShield::Input shieldInput;
    shieldInput.installed = m_installed;
    shieldInput.engineVersion = m_engineVersion;
    shieldInput.now = now;
    shieldInput.skew = skew;
    const RemovalShield shield = RemovalShield::read(shieldInput, paths);
    set(m_removalShield, shield.on);
    set(m_removalShieldOffAt, shield.offAt);

    // Limits behind a data folder that cannot be reached keep their last
    // reading, as the state file beside them does; never the defaults.
    const std::optional<LimitSet> limitsRead = LimitSet::read();
    LimitSet limits = limitsRead.value_or(m_limits);
    m_limitsEverRead = m_limitsEverRead || limitsRead.has_value();

    // A state file that is there but does not read (caught halfway through
    // a write, cut short, replaced by something that is no file, or a link
    // that cannot be followed) never reads as a day with nothing used: the
    // last good reading stands in, and after a pass that may only have caught
    // a write, the store says since when.
    const QString statePath = StateFile::path();
    std::optional<QJsonObject> root = StateFile::read(statePath);
    // One that parses but whose sites do not decode reads no better: it is no unused day.
    if (root && !StateFile::sitesFit(*root)) {
        if (!m_stateUnreadableLastPass)
            qCWarning(lcGuard) << "The engine's state file holds a site entry that does not decode;"
                               << "the day is not read from it";
        root.reset();
    }
    const bool stateFresh = root.has_value();
    std::optional<UnreadDay> unread;
    if (!root) {
        // Something in the data folder's place counts too: the path falls back
        // to the old place when the new one holds no plain file.
        const QString dataPath = paths.dataFile(QStringLiteral("state.json"));
        const QString there = FileCache::occupied(statePath) ? statePath
            : FileCache::occupied(dataPath)                  ? dataPath
                                                             : QString();
        const bool present = !there.isEmpty();
        // No write leaves a link behind that leads nowhere, nor a folder that
        // cannot be reached: that is said at once.
        const bool deadLink = present && !FileCache::stamp(there).exists;
        if (present && m_lastState)
            root = m_lastState;
        if (present && (m_stateUnreadableLastPass || !m_lastState || deadLink))
            unread = UnreadDay{m_lastState ? m_lastStateAt : m_unreadDay ? m_unreadDay->since : nowDate,
                               m_lastState.has_value(), !m_limitsEverRead};
        if (unread && !m_unreadDay)
            qCWarning(lcGuard).noquote() << "The engine's state file" << there << "cannot be read ("
                                         + StateFile::whyUnread(there) + ");"
                                         << (unread->kept ? "the day shown is its last reading"
                                                          : "the times shown are only the limits")
                                         << (limitsRead        ? ""
                                             : m_limitsEverRead ? "; the limits and the Focus Lock are their last reading too"
                                                                : "; the limits were never read, so those shown are not the person's");
        m_stateUnreadableLastPass = present;
    } else {
        m_stateUnreadableLastPass = false;
        m_lastState = root;
        m_lastStateAt = nowDate;
    }
    if (!root)
        m_lastState.reset();
    set(m_unreadDay, unread);

    limits.verticals = Limits::vertFreeSeconds(root ? root->value(QStringLiteral("rules")) : QJsonValue());
    set(m_limits, limits);

    if (m_installed && !m_pinging) {
        m_pinging = true;
        startPing();
    }

    refreshAccount(nowDate);
    updateDayAdjust();

    const LimitSet today = todayLimits();
    publishDay(root, now, today);
    if (root) {
        // Moves on every pass that read the state, so it alone never counts
        // as a change: the store would otherwise publish every 5 seconds.
        if (stateFresh)
            m_lastRefresh = Clock::now();
        Q_EMIT refreshed();
    }
    armRelock(nowDate);
}

void GuardState::publishDay(const std::optional<QJsonObject>& root, double now, const LimitSet& today)
{
    const QDateTime nowDate = EngineTime::date(now).value_or(Clock::now());

    if (!root) {
        const SiteStatus::Sites sites = SiteStatus::Sites::empty(today);
        set(m_yt, sites.yt);
        set(m_ig, sites.ig);
        set(m_ytResetAt, sites.ytResetAt);
        set(m_igResetAt, sites.igResetAt);
        set(m_verticals, sites.verticals);
        set(m_paid, {});
        set(m_paidStart, {});
        set(m_focusUntil, currentFocus(now));
        const UsageHistory::Figures& figures =
            m_historyFigures.of({}, nowDate, m_options.zone, m_limits, std::nullopt).usage;
        set(m_week, figures.week);
        set(m_lastWeek, figures.lastWeek);
        set(m_streak, 0);
        set(m_goodDays, 0);
        set(m_weekDeltaPercent, 0.0);
        set(m_blockedToday, qint64(0));
        set(m_blockedWeek, qint64(0));
        return;
    }

    const QMap<QString, PaidWindow> windows =
        PaidGrants::openWindows(root->value(QStringLiteral("paid")), now, m_account.clockOffset);
    QMap<QString, QDateTime> paidEnd;
    QMap<QString, QDateTime> paidStart;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        const auto end = EngineTime::date(it->end);
        const auto start = EngineTime::date(it->start);
        if (!end || !start)
            continue;
        paidEnd.insert(it.key(), *end);
        paidStart.insert(it.key(), *start);
    }
    set(m_paid, paidEnd);
    set(m_paidStart, paidStart);
    set(m_focusUntil, currentFocus(now));

    const SiteStatus::Sites sites = SiteStatus::Sites::from(*root, today, m_paid, now);
    set(m_yt, sites.yt);
    set(m_ig, sites.ig);
    set(m_ytResetAt, sites.ytResetAt);
    set(m_igResetAt, sites.igResetAt);
    set(m_verticals, sites.verticals);

    const QString emergencyDay =
        StateFile::emergencyDay(nowDate, m_account.clockOffset, m_sharedBudget, m_options.zone);
    const QMap<QString, bool> available = StateFile::emergencyAvailable(*root, emergencyDay, now);
    for (const QString& site : StateFile::sites)
        if (available.contains(site) && m_emergencyAvailable.value(site) != available.value(site)) {
            m_emergencyAvailable[site] = available.value(site);
            m_dirty = true;
        }

    set(m_pass, SiteStatus::passInfo(root->value(QStringLiteral("pass")), now));
    const StateFile::Passes passes = StateFile::passes(*root, now);
    set(m_passesLeft, passes.left);
    set(m_nextPassFreeAt, passes.nextFreeAt);

    const QJsonObject history = root->value(QStringLiteral("history")).toObject();
    const HistoryFigures::Figures& derived =
        m_historyFigures.of(history, nowDate, m_options.zone, m_limits, m_dayAdjust);
    const UsageHistory::Figures& figures = derived.usage;
    set(m_week, figures.week);
    set(m_lastWeek, figures.lastWeek);
    set(m_streak, figures.progress.streak);
    set(m_goodDays, figures.progress.good);
    set(m_weekDeltaPercent, figures.progress.delta);

    // The ledger keeps a day for good once it is over: by the steady clock, so
    // a clock set a day forward and back again leaves no day counted early.
    const QString todayKey = std::min(DayKey::of(nowDate, m_options.zone), DayKey::of(Clock::steadyNow(), m_options.zone));
    set(m_daysOnTrackAll, NVDaysOnTrack::noteLocal(derived.days, figures.firstDay, todayKey,
                                                   m_limits.yt.daily, m_limits.ig.daily));
    set(m_blockedToday, figures.blockedToday);
    set(m_blockedWeek, figures.blockedWeek);

    set(m_customDomains, Engine::customDomains());
    if (Engine::customListNeedsEngine() && !m_fetchingCustom) {
        m_fetchingCustom = true;
        startCustomFetch();
    }
    set(m_firstDay, figures.firstDay);
    set(m_newestDay, NVDaysOnTrack::newestDay(derived.days));

    const std::optional<Health> health = Health::load();
    set(m_health, health);
    // The debounce counts each report once, however often it is read.
    m_healthDebounce.note(health);
    set(m_healthJSON, EngineFile::object(EnginePaths::current().file(QStringLiteral("health.json"))));
}

void GuardState::startPing()
{
    if (!m_backend.ping) {
        m_pinging = false;
        return;
    }
    const QDateTime sent = Clock::now();
    inBackground(
        this, [ping = m_backend.ping] { return ping(); },
        [this, sent](const EngineResult& result) { handlePing(result, sent, Clock::now()); });
}

void GuardState::handlePing(const EngineResult& result, const QDateTime& sent, const QDateTime& answered)
{
    ++m_depth;
    set(m_engineRunning, result.ok);
    m_pinging = false;
    const std::optional<QJsonObject> reply =
        result.reply ? std::optional<QJsonObject>(result.reply->json) : std::nullopt;
    set(m_diskFull, DiskFull::fromPing(result.ok, reply, EngineTime::seconds(answered)));
    // Only an answer that counts tells how focus and the day stand.
    if (reply && result.ok) {
        if (reply->contains(QStringLiteral("focus")))
            noteFocus(focusUntil(reply->value(QStringLiteral("focus")), EngineTime::seconds(answered)), sent);
        if (reply->contains(QStringLiteral("adjust")))
            noteAdjust(reply->value(QStringLiteral("adjust")), sent);
    }
    set(m_certTrustNeeded, false);
    --m_depth;
    publish();
}

void GuardState::startCustomFetch()
{
    if (!m_backend.fetchCustomDomains) {
        m_fetchingCustom = false;
        return;
    }
    inBackground(
        this, [fetch = m_backend.fetchCustomDomains] { return fetch(); },
        [this](const std::optional<QList<Engine::CustomDomain>>& list) {
            m_fetchingCustom = false;
            if (list)
                set(m_customDomains, *list);
            publish();
        });
}

// Focus lock ------------------------------------------------------------------

std::optional<QDateTime> GuardState::focusUntil(const QJsonValue& answer, double now)
{
    if (!answer.isObject())
        return std::nullopt;
    const auto until = JSONRead::double_(answer.toObject().value(QStringLiteral("until")));
    if (!until || !(*until > now))
        return std::nullopt;
    return EngineTime::date(*until);
}

std::optional<QDateTime> GuardState::fileFocus(double now) const
{
    // A focus file behind a folder that cannot be reached keeps its last reading.
    const QString path = EngineFile::dataFile(QStringLiteral("focus.json"));
    if (!EngineFile::unreachable(path))
        m_focusFile = EngineFile::object(path);
    return m_focusFile ? focusUntil(QJsonValue(*m_focusFile), now) : std::nullopt;
}

std::optional<QDateTime> GuardState::currentFocus(double now) const
{
    const QDateTime nowDate = EngineTime::date(now).value_or(Clock::now());
    if (m_engineFocus && m_engineFocus->at.msecsTo(nowDate) < kNoteFreshMs) {
        if (m_engineFocus->until && *m_engineFocus->until > nowDate)
            return m_engineFocus->until;
        return std::nullopt;
    }
    return fileFocus(now);
}

void GuardState::noteFocus(const std::optional<QDateTime>& until, const QDateTime& at)
{
    if (m_engineFocus && m_engineFocus->at > at)
        return;
    m_engineFocus = NotedFocus{until, at};
    set(m_focusUntil, currentFocus(Clock::nowSeconds()));
    publish();
}

void GuardState::noteSelfTest(bool failed)
{
    set(m_selfTestFailed, failed);
    publish();
}

void GuardState::noteCertificate(bool trusted)
{
    set(m_certificateTrusted, std::optional<bool>(trusted));
    publish();
}

// Derived values --------------------------------------------------------------

bool GuardState::protectedNow() const
{
    return m_installed && m_engineRunning && !healthAlarm() && m_certificateTrusted != false && !m_selfTestFailed;
}

bool GuardState::engineOutdated() const
{
    return m_installed && m_engineVersion < Engine::bundledEngineVersion();
}

LimitSet GuardState::todayLimits() const
{
    if (!m_dayAdjust)
        return m_limits;
    const NVDayAdjust adjust = *m_dayAdjust;
    return m_limits.withBudget([adjust](double s) { return adjust.budget(s); });
}

bool GuardState::healthAlarm() const
{
    return Health::alarm(m_health, m_healthDebounce, Clock::nowSeconds());
}

std::optional<QDateTime> GuardState::paidUntil(const QString& target) const
{
    const auto it = m_paid.constFind(target);
    if (it == m_paid.constEnd() || !(*it > Clock::now()))
        return std::nullopt;
    return *it;
}

std::optional<DayUsage> GuardState::todayUsage() const
{
    if (m_week.isEmpty())
        return std::nullopt;
    return m_week.last();
}

double GuardState::weekTotal() const
{
    return UsageHistory::total(m_week);
}

double GuardState::lastWeekTotal() const
{
    return UsageHistory::total(m_lastWeek);
}

int GuardState::focusScore() const
{
    const double all = m_limits.yt.daily + m_limits.ig.daily + m_limits.verticals;
    const auto usage = todayUsage();
    const double used = usage ? usage->yt + usage->ig + usage->vert : 0.0;
    const double score = std::trunc((1.0 - used / all) * 100.0);
    // A total of 0 or a value that is not finite cannot become a score.
    if (!std::isfinite(score) || score < 1)
        return 0;
    return score > 100 ? 100 : int(score);
}

// Relock ----------------------------------------------------------------------

void GuardState::armRelock(const QDateTime& now)
{
    // The next moment known in advance at which what the store shows flips
    // without the engine writing anything that the 5-second pass would see
    // sooner: a pass opening or closing, a paid window, a counting window, a
    // focus lock or a timed adjustment ending.
    QList<std::optional<QDateTime>> candidates{m_focusUntil, m_ytResetAt, m_igResetAt};
    if (m_pass) {
        candidates << m_pass->opensAt << m_pass->until;
    }
    for (const QDateTime& end : m_paid)
        candidates << end;
    if (m_dayAdjust)
        candidates << m_dayAdjust->until;
    if (!m_verticals.resetAt.isNull())
        candidates << m_verticals.resetAt;

    std::optional<QDateTime> edge;
    for (const auto& c : candidates)
        if (c && c->isValid() && *c > now && (!edge || *c < *edge))
            edge = c;
    if (edge == m_relockAt)
        return;
    delete m_relock.data();
    m_relockAt = edge;
    if (edge)
        m_relock = NVRelockClock::timer(*edge, this, [this] {
            m_relockAt.reset();
            refresh();
        });
}

} // namespace nv
