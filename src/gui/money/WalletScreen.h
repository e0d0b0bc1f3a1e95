// The wallet tab of the main window: the wallet content with the sheets its
// page opens (the spend sheet, the top-up sheet, sign-in and the spending
// limits). It takes the top-ups other screens ask for through the router:
// one that names a current top-up item opens the top-up sheet 0.4 seconds
// later, unless a money sheet is up by then.
#pragma once

#include "core/money/RechargeRequest.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class WalletContent;

class WalletScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRequestDelayMs = 400;

    // The sheets of other parts of the application. `topup` opens the top-up
    // sheet and gives it back; until one is given the checkout opens in the browser.
    struct Sheets {
        std::function<QWidget*(const RechargeRequest&, QWidget* over)> topup;
        std::function<void()> signIn;
    };

    explicit WalletScreen(GuardState& state, Sheets sheets = {}, QWidget* parent = nullptr);

    WalletContent* content() const { return m_content; }
    // A sheet of the tab is up.
    bool spendOpen() const { return m_spend != nullptr; }
    bool rechargeOpen() const { return m_recharge != nullptr; }
    QWidget* limitsSheet() const { return m_limits; }

    void openSpend(const QString& target);
    void openRecharge(const RechargeRequest& request);
    void openLimits();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void takeRechargeItem();
    void topupInBrowser(const RechargeRequest& request);

    GuardState& m_state;
    Sheets m_sheets;
    WalletContent* m_content = nullptr;
    QPointer<QWidget> m_spend;
    QPointer<QWidget> m_recharge;
    QPointer<QWidget> m_limits;
    std::optional<QString> m_lastItemAsk;
};

} // namespace nv
