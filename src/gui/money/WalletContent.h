// The wallet tab's content: the mascot message page while the wallet cannot
// be used (the engine too old leads to Settings, signed out to sign-in),
// else the full wallet page, whose data it builds afresh from the stores on
// every change. It starts the wallet loads: on coming on screen, when the
// wallet turns ready, and when the engine reports a newly paid spend.
#pragma once

#include "core/account/WalletAvailability.h"
#include "core/kit/NVDestination.h"
#include "core/money/IntentPaid.h"
#include "core/money/RechargeRequest.h"
#include "core/money/WalletPageData.h"
#include "gui/kit/NVSoon.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class BuyingGuardDesk;
class GuardState;
class MoneyStore;
class SceneToastHost;
class WalletPageView;

class WalletContent : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const QString& target)> onUse;
        std::function<void(const RechargeRequest&)> onRecharge;
        std::function<void()> onSignIn;
        std::function<void(NVDestination)> go;
        std::function<void()> onLimits;
    };

    WalletContent(GuardState& state, MoneyStore& store, BuyingGuardDesk& buying, Actions actions,
                  QWidget* parent = nullptr);

    // The full page while the wallet is ready, else none.
    WalletPageView* page() const;
    QWidget* shown() const { return m_shown; }
    SceneToastHost* toasts() const { return m_toasts; }
    WalletPageData data() const;
    std::optional<QString> focusLockedLine() const;

    // Draws again from the stores (done by itself on every change).
    void redraw();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refund(const QString& purchaseID);
    void applyWorld();

    GuardState& m_state;
    MoneyStore& m_store;
    BuyingGuardDesk& m_buying;
    Actions m_actions;
    QWidget* m_shown = nullptr;
    SceneToastHost* m_toasts = nullptr;
    // What the shown page stands for: the availability and its words.
    std::optional<std::pair<WalletAvailability::Kind, QString>> m_shownKey;
    bool m_ready = false;
    QList<IntentPaid> m_paidIntents;
    NVSoon m_soon{this, [this] { redraw(); }};
};

} // namespace nv
