// The top-up sheet's flow for one top-up item: it works out the item's texts
// from the wallet and prices the application holds, asks for the tax state
// when the wallet names a country whose state it needs (engines from 55),
// sends the top-up (one checkout per sheet), which opens the checkout page in
// the browser, and then watches the published balance: once it rises the
// sheet tells what arrived, with a clink. A refusal becomes its problem card
// with one remedy: agree to new terms over the sheet, open the terms page, or
// copy the checkout link; a checkout whose page did not open is waited for
// all the same, since its copied link pays it.
//
// It lives as a child of its view (the sheet window) and ends with it. While
// the sheet is up the router takes no navigation; while a top-up is being
// asked for the window cannot be closed by the window manager.
#pragma once

#include "core/money/RechargeRequest.h"
#include "core/scene/QuobiSfx.h"
#include "gui/money/RechargeSheetView.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace nv {

class AboutYouDesk;
class GuardState;
class LegalUpdateDesk;
class MoneyStore;

class RechargeSheet : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kStateVersion = 55;

    // What the sheet reaches beyond the protection state; none: the application's own.
    struct Services {
        MoneyStore* store = nullptr;
        AboutYouDesk* regions = nullptr;
        LegalUpdateDesk* sharedLegal = nullptr;
        std::function<void(QuobiSfx)> play;
        std::function<void(const QString&)> announce;
        std::function<QDateTime()> now;
    };

    // Opens the sheet over `over` (modal to its window); it deletes itself once closed.
    static RechargeSheetView* open(GuardState& state, const RechargeRequest& request, QWidget* over,
                                   Services services);
    static RechargeSheetView* open(GuardState& state, const RechargeRequest& request, QWidget* over);

    RechargeSheetView* view() const { return m_view; }
    LegalUpdateDesk& agreeDesk() const { return *m_agreeDesk; }
    const RechargeSheetInputs& inputs() const { return m_in; }
    static RechargeSheet* of(RechargeSheetView* view);

    void pay();
    void act(const TopupProblem::Action& action);
    void pickState(const QString& code);
    void checkAgain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RechargeSheet(GuardState& state, const RechargeRequest& request, RechargeSheetView* view, Services services);
    qint64 minor() const;
    std::optional<RechargeData> data() const;
    std::optional<RechargeStatePick> statePick() const;
    void render();
    void followWorld();
    void loadStates();
    // The checkout just made is the one to wait for: no other is sent from this sheet.
    void followCheckout();
    void checkArrival();
    void termsClosed();

    GuardState& m_state;
    RechargeRequest m_request;
    RechargeSheetView* m_view;
    Services m_services;
    LegalUpdateDesk* m_agreeDesk = nullptr;

    RechargeSheetInputs m_in;
    std::optional<qint64> m_balanceAtOpen;
    std::optional<QString> m_purchase; // the checkout's purchase
    std::optional<QList<NVSetupRegion>> m_stateRegions;
    bool m_stateFailed = false;
    std::optional<QString> m_statesFor; // the country whose states were asked for
    std::optional<QString> m_stateChosen;
    std::optional<qint64> m_lastBalance;
    bool m_agreeShown = false;
};

} // namespace nv
