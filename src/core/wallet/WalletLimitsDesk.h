// Sends the person's choice of a daily or monthly spending limit through the
// wallet store, words the outcome in one status line (a change that applied,
// a raise that waits, or the refusal), announces it, and reloads the wallet.
// One change at a time; the status outlives the sheet that showed it.
#pragma once

#include "core/money/WalletInfo.h"

#include <QObject>
#include <QString>

#include <functional>

namespace nv {

class MoneyStore;

class WalletLimitsDesk : public QObject {
    Q_OBJECT
public:
    enum class Kind { day, month };

    explicit WalletLimitsDesk(MoneyStore& store, QObject* parent = nullptr);
    static WalletLimitsDesk& shared();

    bool busy() const { return m_busy; }
    const QString& status() const { return m_status; }

    // Polite; none says nothing.
    void setAnnouncer(std::function<void(const QString&)> announce) { m_announce = std::move(announce); }

    // Asks for the limit of `kind` to become `minor`, on the wallet the
    // choice was made on. `done` runs once the outcome is in the status and
    // the wallet has reloaded, or at once when nothing was sent.
    void choose(Kind kind, qint64 minor, const WalletInfo& wallet, std::function<void()> done = {});

Q_SIGNALS:
    void changed();

private:
    MoneyStore& m_store;
    std::function<void(const QString&)> m_announce;
    bool m_busy = false;
    QString m_status;
};

} // namespace nv
