/*
 * Chooses between a message page and the full wallet page, and feeds the full page with data
 * gathered from the state, the store and the buying desk. Change signals ask m_soon, which leads
 * to redraw(); there the page widget is replaced when its key changes and otherwise kept and given
 * new inputs. Loads are started by the signal handlers, by showEvent() and by the page's own
 * refresh action, not by redraw().
 */
#include "gui/money/WalletContent.h"

#include "core/base/Clock.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "core/wallet/MoneyStore.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiMessagePage.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/money/WalletPageView.h"

#include <QCalendar>
#include <QShowEvent>

#include <cmath>

namespace nv {

namespace {

using AK = WalletAvailability::Kind;

} // namespace

// The state, the store and the buying desk are held by reference and must outlive this widget.
WalletContent::WalletContent(GuardState& state, MoneyStore& store, BuyingGuardDesk& buying, Actions actions,
                             QWidget* parent)
    : QWidget(parent), m_state(state), m_store(store), m_buying(buying), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.wallet.content"));
    nvVStack(0, {}, this);
    m_ready = state.walletAvailability().kind == AK::Ready;
    // A starting point for the comparison below, so payments already known at construction do not
    // count as new and cause a load.
    m_paidIntents = state.intentPaid();
    const auto changed = [this] { m_soon.ask(); };
    connect(&state, &GuardState::changed, this, [this] {
        // A wallet that turns ready, or a spend the server confirmed, loads afresh.
        const bool ready = m_state.walletAvailability().kind == AK::Ready;
        // Acts on the change from not ready to ready, not on readiness itself. m_ready must be
        // updated after this test, or the change would go unseen.
        if (ready && !m_ready)
            m_store.load(true);
        m_ready = ready;
        if (m_state.intentPaid() != m_paidIntents) {
            m_paidIntents = m_state.intentPaid();
            m_store.load(true);
        }
        m_soon.ask();
    });
    connect(&store, &MoneyStore::changed, this, [this] {
        // A balance a payment reported leaves the store's other figures (the
        // month, the minutes it buys) to its next load: on screen, that is now.
        if (isVisible() && m_ready && m_store.wallet() && !m_store.loading() && !m_store.loadedAt().isValid())
            m_store.load(false);
        m_soon.ask();
    });
    connect(&buying, &BuyingGuardDesk::changed, this, changed);
    // The page data's words are the language's: a new language draws them again.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, changed);
    // The mascot's toasts (a hidden interaction found on the jar) show over the tab too.
    m_toasts = new SceneToastHost(this);
    // Comes after m_toasts is made, because redraw() raises it. m_shownKey is still empty here and
    // differs from any key, so this first call builds a page.
    redraw();
}

void WalletContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_state.walletAvailability().kind == AK::Ready)
        m_store.load(false);
    m_buying.refresh();
}

WalletPageView* WalletContent::page() const
{
    // Null both before a page exists and while a message page is shown, which lets redraw() use it
    // as the test for the full page.
    return qobject_cast<WalletPageView*>(m_shown);
}

std::optional<QString> WalletContent::focusLockedLine() const
{
    const std::optional<QDateTime>& until = m_state.focusUntil();
    // A focus that ends exactly now no longer locks, so the line goes at the minute it names.
    if (!until || *until <= Clock::now())
        return std::nullopt;
    return nv::tr(QStringLiteral("focus.lockedUntil"), NVFormat::hhmm(*until));
}

WalletPageData WalletContent::data() const
{
    const QDateTime now = Clock::now();
    const NVGuardValues values = NVGuardValues::of(m_state);
    QList<WalletPageData::UseSector> sectors;
    for (const NVSector::Key key : {NVSector::Key::yt, NVSector::Key::ig}) {
        const NVSector sector = NVSectorAdapter::nvSector(values, key, now);
        const double seconds = sector.secondsLeft(now);
        // Part minutes round up and overspent time counts as none: 61 seconds give 2 minutes, 1
        // second gives 1, and -30 seconds give 0.
        sectors << WalletPageData::UseSector{NVSector::rawValue(key),
                                             key == NVSector::Key::yt ? QStringLiteral("YouTube") : QStringLiteral("Instagram"),
                                             qint64(std::ceil(std::max(0.0, seconds) / 60))};
    }
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    // Stays false unless last month is known, its month can be read as a date, and the store's
    // statement reaches back to that month's start. The page data is thus told when the rows may
    // not cover the whole month.
    bool rowsComplete = false;
    if (wallet && wallet->lastMonth) {
        if (const auto start = MonthSummaryData::monthStart(wallet->lastMonth->month))
            rowsComplete = m_store.statementCovers(*start);
    }
    return WalletPageData::make(wallet, m_state.moneyPricing(), m_store.rows(), m_store.keptOffers(), sectors,
                                m_store.error(), NVLanguage::current(), now, rowsComplete, m_store.summariesSeen());
}

void WalletContent::applyWorld()
{
    // The page and its message pages wear the state's world; a sheet opened
    // over them is a window of its own and keeps its own colours.
    nvScope(this, {.world = QuobiWorlds::of(m_state)});
}

void WalletContent::redraw()
{
    m_soon.done();
    applyWorld();
    const WalletAvailability availability = m_state.walletAvailability();
    // The ready page is keyed by its kind alone, so it survives changes of data and language. A
    // message page is keyed by its words too, so a new message builds a new page.
    const std::pair<AK, QString> key{availability.kind,
                                     availability.kind == AK::Ready ? QString() : availability.message()};
    if (m_shownKey != key) {
        if (m_shown) {
            // Hidden at once, so the layout gives it no room beside its successor. The deletion
            // waits for the event loop, because a redraw may be reached from a handler of the page
            // itself.
            m_shown->hide();
            m_shown->deleteLater();
        }
        m_shownKey = key;
        const QString title = nv::tr(QStringLiteral("wallet.title"));
        if (key.first == AK::EngineOutdated) {
            m_shown = new QuobiMessagePage(title, nv::tr(QStringLiteral("mac.wallet.engineOutdated")),
                                           nv::tr(QStringLiteral("settings.title")), [this] {
                                               // The action may be left unset by the owner, and
                                               // calling an empty std::function throws.
                                               if (m_actions.go)
                                                   m_actions.go(NVDestination::settings);
                                           },
                                           this);
        } else if (key.first == AK::SignedOut) {
            m_shown = new QuobiMessagePage(title, nv::tr(QStringLiteral("wallet.signedOut")),
                                           nv::tr(QStringLiteral("settings.signIn")), [this] {
                                               if (m_actions.onSignIn)
                                                   m_actions.onSignIn();
                                           },
                                           this);
        } else if (key.first != AK::Ready) {
            // The remaining kinds have no step to offer, so the page shows the availability's own
            // message without a button.
            m_shown = new QuobiMessagePage(title, key.second, std::nullopt, {}, this);
        } else {
            WalletPageView::Actions a;
            a.onTopup = m_actions.onRecharge;
            a.onUse = m_actions.onUse;
            a.onKeep = [this](const QString& id) { m_store.keepOffer(id); };
            a.onSummaryDone = [this](const QString& month) { m_store.summarySeen(month); };
            a.onRefund = [this](const QString& id) { refund(id); };
            a.onLimits = m_actions.onLimits;
            // Refunds open through the same action as the limits; there is no separate one for the
            // owner to supply.
            a.onRefunds = m_actions.onLimits;
            a.onPayments = [] {
                AppRouter& router = AppRouter::shared();
                // The section is set before the tab is switched, so it is already chosen when the
                // settings tab is opened.
                router.setSettingsSection(QStringLiteral("payments"));
                router.setTab(NVDestination::settings);
            };
            a.onRefresh = [this] {
                m_store.load(true);
                m_state.refresh();
            };
            // Built with empty inputs; the setInputs() call at the end of this same redraw fills
            // it.
            m_shown = new WalletPageView({}, std::move(a), nullptr, this);
        }
        // A page that named itself keeps its name; the fallback is for one that has none.
        m_shown->setObjectName(m_shown->objectName().isEmpty() ? QStringLiteral("nv.wallet.messagePage")
                                                               : m_shown->objectName());
        layout()->addWidget(m_shown);
        // A newly added child is stacked above its older siblings and would cover the toasts.
        m_toasts->raise();
    }
    // Reached on every redraw, not just after a swap: this is how changed figures get to a page
    // that is being kept.
    if (WalletPageView* view = page())
        view->setInputs({data(), m_store.status(), focusLockedLine(), m_buying.walletLine(), m_store.loading(),
                         m_store.refundedPurchases()});
}

// The page hands back just an ID, so the offer is looked up again in the wallet as it is now. If
// the wallet or the offer has gone since the page was drawn, nothing is sent.
void WalletContent::refund(const QString& purchaseID)
{
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    if (!wallet)
        return;
    for (const RefundOffer& offer : wallet->refundOffers) {
        if (offer.purchaseID == purchaseID) {
            m_store.refund(offer);
            return;
        }
    }
}

} // namespace nv
