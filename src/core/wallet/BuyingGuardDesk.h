// What screens see of the buying guard: the last guard record read, whether
// a change is on its way, and whether this machine's payment key has to reach
// the engine through an engine update first. It reads the guard, sends a
// change of either switch one at a time, and tells the outcome with a toast.
// GUI thread only; the requests run on the thread pool.
#pragma once

#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/wallet/MoneyError.h"
#include "core/wallet/WalletGuardInfo.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class NVToastCenter;

class BuyingGuardDesk : public QObject {
    Q_OBJECT
public:
    // What the desk asks of the engine and of this machine; tests give fakes.
    struct Backend {
        // The guard as the wallet operation "guard" answers it, with no items.
        std::function<ControlReply()> read;
        std::function<Result<WalletGuardInfo, MoneyError>(std::optional<bool> buyingOff, std::optional<bool> osAuth)> set;
        // Whether a payment key can be kept here, and the key (made on first need).
        std::function<bool()> keyAvailable;
        std::function<std::optional<QString>()> publicKey;
        // The running engine's version, else the installed one's.
        std::function<qint64()> engineVersion;
        NVToastCenter* toasts = nullptr; // the shared centre when none

        static Backend live();
    };

    explicit BuyingGuardDesk(QObject* parent = nullptr);
    explicit BuyingGuardDesk(Backend backend, QObject* parent = nullptr);
    static BuyingGuardDesk& shared();

    const std::optional<WalletGuardInfo>& info() const { return m_info; }
    bool busy() const { return m_busy; }
    bool needsOsKey() const { return m_needsOsKey; }
    // The wallet page's line while buying is off.
    std::optional<QString> walletLine() const;

    void refresh();
    // Absent: leave that switch as it is. Ignored while a change is on its way.
    void change(std::optional<bool> buyingOff, std::optional<bool> osAuth);
    // A root-registered key stood in the way of a payment.
    void noteRootKeyRefusal();

    // The sentence that tells the result of a change.
    static QString outcome(const WalletGuardInfo& info, std::optional<bool> buyingOff, std::optional<bool> osAuth);

Q_SIGNALS:
    void changed();

private:
    Backend m_backend;
    std::optional<WalletGuardInfo> m_info;
    bool m_busy = false;
    bool m_needsOsKey = false;
    // Each read or change takes a number; only the newest one's record is published.
    qint64 m_asked = 0;
};

} // namespace nv
