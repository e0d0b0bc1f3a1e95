// The stand-in's memory for the actions whose answers depend on what came
// before: daily limits (a lowering applies at once, a raise waits for the next
// day), emergency minutes and passes, a wallet whose spends lower its balance
// and open paid windows, with its spending limits, statement, top-up purchases
// and refunds, the buying guard, and one deep-focus session. It
// writes what the application reads back into the engine folder: limits.json
// and state.json ("grants", "pass", "pass_log", "paid").
//
// Each action's answers live in their own file: SimRules.cpp, SimWallet.cpp,
// SimDeep.cpp.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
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

    // Answers "limit", "emergency", "pass", "wallet" and "deep" from here on.
    void install(EngineSim& sim);

    // Test knobs.
    void setBalance(qint64 minor);
    qint64 balance() const;
    // The most that may be spent in one day; none: no cap.
    void setDayCap(std::optional<qint64> minor);
    // The pay page of a top-up was paid: the purchase is "paid" and credited.
    bool payPurchase(const QString& id);
    void setGuard(bool buyingOff, bool osAuth);
    // How long after its start a deep session may still be cancelled.
    void setCancelWindow(double seconds);

    QJsonObject limitsJson() const;
    QJsonObject stateJson() const;

private:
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
    Answer spendingLimits(const Request& request);
    Answer history(const Request& request);
    Answer topup(const Request& request);
    Answer purchase(const Request& request);
    Answer refund(const Request& request);
    std::optional<Answer> checkSignature(const Request& request);
    void addRow(QJsonObject row);
    QJsonObject walletJson() const;
    // SimDeep.cpp
    Answer deep(const Request& request);
    QJsonObject deepJson() const;

    // These three want the lock held.
    QJsonObject limitsHeld() const;
    QJsonObject stateHeld() const;
    void writeFiles() const;

    double now() const;
    double nextDayStart() const;

    QString m_dir;
    Now m_now;
    mutable QMutex m_lock;

    QMap<QString, AppLimit> m_limits{{QStringLiteral("yt"), {}}, {QStringLiteral("ig"), {}}};
    QJsonObject m_grants;
    QJsonObject m_pass;
    QJsonArray m_passLog;
    QJsonObject m_paid;

    qint64 m_balance = 50000;
    std::optional<qint64> m_dayCap;
    std::optional<qint64> m_monthCap;
    qint64 m_spentToday = 0;
    qint64 m_spentMonth = 0;
    QJsonArray m_rows; // the statement, newest first
    QMap<QString, Purchase> m_purchases;
    QMap<QString, Intent> m_intents;
    int m_counter = 0;
    bool m_buyingOff = false;
    bool m_osAuth = false;
    std::optional<QString> m_osKey;
    QStringList m_challenges;

    bool m_deepActive = false;
    QJsonObject m_session;
    QStringList m_allowed;
    double m_cancelWindow = 120;
};

} // namespace nv::sim
