// What the wallet page's balance hero hands its coin jar: how full the jar
// looks, whether the wallet is ready, loading or offline, the balance text,
// the credit whose coin drop to play, and whether money was just added.
#pragma once

#include "core/money/WalletPageData.h"

#include <QString>

#include <optional>

namespace nv {

enum class WalletJarLook { empty, low, normal, plenty };
enum class WalletHeroMode { ready, loading, offline };

struct WalletJarInputs {
    static constexpr double kHeight = 240;

    WalletJarLook look = WalletJarLook::empty;
    WalletHeroMode mode = WalletHeroMode::loading;
    QString balance;
    std::optional<QString> dropToken;
    bool justAdded = false;
    double height = kHeight;

    static WalletJarLook lookOf(const WalletPageData& data);
    // `offline` is the offline note in the current language.
    static WalletHeroMode modeOf(const WalletPageData& data, const QString& offline);
    static WalletJarInputs make(const WalletPageData& data, const QString& offline,
                                const std::optional<QString>& dropToken, bool justAdded);

    bool operator==(const WalletJarInputs&) const = default;
};

} // namespace nv
