// Whether the wallet can be used now, or the first reason that stands in the
// way: this build cannot pay, the engine is too old, the device is signed out,
// the engine cannot reach the server, the wallet has not come yet, or the
// server has switched it off.
#pragma once

#include "core/money/WalletInfo.h"

#include <QString>

#include <optional>

namespace nv {

struct WalletAvailability {
    enum class Kind { Ready, NotInBuild, EngineOutdated, SignedOut, Offline, Loading, Disabled };

    // What the decision looks at, filled by the protection state from the
    // build, the engine and the account record.
    struct Inputs {
        int builtInKeyCount = 0;                 // usable keys in the build's server-key set
        std::optional<qint64> engineServerKeys;  // the engine's count, when known
        bool accountAvailable = true;
        bool linked = false;
        bool serverReachable = true;
        bool engineInstalled = false;
        qint64 engineVersion = 0;
        std::optional<WalletInfo> wallet;
    };

    // The first engine that relays the wallet.
    static constexpr qint64 kWalletEngine = 43;

    Kind kind = Kind::Loading;
    std::optional<WalletInfo> wallet; // only when ready

    static WalletAvailability decide(const Inputs& in);

    // What to show in place of the balance, or the balance itself when ready.
    QString message() const;

    bool operator==(const WalletAvailability&) const = default;
};

} // namespace nv
