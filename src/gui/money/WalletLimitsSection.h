// The spending-limits section: the limits card of the wallet in use, showing
// in place what changed whenever the protection state, the wallet store or
// the limits desk change, and nothing at all while the wallet cannot be used. Coming on
// screen it asks for a fresh wallet (the store skips a recent load).
#pragma once

#include "core/money/LimitsData.h"
#include "core/money/WalletInfo.h"
#include "gui/design/QuobiColors.h"

#include <QWidget>

#include <optional>

namespace nv {

class GuardState;
class MoneyStore;
class WalletLimitsDesk;
class WalletLimitsView;

class WalletLimitsSection : public QWidget {
    Q_OBJECT
public:
    WalletLimitsSection(GuardState& state, bool showsTitle, MoneyStore& store, WalletLimitsDesk& desk,
                        QWidget* parent = nullptr);

    bool showing() const { return m_view != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the card last showed.
    struct Drawn {
        LimitsData data;
        QString status;
        bool busy = false;
        QuobiWorld world;
        WalletInfo wallet; // the card's choices act on it
        bool operator==(const Drawn&) const = default;
    };
    void redraw();

    GuardState& m_state;
    bool m_showsTitle;
    MoneyStore& m_store;
    WalletLimitsDesk& m_desk;
    WalletLimitsView* m_view = nullptr;
    std::optional<Drawn> m_drawn;
    bool m_drawnOnce = false;
};

} // namespace nv
