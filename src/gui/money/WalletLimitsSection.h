// The spending-limits section: the limits card of the wallet in use, drawn
// again whenever the protection state, the wallet store or the limits desk
// change, and nothing at all while the wallet cannot be used. Coming on
// screen it asks for a fresh wallet (the store skips a recent load).
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class MoneyStore;
class WalletLimitsDesk;

class WalletLimitsSection : public QWidget {
    Q_OBJECT
public:
    WalletLimitsSection(GuardState& state, bool showsTitle, MoneyStore& store, WalletLimitsDesk& desk,
                        QWidget* parent = nullptr);

    bool showing() const { return m_view != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    GuardState& m_state;
    bool m_showsTitle;
    MoneyStore& m_store;
    WalletLimitsDesk& m_desk;
    QWidget* m_view = nullptr;
};

} // namespace nv
