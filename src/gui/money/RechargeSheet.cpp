/*
 * Carries one top-up from the form to the arrived money. User actions and change signals from the
 * guard state and the store update m_in or the fields behind it, and render() then hands the whole
 * set to the view. pay() sends the top-up; its reply marks the checkout as opened and records the
 * balance of that moment. Later balance changes reach checkArrival(), which compares them with
 * that record and asks the store about the purchase once the balance is higher. Store and region
 * replies may come after the sheet is gone, so their callbacks hold a QPointer and test it first.
 */
#include "gui/money/RechargeSheet.h"

#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/onboarding/AboutYouDesk.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/support/LegalUpdateDesk.h"
#include "core/wallet/MoneyStore.h"
#include "gui/design/NVAnnounce.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/support/LegalUpdateSheet.h"
#include "platform/Clipboard.h"

#include <QPointer>
#include <QCloseEvent>

namespace nv {

RechargeSheetView* RechargeSheet::open(GuardState& state, const RechargeRequest& request, QWidget* over,
                                       Services services)
{
    // The view has to exist before its controller can attach to it, so it starts with empty
    // actions; the RechargeSheet constructor sets the real ones before show().
    RechargeSheetActions none;
    auto* view = new RechargeSheetView(std::move(none), false, {}, over ? over->window() : nullptr);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowModality(over ? Qt::WindowModal : Qt::ApplicationModal);
    // No pointer is kept: the constructor makes the view its parent, so the controller is deleted
    // with the view, which WA_DeleteOnClose removes once it closes.
    new RechargeSheet(state, request, view, std::move(services));
    view->show();
    return view;
}

RechargeSheetView* RechargeSheet::open(GuardState& state, const RechargeRequest& request, QWidget* over)
{
    return open(state, request, over, Services{});
}

RechargeSheet* RechargeSheet::of(RechargeSheetView* view)
{
    // The controller is a direct child of its view, so deeper widgets need no search. Null comes
    // back for a null view or one without a controller.
    return view ? view->findChild<RechargeSheet*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

RechargeSheet::RechargeSheet(GuardState& state, const RechargeRequest& request, RechargeSheetView* view,
                             Services services)
    : QObject(view), m_state(state), m_request(request), m_view(view), m_services(std::move(services))
{
    // Each service falls back by itself, so a caller can replace just the clock, say, and keep the
    // rest.
    if (!m_services.store)
        m_services.store = &MoneyStore::shared();
    if (!m_services.regions)
        m_services.regions = &AboutYouDesk::shared();
    if (!m_services.sharedLegal)
        m_services.sharedLegal = &LegalUpdateDesk::shared();
    if (!m_services.play)
        m_services.play = [](QuobiSfx sfx) { QuobiSoundPlayer::shared().play(sfx, QuobiSoundPlace::page); };
    if (!m_services.announce)
        m_services.announce = [](const QString& text) { NVAnnounce::polite(text); };
    if (!m_services.now)
        m_services.now = [] { return QDateTime::currentDateTimeUtc(); };

    // The sheet's own agreement desk: it shows its record whenever this sheet asks.
    LegalUpdateDesk::Setup setup;
    setup.linked = [] { return true; };
    setup.windowFree = [] { return true; };
    m_agreeDesk = new LegalUpdateDesk(std::move(setup), this);
    LegalUpdateSheet::follow(*m_agreeDesk, m_view);
    // The signal does not say what changed, so the last state is kept in m_agreeShown: only the
    // step from shown to not shown counts as a closing.
    connect(m_agreeDesk, &LegalUpdateDesk::changed, this, [this] {
        const bool shown = m_agreeDesk->presented().has_value();
        if (m_agreeShown && !shown)
            termsClosed();
        m_agreeShown = shown;
    });

    RechargeSheetActions actions;
    actions.onPickState = [this](const QString& code) { pickState(code); };
    actions.onPay = [this] { pay(); };
    actions.onClose = [this] { m_view->dismiss(); };
    actions.onCheckAgain = [this] { checkAgain(); };
    actions.onProblemAction = [this](const TopupProblem::Action& action) { act(action); };
    m_view->setActions(std::move(actions));

    followWorld();
    // Installed before open() calls show(), so the first Show event is already seen and reported
    // to the router.
    m_view->installEventFilter(this);

    // Recorded before the signals are connected, so the first change that leaves the balance alone
    // is not taken for a movement.
    if (const std::optional<WalletInfo> wallet = m_state.moneyWallet())
        m_lastBalance = wallet->balanceMinor;
    const auto follow = [this] {
        const std::optional<WalletInfo> wallet = m_state.moneyWallet();
        const std::optional<qint64> balance = wallet ? std::optional(wallet->balanceMinor) : std::nullopt;
        // The new balance is stored before the call because checkArrival() reads m_lastBalance. A
        // wallet that disappears counts as a change too and leaves it empty.
        if (balance != m_lastBalance) {
            m_lastBalance = balance;
            checkArrival();
        }
        followWorld();
        loadStates();
        render();
    };
    connect(&m_state, &GuardState::changed, this, follow);
    connect(m_services.store, &MoneyStore::changed, this, follow);
    loadStates();
    render();
}

// The published price wins over the one in the request. With 1000 in the request and 1200 listed
// for the same item the result is 1200; without a price list, or with the item not in it, it stays
// 1000.
qint64 RechargeSheet::minor() const
{
    if (const std::optional<PricingInfo> pricing = m_state.moneyPricing()) {
        for (const PricedItem& item : pricing->topups()) {
            if (item.item == m_request.item)
                return item.amountMinor;
        }
    }
    return m_request.minor;
}

std::optional<RechargeData> RechargeSheet::data() const
{
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    const std::optional<PricingInfo> pricing = m_state.moneyPricing();
    // Both are needed for the texts; an empty result puts the view into its loading state.
    if (!wallet || !pricing)
        return std::nullopt;
    return RechargeData::make(m_request.item, minor(), *wallet, *pricing, NVLanguage::current());
}

std::optional<RechargeStatePick> RechargeSheet::statePick() const
{
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    // Engine version 54 gives no question, 55 does. Without a pick, pay() sends no state and is
    // not held back by one.
    if (!wallet || !wallet->stateQuestionCountry || m_state.engineVersion() < kStateVersion)
        return std::nullopt;
    return RechargeStatePick::make(m_stateRegions, m_stateChosen, m_stateFailed, NVLanguage::current());
}

void RechargeSheet::followWorld()
{
    // The mascot's world follows protection while the sheet is open.
    NVScopeValues values = NVScope::on(m_view).values();
    const QuobiWorld world = QuobiWorlds::of(m_state);
    if (values.world == world)
        return;
    values.world = world;
    NVScope::on(m_view).set(values);
}

void RechargeSheet::render()
{
    // Only these two are worked out anew; busy, opened, problem, status, copied and added stay in
    // m_in from one render to the next.
    m_in.data = data();
    m_in.statePick = statePick();
    m_view->setInputs(m_in);
}

void RechargeSheet::pickState(const QString& code)
{
    // The menu's placeholder row carries an empty code, so picking it takes the choice back.
    m_stateChosen = code.isEmpty() ? std::nullopt : std::optional(code);
    render();
}

void RechargeSheet::pay()
{
    const std::optional<RechargeData> d = data();
    const std::optional<RechargeStatePick> pick = statePick();
    // The pay button is disabled on the same conditions, but pay() is public and must hold to them
    // by itself.
    if (!d || d->over || m_in.busy || m_in.opened || (pick && pick->holdsPayment()))
        return;
    // Set before the request goes out, so that a reply arriving inside topup() can still clear it.
    m_in.busy = true;
    m_in.status.clear();
    m_in.problem.reset();
    m_in.copied = false;
    const std::optional<QString> state = pick ? pick->chosen : std::nullopt;
    const QPointer<RechargeSheet> self(this);
    const bool sent = m_services.store->topup(m_request.item, state, [self](const std::optional<MoneyError>& error) {
        if (!self)
            return;
        self->m_in.busy = false;
        // A checkout whose page did not open is paid through its copied
        // address: it is waited for like one that opened, and never offered twice.
        if (!error || error->checkoutUnopened())
            self->followCheckout();
        // For a checkout whose page did not open both parts apply: followCheckout() has run above,
        // and the error still becomes the problem card below.
        if (!error) {
            self->m_in.status = nv::tr(QStringLiteral("wallet.payPageOpened"));
            self->render();
            return;
        }
        const std::optional<WalletInfo> wallet = self->m_state.moneyWallet();
        const TopupProblem problem = TopupProblem::make(*error, wallet ? std::optional(wallet->currency) : std::nullopt,
                                                        NVLanguage::current(), self->m_services.now());
        self->m_in.problem = problem;
        self->render();
        self->m_services.announce(problem.title + u' ' + problem.message);
        // The guard state supplies the prices shown here, and it is refreshed only after the
        // store's reload has come back.
        if (problem.refreshPrices) {
            GuardState* state = &self->m_state;
            self->m_services.store->load(true, [self, state] {
                if (self)
                    state->refresh();
            });
        }
    });
    if (!sent)
        m_in.busy = false;
    render();
}

void RechargeSheet::followCheckout()
{
    // Nothing sets opened back to false, so pay() stays shut for the rest of the sheet's life.
    m_in.opened = true;
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    m_balanceAtOpen = wallet ? std::optional(wallet->balanceMinor) : std::nullopt;
    // Kept by the sheet: the store stops following it once it is paid.
    m_purchase = m_services.store->pendingPurchase();
}

void RechargeSheet::act(const TopupProblem::Action& action)
{
    if (const auto* agree = std::get_if<TopupProblem::Action::Agree>(&action.value)) {
        m_agreeDesk->took(agree->legal);
        m_agreeDesk->present(agree->legal);
    } else if (const auto* page = std::get_if<TopupProblem::Action::AgreePage>(&action.value)) {
        // The address is copied into the callback, since page points into an action that may be
        // gone when the browser answers.
        m_services.store->openURL(page->url, [sheet = QPointer<RechargeSheet>(this), url = page->url](bool opened) {
            if (opened || !sheet)
                return;
            sheet->m_in.problem = TopupProblem::browserFailed(url, NVLanguage::current());
            sheet->render();
        });
    } else if (const auto* copy = std::get_if<TopupProblem::Action::CopyLink>(&action.value)) {
        const QString address = copy->url.toString(QUrl::FullyEncoded);
        platform::Clipboard& board = platform::Clipboard::shared();
        board.setPlainText(address);
        // Read back from the clipboard, so the button says copied only when the address is really
        // there.
        m_in.copied = board.plainText() == address;
        render();
    }
}

void RechargeSheet::checkAgain()
{
    m_services.store->load(true);
    m_state.refresh();
}

void RechargeSheet::termsClosed()
{
    // Closing does not mean agreeing: while the desk still requires terms, the card with its agree
    // button stays.
    if (m_agreeDesk->required() && m_agreeDesk->required()->terms)
        return;
    if (!m_in.problem || !std::holds_alternative<TopupProblem::Action::Agree>(m_in.problem->action.value))
        return;
    m_in.problem.reset();
    m_in.status = nv::tr(QStringLiteral("pay.err.agreed"));
    render();
    m_services.sharedLegal->ask();
}

void RechargeSheet::checkArrival()
{
    // The rise must be strict. With 500 at opening, 500 or 400 is ignored and 1500 goes on; a
    // missing balance on either side ends it too.
    if (!m_in.opened || m_in.added || !m_balanceAtOpen || !m_lastBalance || *m_lastBalance <= *m_balanceAtOpen)
        return;
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    if (!wallet)
        return;
    // The figures are fixed now, so a balance that moves again before the store answers does not
    // mix into this result.
    const qint64 price = minor();
    const MoneyCurrency currency = wallet->currency;
    const qint64 after = *m_lastBalance;
    const qint64 before = *m_balanceAtOpen;
    const QPointer<RechargeSheet> self(this);
    m_services.store->purchaseState(
        m_purchase, [self, price, currency, after, before](const std::optional<NVPurchaseInfo>& info, bool answered) {
            // The first check to come back wins.
            if (!self || self->m_in.added)
                return;
            self->m_in.added = RechargeAdded::make(info, answered, price, before, after, currency, NVLanguage::current());
            self->render();
            self->m_services.play(QuobiSfx::clink);
            self->m_services.announce(self->m_in.added->title);
        });
}

void RechargeSheet::loadStates()
{
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    // A loaded list stays for the sheet's life; a new country is asked once.
    if (!wallet || !wallet->stateQuestionCountry || m_stateRegions || m_statesFor == wallet->stateQuestionCountry
        || m_state.engineVersion() < kStateVersion)
        return;
    // Noted before the request, so the changes that follow do not ask again. It also stays after a
    // failure: the same country is not retried, another one is.
    m_statesFor = wallet->stateQuestionCountry;
    m_stateFailed = false;
    const QPointer<RechargeSheet> self(this);
    m_services.regions->loadRegions(*wallet->stateQuestionCountry, this, [self](const std::optional<NVSetupRegions>& got) {
        if (!self)
            return;
        // An empty list counts as a failure, and the form then leaves the state card out.
        if (got && !got->regions.isEmpty())
            self->m_stateRegions = got->regions;
        else
            self->m_stateFailed = true;
        self->render();
    });
}

bool RechargeSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view) {
        // A minimised window hides its sheets only for the while; they are still open.
        if (event->type() == QEvent::Show && !event->spontaneous())
            AppRouter::shared().setSpendSheetOpen(true);
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            AppRouter::shared().setSpendSheetOpen(false);
        else if (event->type() == QEvent::Close && m_in.busy && !m_view->dismissing()) {
            // Returning true keeps the event from the view's closeEvent(), and ignore() tells Qt
            // that the close was refused. dismiss() raises its flag first and so passes even while
            // busy.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nv
