// The wallet section of the menu-bar panel: the balance with a button to
// the wallet, a signed-out line with a sign-in button, or why the wallet
// cannot be used now.
#pragma once

#include "core/account/WalletAvailability.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class MenuBarWalletRow : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openWallet;
        std::function<void()> signIn;
    };
    MenuBarWalletRow(bool stacked, Actions actions, QWidget* parent = nullptr);
    // Rebuilds only when the availability changed.
    void update(const WalletAvailability& availability);

private:
    bool m_stacked;
    Actions m_actions;
    std::optional<WalletAvailability> m_shown;
    QPointer<QWidget> m_body;
};

} // namespace nv
