// The stand-in's memory for the actions whose answers depend on what came
// before: daily limits (a lowering applies at once, a raise waits for the next
// day), emergency minutes and passes, a wallet whose spends lower its balance
// and open paid windows, with its spending limits, statement, top-up purchases
// and refunds, the buying guard, and one deep-focus session. It
// writes what the application reads back into the engine folder: limits.json
// and state.json ("grants", "pass", "pass_log", "paid", the counting windows
// and the history), and, when told, the add-on's file, health.json,
// focus.json and account.json; its ping answer carries what it was told to add.
//
// Each action's answers live in their own file: SimRules.cpp, SimWallet.cpp,
// SimDeep.cpp, SimFocusLock.cpp, SimFiles.cpp, SimSchedule.cpp.
#pragma once

#include "tools/engine-sim/EngineSim.h"
#include "tools/engine-sim/StudyEngine.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv::sim {

class SimWorld {
public:
    using Now = std::function<double()>;

    // `dir` is the engine folder (no files when empty); `now` the clock in
    // seconds since 1970.
    explicit SimWorld(QString dir = {}, Now now = {});
    // Its handlers point here, so the stand-in it serves stops before this goes.
    ~SimWorld();

    // Answers "limit", "emergency", "pass", "wallet", "deep" and "focus" from here on.
    void install(EngineSim& sim);

    // Answers one "wallet" op as the world does, for handlers that stand in front of it.
    Answer answerWallet(const Request& request) { return wallet(request); }

    // Test knobs.
    void setBalance(qint64 minor);
    qint64 balance() const;
    // The most that may be spent in one day; none: no cap.
    void setDayCap(std::optional<qint64> minor);
    // The pay page of a top-up was paid: the purchase is "paid" and credited.
    bool payPurchase(const QString& id);
    // A top-up given back, on whichever path it was asked for (the wallet's
    // "refund" or the refund list's "refund-topup"): the balance falls by
    // `minor`, never below nothing, and the statement gets the refund row of
    // what it took; a purchase sold here is marked refunded. False, and
    // nothing changes, when that purchase was already given back.
    bool giveBackTopup(const QString& purchaseId, qint64 minor);
    bool wasGivenBack(const QString& purchaseId) const;
    void setGuard(bool buyingOff, bool osAuth);
    // Intents from here on are paid by an exact checkout in the browser
    // ("exact") rather than from the balance.
    void setExactIntents(bool exact);
    // The warning length the intents carry, and how long after it was priced
    // an intent lapses (the engine's clock); a spend after that is refused.
    void setIntentTiming(qint64 warningSeconds, double lapseSeconds);
    // How long after its start a deep session may still be cancelled.
    void setCancelWindow(double seconds);
    // Deep focus (SimDeep.cpp): the session ends elsewhere with that status;
    // the tips not yet seen; after `after` more accepted "allow-set", the
    // next `count` are refused.
    void endDeepSession(const QString& status);
    void setDeepTips(const QStringList& tips);
    void failAllowSets(int after, int count);
    // The slow exit's mode of new sessions and of the price list: "off", "auto" (the default) or "on".
    void setDeepSlowMode(const QString& mode);
    // The running session's "until_at" and "local_end_at" as the state says them; none: left out.
    void setDeepEnds(std::optional<double> untilAt, std::optional<double> localEndAt);
    QStringList allowedSites() const;
    // The focus wallet (SimFocus.cpp): the exact checkout of an intent was
    // paid (false when none is waiting); where the stand-in serves its pay
    // pages, for exact intents and from then on for top-ups too; whether the
    // prompt's top-up sheet is due.
    bool payExact(const QString& intentID);
    void setCheckoutBase(const QString& base);
    // The server's prompt (SimPrompt.cpp): whether its top-up sheet is due
    // (its buttons under the keys the application reports back, with two
    // offers); the keep banner, which "banner_hidden" turns off; prompt
    // events refused from here on (the prompt stays as it is).
    void setPromptSheet(bool show);
    void setPromptBanner(bool show, const QString& item = QStringLiteral("topup.500"), qint64 amountMinor = 50000);
    bool promptBanner() const;
    void refusePromptEvents(bool refuse);
    // Passes (SimPrompt.cpp): locked until then (none: open); passes bought
    // from here on last that many seconds instead of their minutes. An open
    // pass leaves state.json once its time is up. (The later door's pass is
    // another: SimRules.cpp.)
    void setPassLock(std::optional<double> until);
    void setPassSeconds(std::optional<double> seconds);
    // Deep Focus sessions last this long, whatever length was asked.
    void setDeepSeconds(std::optional<double> seconds);

    QJsonObject limitsJson() const;
    // The seconds the day's windows have used so far, all sites together.
    qint64 usedToday() const;
    QJsonObject stateJson() const;

    // What the engine writes about the day (SimFiles.cpp). Each writes the
    // files again at once.
    // The proxy add-on's file: present while the engine counts as installed.
    void setInstalled(bool installed);
    // A site's counting window ("yt", "ig", "vert"); none removes it.
    void setWindow(const QString& site, std::optional<double> windowStart, double used = 0);
    // The site's window has used all of its daily minutes.
    void useUp(const QString& site);
    // The state file's history tells the stand-in's story of days
    // (SimStory.h) from `firstDay` (none: 60 days back) up to today, whose
    // entry is the day's use; a day set by setHistoryDay stands in its place.
    void setStory(const std::optional<QDate>& firstDay);
    void setHistoryDay(const QString& day, const QJsonObject& entry);
    // health.json; none removes it.
    void setHealth(const std::optional<QJsonObject>& report);
    // The engine checks itself over and over: the report's time becomes now.
    void checkHealthAgain();
    // focus.json with a running Focus Lock until then; none removes it.
    void setFocusUntil(std::optional<double> until);
    std::optional<double> focusUntil() const;
    // Focus Lock (SimFocusLock.cpp): from here on "focus"/"start" is refused
    // with this message; none accepts again.
    void refuseFocusLock(std::optional<QString> message);
    // account.json; none removes it.
    void setAccount(const std::optional<QJsonObject>& account);
    // The daily minutes an install was given, by "yt", "ig" and "both" (each
    // site without its own); they apply at once, as an install's do.
    void setDailyLimits(const QMap<QString, qint64>& minutes);
    // account.json of a device signed in as `email` (with the wallet) or signed out.
    void setLinked(bool linked, const QString& email);
    // How the starter day's account begins (signed in as s***@example.com unless told).
    void setStarterAccount(bool linked, const QString& email);
    // Keys the ping answer carries besides "ok" and "version".
    void setPingExtras(const QJsonObject& extras);
    // The wallet page (SimWalletPage.cpp): with `full` the wallet tells all
    // the page shows (limits with options, week and month, a balance cap,
    // platforms, kept-ready money, a price rise, a refund offer) and the
    // statement starts with a row of every kind; a raise of a spending limit
    // then waits three days. `lastMonth` ({"month"}, with "spent_minor" to
    // name another figure than the statement's own) adds last month's
    // summary; none removes it.
    void setWalletPage(bool full);
    // The platforms the wallet and the top-up prompt name as the places the money is spent ("mac" is this one).
    void setSpendableOn(const QStringList& platforms);
    void setLastMonth(const std::optional<QJsonObject>& lastMonth);
    // Study schedules (SimSchedule.cpp): while a window of the plan `study`
    // keeps is on, the sites it names are closed until it ends, in the state
    // file as in the doors' answers; none follows no plan. scheduleChanged()
    // writes the files again when what the plan closes has changed (the plan
    // or the clock), and the study engine calls it after every change.
    void followStudy(StudyEngine* study);
    void scheduleChanged();
    // A plausible installed engine to try the application against by hand:
    // the add-on, a healthy report, a signed-in account with a wallet, and a
    // YouTube window under way.
    void writeStarterDay();

private:
    QJsonObject accountHeld(bool linked, const QString& email) const;
    bool m_starterLinked = true;
    QString m_starterEmail = QStringLiteral("s***@example.com");
    EngineSim* m_served = nullptr;
    struct AppLimit {
        qint64 daily = 900; // seconds
        std::optional<qint64> pendingDaily;
        double pendingAt = 0;
    };
    struct Intent {
        QString item;
        QString target;
        qint64 minutes = 0;
        qint64 priceMinor = 0;
        double expiresAt = 0;
        QString deep;
    };
    struct Purchase {
        QString item;
        qint64 creditMinor = 0;
        QString status;
    };

    // SimRules.cpp
    Answer limit(const Request& request);
    Answer emergency(const Request& request);
    Answer pass(const Request& request);
    // SimWallet.cpp
    Answer wallet(const Request& request);
    Answer guard(const Request& request);
    Answer intent(const Request& request);
    Answer spend(const Request& request);
    Answer exact(const Request& request);
    // A payment's refusal: the buying guard's signature, then an intent
    // that is unknown or lapsed. Wants the lock held.
    std::optional<Answer> paymentRefusal(const Request& request);
    Answer spendingLimits(const Request& request);
    Answer history(const Request& request);
    Answer topup(const Request& request);
    Answer purchase(const Request& request);
    Answer refund(const Request& request);
    // Wants the lock held.
    bool giveBackHeld(const QString& purchaseId, qint64 minor);
    std::optional<Answer> checkSignature(const Request& request);
    void addRow(QJsonObject row);
    QJsonObject walletJson() const;
    QJsonObject pricingJson() const;
    // SimWalletPage.cpp; these want the lock held.
    void addWalletPageHeld(QJsonObject& wallet, const QJsonObject& limits) const;
    QJsonObject walletLimitsHeld(qint64 dayCeiling, qint64 monthCeiling) const;
    // A change to a limit: a lowering at once, with the full page a raise waits.
    void changeLimitHeld(std::optional<qint64>& cap, std::optional<qint64>& pending, double& pendingAt,
                         qint64 minor, qint64 ceiling);
    // SimFocus.cpp; these want the lock held.
    Answer focusIntent(const QString& item, const Request& request);
    Answer focusSpend(const QString& id);
    struct Paid {
        QString ref;
        double until = 0; // a target's minutes only
    };
    Paid paidHeld(const Intent& intent);
    void applyFocusHeld(const Intent& intent);
    qint64 breakPriceHeld() const;
    // SimPrompt.cpp; these want the lock held.
    QJsonObject promptHeld() const;
    Answer prompt(const Request& request);
    QJsonObject scrollHeld() const;
    // SimDeep.cpp
    Answer deep(const Request& request);
    QJsonObject deepJson() const;
    void endDeepHeld(const QString& status);
    void endPaidTimeHeld(double at);
    void settleDeepHeld();
    // SimSchedule.cpp; these want the lock held.
    struct Closure {
        QStringList sites;
        double until = 0;
        bool operator==(const Closure&) const = default;
    };
    std::optional<Closure> closureHeld() const;
    // The sites' counting windows as closed until the window's end.
    void closeScheduledHeld(QJsonObject& state) const;
    // The engine's sentence refusing a door to a site a schedule keeps closed; none when none does.
    std::optional<QString> scheduleClosesHeld(const QString& target) const;
    // SimFocusLock.cpp
    Answer focusStart(const Request& request);
    // The engine's sentence while a Focus Lock runs, for the doors and spends
    // it refuses with "focus_locked"; none when no lock runs. Wants the lock held.
    std::optional<QString> focusLockedHeld() const;
    // SimFiles.cpp
    Answer ping(const Request& request, qint64 version) const;
    void writeDayFiles() const;
    // The wallet holds `minor` now, and account.json says so, as the engine's does; wants the lock held.
    void setBalanceHeld(qint64 minor);
    // account.json's wallet and prices are the ones the wallet ops answer,
    // stamped now, as the engine writes them after every change; wants the lock held.
    void noteWalletHeld();
    // The state file's "history"; wants the lock held.
    QJsonObject historyHeld() const;
    // Today's entry from the day's counting windows, paid time and passes; wants the lock held.
    QJsonObject todayHeld() const;
    // The daily limits today is judged by: those it began with, as a lowering
    // during the day leaves the use before it as it was. Want the lock held.
    QMap<QString, qint64> dayLimitsHeld() const;
    void keepDayLimitsHeld();
    // Written whole or not at all, as the engine does; none removes the file.
    void writeFile(const QString& name, const std::optional<QJsonObject>& json) const;

    // These three want the lock held.
    QJsonObject limitsHeld() const;
    QJsonObject stateHeld() const;
    void writeFiles() const;

    double now() const;
    double nextDayStart() const;
    // Where the statement's spending counts from: today, this week (from
    // Monday) and this month, at local midnight.
    enum class Since { day, week, month };
    double startOf(Since since) const;
    // What the statement's spends since then took, and the minutes they
    // opened; a spend the server gave back counts for nothing. Wants the lock held.
    struct Spends {
        qint64 minor = 0;
        qint64 minutes = 0;
    };
    Spends spendsHeld(Since since) const;
    Spends spendsHeld(double from, double until) const;

    // Shorts and Reels' free seconds a day.
    static constexpr qint64 kVertSeconds = 120;
    StudyEngine* m_study = nullptr;
    mutable std::optional<Closure> m_closed; // what the files last said the plan closes
    QString m_dir;
    Now m_now;
    mutable QMutex m_lock;

    QMap<QString, AppLimit> m_limits{{QStringLiteral("yt"), {}}, {QStringLiteral("ig"), {}}};
    // The day whose limits m_dayLimits keeps; none: today's are the ones in force.
    QDate m_dayLimitsOf;
    QMap<QString, qint64> m_dayLimits;
    QJsonObject m_grants;
    QJsonObject m_pass;
    QJsonArray m_passLog;
    QJsonObject m_paid;

    qint64 m_balance = 50000;
    std::optional<qint64> m_dayCap;
    std::optional<qint64> m_monthCap;
    bool m_walletPage = false;
    std::optional<QJsonObject> m_lastMonth;
    QStringList m_spendableOn;
    std::optional<qint64> m_pendingDayCap;
    std::optional<qint64> m_pendingMonthCap;
    double m_pendingDayAt = 0;
    double m_pendingMonthAt = 0;
    QJsonArray m_rows; // the statement, newest first
    QMap<QString, Purchase> m_purchases;
    QMap<QString, Intent> m_intents;
    bool m_exactIntents = false;
    qint64 m_warningSeconds = 5;
    double m_lapseSeconds = 120;
    int m_counter = 0;
    bool m_buyingOff = false;
    bool m_osAuth = false;
    std::optional<QString> m_osKey;
    QStringList m_challenges;

    bool m_deepActive = false;
    QJsonObject m_session;
    QStringList m_allowed;
    double m_cancelWindow = 120;
    QString m_slowMode = QStringLiteral("auto");
    std::optional<double> m_deepUntilAt;
    std::optional<double> m_deepLocalEndAt;
    QStringList m_tips;
    QString m_slowExitDay;
    int m_allowSetsBeforeFailure = 0;
    int m_allowSetFailures = 0;
    qint64 m_breaksToday = 0;
    QJsonObject m_scroll;
    QJsonObject m_scrollDays;
    QSet<QString> m_exactPending;
    QString m_checkoutBase = QStringLiteral("https://pay.example.com/x/");
    bool m_checkoutServed = false; // top-ups' pages too live at m_checkoutBase
    bool m_promptSheet = false;
    bool m_promptBanner = false;
    QString m_bannerItem = QStringLiteral("topup.500");
    qint64 m_bannerMinor = 50000;
    bool m_refusePromptEvents = false;
    std::optional<double> m_passLockUntil;
    std::optional<double> m_passSeconds;
    std::optional<double> m_deepSeconds;

    bool m_installed = false;
    QJsonObject m_windows;
    QJsonObject m_history;
    bool m_story = false;
    std::optional<QDate> m_storyFirst;
    std::optional<QJsonObject> m_health;
    std::optional<double> m_focusUntil;
    std::optional<QString> m_focusRefusal;
    std::optional<QJsonObject> m_account;
    QJsonObject m_pingExtras;
};

} // namespace nv::sim
