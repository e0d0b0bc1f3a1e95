// What stands behind the top-up refunds section: whether the list of top-ups
// that may be given back is loading, loaded, failed or needs a newer engine;
// which top-up's confirmation is open; which refund is on its way (one at a
// time); the outcome line of each refund of this run; the last refund failure.
//
// GUI thread only. Both requests run on the thread pool. A list that arrives
// after a sign-out (`clear()`) or a newer refresh belongs to another moment
// and is dropped, so one account's top-ups never show for the next.
#pragma once

#include "core/account/AccountError.h"
#include "core/base/Result.h"
#include "core/money/NVRefundOptions.h"
#include "core/money/NVTopupRefundAnswer.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class TopupRefundDesk : public QObject {
    Q_OBJECT
public:
    enum class PhaseKind { idle, loading, loaded, outdated, failed };
    struct Phase {
        PhaseKind kind = PhaseKind::idle;
        NVRefundOptions options; // when loaded
        bool operator==(const Phase&) const = default;
    };

    struct Backend {
        std::function<Result<NVRefundOptions, AccountError>()> fetch;             // any thread
        std::function<Result<NVTopupRefundAnswer, AccountError>(const QString&)> send; // any thread
        // GUI thread; `refunded` false when the refund was only asked for.
        std::function<void(const QString& purchaseID, bool refunded)> afterRefund;
        std::function<QDateTime()> now;
        // The engine's requests, the wallet told of the refund and reloaded, the system clock.
        static Backend live();
    };

    explicit TopupRefundDesk(Backend backend, QObject* parent = nullptr);
    static TopupRefundDesk& shared();

    const Phase& phase() const { return m_phase; }
    const std::optional<QString>& asking() const { return m_asking; }
    const std::optional<QString>& busy() const { return m_busy; }
    const QMap<QString, QString>& said() const { return m_said; }
    const std::optional<QString>& failure() const { return m_failure; }

    void refresh(bool signedIn);
    void take(const Result<NVRefundOptions, AccountError>& result);
    // Opens one top-up's confirmation, unless a refund is on its way.
    void ask(const QString& purchaseID);
    // The person kept the top-up.
    void keep();
    // Sends the refund of the top-up whose confirmation is open, when it may go.
    void confirm(const QString& language);
    // Sign-out: forgets everything.
    void clear();

Q_SIGNALS:
    void changed();

private:
    void answered(const QString& id, const NVRefundTopup& topup, const QString& language,
                  const Result<NVTopupRefundAnswer, AccountError>& result);

    Backend m_backend;
    Phase m_phase;
    std::optional<QString> m_asking;
    std::optional<QString> m_busy;
    QMap<QString, QString> m_said;
    std::optional<QString> m_failure;
    quint64 m_generation = 0;
};

} // namespace nv
