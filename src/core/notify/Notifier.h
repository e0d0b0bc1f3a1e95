// Turns changes of the protection state into desktop notices. For each topic
// it keeps a short word computed from the state and posts only when the word
// changes; a word seen for the first time is only recorded, so a launch or a
// reinstall never replays the day. Also keeps the daily streak reminder,
// posts the update note and shows ready-made notices for other desks.
// GUI thread only.
#pragma once

#include "core/scene/SceneInputs.h"
#include "core/money/WalletInfo.h"
#include "core/protection/LimitSet.h"
#include "core/protection/PassInfo.h"
#include "core/protection/PlatformStatus.h"
#include "core/notify/ProtectionNotices.h"
#include "core/protection/UninstallPhase.h"
#include "core/protection/VerticalsStatus.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv {

namespace platform {
class NotificationCenter;
}

class GuardState;

class Notifier {
public:
    static const QString kStreakReminderId;

    // What one observation looks at, read from the protection state.
    struct Facts {
        QDateTime now;
        bool installed = false;
        LimitSet limits;
        LimitSet todayLimits;
        PlatformStatus yt;
        PlatformStatus ig;
        std::optional<QDateTime> ytResetAt;
        std::optional<QDateTime> igResetAt;
        VerticalsStatus verticals;
        std::optional<PassInfo> pass;
        qint64 passesLeft = 3;
        // End of each open paid window by target.
        QMap<QString, QDateTime> paid;
        // The custom list's domains, in list order.
        QStringList customDomains;
        bool linked = false;
        std::optional<WalletInfo> wallet;
        std::optional<QDateTime> accountUpdatedAt;
        SceneInputs scene;
        UninstallPhase uninstall;

        static Facts of(const GuardState& state, const QDateTime& now);
    };

    // The application's notifier, over the shared notification centre.
    static Notifier& shared();
    // Without a centre nothing can be posted and every call does nothing.
    explicit Notifier(platform::NotificationCenter* centre);

    bool available() const { return centre() != nullptr; }
    bool ready() const { return m_ready; }

    // Once: notices may be posted from now on; the streak reminder is set.
    void start();
    void requestPermission();

    // The refresh pass hands the store over at the end of every pass.
    void observe(const GuardState& state);
    void observe(const Facts& facts);

    // Shown at once; a later notice with the same identifier replaces it.
    void postNotice(const QString& id, const QString& title, const QString& body);
    // Replaces the pending daily reminder, or removes it when switched off.
    void scheduleStreakReminder();
    void updateAvailable(const QString& version);

    static Notice balanceNotice(qint64 added, const WalletInfo& wallet, const QString& language);

private:
    // Records the word; true when a different word was recorded before.
    bool changed(const QString& key, const QString& word);
    void post(const Notice& notice);

    void site(const Facts& f, const QString& key, const QString& name, const PlatformStatus& status,
              const std::optional<QDateTime>& reset);
    void verticals(const Facts& f);
    void pass(const Facts& f);
    void paidTime(const Facts& f);
    void walletTopUp(const Facts& f);
    void owner(const Facts& f);
    void dailyLimit(const Facts& f);
    void uninstall(const Facts& f);

    struct Balance {
        qint64 minor = 0;
        std::optional<QDateTime> fileTime;
    };

    platform::NotificationCenter* centre() const;

    // The shared notifier follows whichever centre is shared at the time.
    std::function<platform::NotificationCenter*()> m_centre;
    QMap<QString, QString> m_last;
    std::optional<Balance> m_lastBalance;
    QMap<QString, QDateTime> m_paidEnds;
    bool m_ready = false;
};

} // namespace nv
