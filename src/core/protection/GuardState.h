// The application's one mirror of the local engine: per-site time left and
// status, limits, the day's adjustment, the removal phase and shield, passes,
// paid windows, the usage week and its figures, the custom block list, health,
// the account with its wallet, and whether the engine runs. The application
// creates one at start and hands it to everything that shows protection; it
// reads the engine's files once, then every 5 seconds and whenever a feature
// has sent the engine a command (`refresh()`).
//
// It lives on the GUI thread. The ping, the custom-list fetch and the account
// fetch after a sign-in run on the thread pool and come back before touching
// anything. `changed()` fires once per pass, note or answer that changed a
// published value, never for a pass that changed nothing (`lastRefresh`
// alone moves on every pass and does not count).
#pragma once

#include "core/account/AccountDevice.h"
#include "core/account/AccountError.h"
#include "core/account/EngineAccount.h"
#include "core/account/AccountFile.h"
#include "core/account/AccountInfo.h"
#include "core/account/AccountStatus.h"
#include "core/account/AccountUser.h"
#include "core/account/Disclosure.h"
#include "core/account/NVDeviceAlert.h"
#include "core/account/WalletAvailability.h"
#include "core/base/EnginePaths.h"
#include "core/base/Result.h"
#include "core/engine/CustomDomain.h"
#include "core/engine/EngineResult.h"
#include "core/money/IntentPaid.h"
#include "core/money/NVSpendReturn.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"
#include "core/protection/DayUsage.h"
#include "core/protection/Health.h"
#include "core/protection/HistoryFigures.h"
#include "core/protection/LimitSet.h"
#include "core/protection/NVHealthDebounce.h"
#include "core/protection/PassInfo.h"
#include "core/protection/PlatformStatus.h"
#include "core/protection/UninstallPhase.h"
#include "core/protection/UnreadDay.h"
#include "core/protection/VerticalsStatus.h"
#include "core/setup/NVDayAdjust.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QTimer>

#include <functional>
#include <optional>

namespace nv {

class GuardState : public QObject {
    Q_OBJECT
public:
    // What the store asks of the engine; each blocks and runs off the GUI
    // thread. Tests give fakes; the defaults are the real requests.
    struct Backend {
        std::function<EngineResult()> ping;
        std::function<std::optional<QList<Engine::CustomDomain>>()> fetchCustomDomains;
        std::function<AccountResult<AccountStatus>()> accountStatus;
        std::function<std::optional<WalletInfo>()> wallet;
        std::function<std::optional<PricingInfo>()> pricing;
        // How far the wall clock has moved since the engine's clock ledger.
        std::function<double(double now)> liveSkew;

        static Backend live();
    };

    // The desks the account refresh tells, on the GUI thread. Each may be
    // left empty; the defaults tell the ones that exist.
    struct Neighbours {
        std::function<void()> clearAccountStore;
        std::function<void(const QStringList& ids)> loadDevicesForOffSince;
        std::function<void(const std::optional<WalletInfo>&)> followKept;
        std::function<void(const QList<NVSpendReturn>&, const QDateTime& now)> observeSpendReturns;
        std::function<void(const std::optional<QDateTime>& noticesAt, bool signedIn)> noticesAt;

        static Neighbours live();
    };

    struct Options {
        // 0: no repeating timer (tests drive `refresh()` themselves).
        int intervalMs = 5000;
        QTimeZone zone = QTimeZone::systemTimeZone();
        // Usable keys in the server-key set built into the application;
        // none: count the build's own.
        std::optional<int> builtInKeyCount;
    };

    // Reads the engine's files once, then every 5 seconds.
    explicit GuardState(QObject* parent = nullptr);
    GuardState(Backend backend, Neighbours neighbours, Options options, QObject* parent = nullptr);
    ~GuardState() override;

    // The store the application created, while it exists.
    static GuardState* app();
    // For features that have just sent the engine a command: the application's
    // store reads the engine's files again, on the GUI thread, soon.
    static void refreshAfterCommand();

    // The refresh pass. GUI thread only; never fails.
    void refresh();

    // Notes of what a feature knows before the engine's files show it.
    void noteFocus(const std::optional<QDateTime>& until, const QDateTime& at);
    void noteSignedIn(const AccountUser& user);
    void noteContactAdded(const std::optional<QString>& email, const std::optional<QString>& phone);
    void noteSignedOut();
    void noteBalance(qint64 minor);
    void noteAdjust(const QJsonValue& raw, const QDateTime& at);
    // What the protection self-test last found (failed or not), and what this
    // computer's own check of the engine's certificate last said; both count
    // in protectedNow().
    void noteSelfTest(bool failed);
    void noteCertificate(bool trusted);

    // Published values.
    bool installed() const { return m_installed; }
    qint64 engineVersion() const { return m_engineVersion; }
    bool engineRunning() const { return m_engineRunning; }
    const LimitSet& limits() const { return m_limits; }
    const std::optional<NVDayAdjust>& dayAdjust() const { return m_dayAdjust; }
    const PlatformStatus& yt() const { return m_yt; }
    const PlatformStatus& ig() const { return m_ig; }
    const std::optional<QDateTime>& ytResetAt() const { return m_ytResetAt; }
    const std::optional<QDateTime>& igResetAt() const { return m_igResetAt; }
    const VerticalsStatus& verticals() const { return m_verticals; }
    const UninstallPhase& uninstall() const { return m_uninstall; }
    bool uninstallEarly() const { return m_uninstallEarly; }
    bool removalShield() const { return m_removalShield; }
    const std::optional<QDateTime>& removalShieldOffAt() const { return m_removalShieldOffAt; }
    bool diskFull() const { return m_diskFull; }
    const QMap<QString, QDateTime>& paid() const { return m_paid; }
    const QMap<QString, QDateTime>& paidStart() const { return m_paidStart; }
    const std::optional<QDateTime>& focusUntil() const { return m_focusUntil; }
    const std::optional<QDateTime>& nextPassFreeAt() const { return m_nextPassFreeAt; }
    const QMap<QString, bool>& emergencyAvailable() const { return m_emergencyAvailable; }
    int passesLeft() const { return m_passesLeft; }
    const std::optional<PassInfo>& pass() const { return m_pass; }
    const QList<DayUsage>& week() const { return m_week; }
    const QList<DayUsage>& lastWeek() const { return m_lastWeek; }
    int streak() const { return m_streak; }
    int goodDays() const { return m_goodDays; }
    qint64 daysOnTrackAll() const { return m_daysOnTrackAll; }
    double weekDeltaPercent() const { return m_weekDeltaPercent; }
    qint64 blockedToday() const { return m_blockedToday; }
    qint64 blockedWeek() const { return m_blockedWeek; }
    const QList<Engine::CustomDomain>& customDomains() const { return m_customDomains; }
    const std::optional<Health>& health() const { return m_health; }
    const std::optional<QJsonObject>& healthJSON() const { return m_healthJSON; }
    bool certTrustNeeded() const { return m_certTrustNeeded; }
    const std::optional<QString>& firstDay() const { return m_firstDay; }
    // The newest day the engine's history records; none without a day.
    const std::optional<QString>& newestDay() const { return m_newestDay; }
    const AccountInfo& account() const { return m_account; }
    // The notices desk sits above this store, so the application hands its hook in at start-up.
    void setNoticesAt(std::function<void(const std::optional<QDateTime>& noticesAt, bool signedIn)> hook)
    {
        m_neighbours.noticesAt = std::move(hook);
    }
    const std::optional<WalletInfo>& wallet() const { return m_wallet; }
    const std::optional<PricingInfo>& pricing() const { return m_pricing; }
    // What screens show: the money store's wallet and prices once it has
    // them, else the account file's.
    std::optional<WalletInfo> moneyWallet() const;
    std::optional<PricingInfo> moneyPricing() const;
    const QList<IntentPaid>& intentPaid() const { return m_intentPaid; }
    const Disclosure& disclosure() const { return m_disclosure; }
    const std::optional<qint64>& engineServerKeys() const { return m_engineServerKeys; }
    const QList<AccountDevice>& accountDevices() const { return m_accountDevices; }
    const QList<NVDeviceAlert>& deviceAlerts() const { return m_deviceAlerts; }
    const QList<NVSpendReturn>& spendReturns() const { return m_spendReturns; }
    // One budget across the account's devices; a build without accounts has none.
    bool sharedBudget() const { return m_sharedBudget && walletRuns(); }
    const QDateTime& lastRefresh() const { return m_lastRefresh; }
    // The state file as the last pass took it (the last good reading while
    // the file is caught mid-write); nothing without one. For whoever follows
    // `refreshed()`, so nobody reads the file a second time.
    const std::optional<QJsonObject>& stateReading() const { return m_lastState; }
    // While the state file is there but cannot be read.
    const std::optional<UnreadDay>& unreadDay() const { return m_unreadDay; }

    // Derived values, worked out from the published ones on each read.
    bool engineOutdated() const;
    WalletAvailability walletAvailability() const;
    LimitSet todayLimits() const;
    bool healthAlarm() const;
    // Whether an engine install may end by saying protection is on: the engine
    // is installed and answering, its health raises no alarm, the certificate
    // is not known to be untrusted here and the last self-test did not fail.
    // Each screen that says "protected" has its own rule.
    bool protectedNow() const;
    bool selfTestFailed() const { return m_selfTestFailed; }
    const std::optional<bool>& certificateTrusted() const { return m_certificateTrusted; }
    std::optional<QDateTime> paidUntil(const QString& target) const;
    std::optional<DayUsage> todayUsage() const;
    // The seconds of `week` and of `lastWeek`, the seven days kept and the
    // seven before them.
    double weekTotal() const;
    double lastWeekTotal() const;
    int focusScore() const;
    // The wallet is part of this build: its built-in server-key set holds a usable key.
    bool walletRuns() const { return m_builtInKeys > 0; }
    // Since when this machine has not reached the server, once that is half an hour.
    std::optional<QDateTime> thisMacNotSyncedSince(const QDateTime& now) const;

    // The focus-lock end in an engine answer: its "until" when later than now.
    static std::optional<QDateTime> focusUntil(const QJsonValue& answer, double now);
    std::optional<QDateTime> currentFocus(double now) const;

    // "yyyy-MM-dd" of a moment in the system's time zone.
    static QString dayKey(const QDateTime& moment);

    // When the store next looks again on its own at a moment known in advance
    // (a pass, paid window, counting window, focus lock or adjustment ending).
    std::optional<QDateTime> relockAt() const { return m_relockAt; }

Q_SIGNALS:
    // Something published changed.
    void changed();
    // A pass read the engine's state; whoever turns changes into notices
    // looks at the store now.
    void refreshed();

private:
    struct PendingAccount {
        AccountFile file;
        QDateTime at;
    };
    struct NotedAdjust {
        std::optional<NVDayAdjust> adjust;
        QDateTime at;
    };
    struct NotedFocus {
        std::optional<QDateTime> until;
        QDateTime at;
    };

    void start();
    // The focus-lock end in the engine's focus file.
    std::optional<QDateTime> fileFocus(double now) const;
    void runPass();
    void startPing();
    void startCustomFetch();
    void handlePing(const EngineResult& result, const QDateTime& sent, const QDateTime& answered);
    void publishDay(const std::optional<QJsonObject>& root, double now, const LimitSet& today);
    void armRelock(const QDateTime& now);

    // GuardAccount.cpp
    void refreshAccount(const QDateTime& now);
    void applyPending(const std::function<void(AccountFile&)>& change);
    void applyFetched(const AccountResult<AccountStatus>& status, const std::optional<WalletInfo>& wallet,
                      const std::optional<PricingInfo>& pricing);
    AccountFile rebuiltAccount() const;
    void updateDayAdjust();

    // Assigns when different and remembers that something changed.
    template <typename T>
    void set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        m_dirty = true;
    }
    // Fires `changed()` once if anything changed since the last time.
    void publish();
    // The money store's wallet or prices changed: what screens show of them did too.
    void followMoneyStore();

    Backend m_backend;
    Neighbours m_neighbours;
    Options m_options;
    int m_builtInKeys = 0;
    bool m_dirty = false;
    int m_depth = 0;

    bool m_installed = false;
    qint64 m_engineVersion = 0;
    bool m_engineRunning = true;
    LimitSet m_limits;
    // Whether the limits were read once: before that, a data folder out of
    // reach leaves only the defaults, which must not pass for the person's.
    bool m_limitsEverRead = false;
    std::optional<NVDayAdjust> m_dayAdjust;
    PlatformStatus m_yt = PlatformStatus::notStarted(900);
    PlatformStatus m_ig = PlatformStatus::notStarted(900);
    std::optional<QDateTime> m_ytResetAt;
    std::optional<QDateTime> m_igResetAt;
    VerticalsStatus m_verticals = VerticalsStatus::available(120);
    UninstallPhase m_uninstall;
    bool m_uninstallEarly = false;
    bool m_removalShield = true;
    std::optional<QDateTime> m_removalShieldOffAt;
    bool m_diskFull = false;
    QMap<QString, QDateTime> m_paid;
    QMap<QString, QDateTime> m_paidStart;
    std::optional<QDateTime> m_focusUntil;
    std::optional<QDateTime> m_nextPassFreeAt;
    QMap<QString, bool> m_emergencyAvailable{{QStringLiteral("yt"), true}, {QStringLiteral("ig"), true},
                                             {QStringLiteral("vert"), true}};
    int m_passesLeft = 3;
    std::optional<PassInfo> m_pass;
    QList<DayUsage> m_week;
    QList<DayUsage> m_lastWeek;
    int m_streak = 0;
    int m_goodDays = 0;
    qint64 m_daysOnTrackAll = 0;
    double m_weekDeltaPercent = 0;
    qint64 m_blockedToday = 0;
    qint64 m_blockedWeek = 0;
    QList<Engine::CustomDomain> m_customDomains;
    std::optional<Health> m_health;
    std::optional<QJsonObject> m_healthJSON;
    bool m_certTrustNeeded = false;
    bool m_selfTestFailed = false;
    std::optional<bool> m_certificateTrusted;
    std::optional<QString> m_firstDay;
    std::optional<QString> m_newestDay;
    AccountInfo m_account;
    std::optional<WalletInfo> m_wallet;
    std::optional<PricingInfo> m_pricing;
    // The money store's, as the last change of it left them.
    std::optional<WalletInfo> m_storeWallet;
    std::optional<PricingInfo> m_storePricing;
    QList<IntentPaid> m_intentPaid;
    Disclosure m_disclosure;
    std::optional<qint64> m_engineServerKeys;
    QList<AccountDevice> m_accountDevices;
    QList<NVDeviceAlert> m_deviceAlerts;
    QList<NVSpendReturn> m_spendReturns;
    bool m_sharedBudget = false;
    QDateTime m_lastRefresh;

    NVHealthDebounce m_healthDebounce;
    std::optional<NotedAdjust> m_engineAdjust;
    std::optional<NVDayAdjust> m_fileAdjust;
    std::optional<PendingAccount> m_pendingAccount;
    std::optional<NotedFocus> m_engineFocus;
    // The engine's focus file as last read; see fileFocus().
    mutable std::optional<QJsonObject> m_focusFile;
    QTimer* m_timer = nullptr;
    bool m_pinging = false;
    bool m_fetchingCustom = false;
    // The last state file that read as an object, for a pass that catches
    // the engine halfway through writing it.
    std::optional<QJsonObject> m_lastState;
    HistoryFigures m_historyFigures;
    bool m_stateUnreadableLastPass = false;
    QDateTime m_lastStateAt;
    std::optional<UnreadDay> m_unreadDay;
    QPointer<QTimer> m_relock;
    std::optional<QDateTime> m_relockAt;
};

} // namespace nv
