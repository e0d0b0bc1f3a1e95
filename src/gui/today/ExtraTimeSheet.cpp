/*
 * Shows either a target's card or its request steps in one dialog, and rebuildCard() decides
 * which. It runs at the end of construction, when the guard state or the door desk reports a
 * change, and when the step view reports a step. Pressing a door on the card sets a step, whose
 * report swaps the card for the steps; a step reset to none brings the card back. State and desk
 * are held by reference, so both must outlive the sheet.
 */
#include "gui/today/ExtraTimeSheet.h"

#include "core/base/Clock.h"
#include "core/display/NVGuardAdapters.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/display/NVWalletSlot.h"
#include "core/l10n/NVLanguage.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/wallet/MoneyStore.h"
#include "gui/display/NVSectorCard.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/today/FreeStepView.h"
#include "gui/today/TodayLayout.h"
#include "gui/today/TodayText.h"

#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>

namespace nv {

namespace {
using SK = NVSector::State::Kind;

// Gives nothing when the raw target names no sector key; rebuildCard() then shows no card.
std::optional<NVSector> sectorOf(const GuardState& state, const QString& target)
{
    const std::optional<NVSector::Key> key = NVSector::keyFromRaw(target);
    if (!key)
        return std::nullopt;
    return NVSectorAdapter::nvSector(NVGuardValues::withDeepFocus(state), *key, Clock::now());
}
} // namespace

ExtraTimeSheet::ExtraTimeSheet(QString target, GuardState& state, DoorDesk& doors, Actions actions,
                               std::optional<NVDoorKind> ask, QWidget* parent)
    : ExtraTimeSheet(std::move(target), state, doors, std::move(actions), ask, new QWidget, new QWidget, parent)
{
}

// The base class takes body and foot before this class's members exist, so the public constructor
// creates them in its delegating call. Here `foot` can then be passed to the base and also kept in
// m_foot.
ExtraTimeSheet::ExtraTimeSheet(QString target, GuardState& state, DoorDesk& doors, Actions actions,
                               std::optional<NVDoorKind> ask, QWidget* body, QWidget* foot, QWidget* parent)
    : NVFitSheet(kWidth, 20, 0, false, {}, new QWidget, body, foot, parent), m_target(std::move(target)),
      m_state(state), m_doors(doors), m_actions(std::move(actions)), m_ask(ask), m_foot(foot)
{
    setModal(true);
    setObjectName(QStringLiteral("nv.extra"));
    setHeightRange(0, kMaxHeight);
    headPart()->hide(); // the card is the sheet's head
    if (scroller())
        scroller()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    nvFill(this, NVRoleKey::canvas);

    auto* column = nvVStack(0, {}, body);
    // The card's least height is its doors stacked at their narrowest; the body
    // takes its height at the sheet's width instead, so nothing scrolls that fits.
    body->setMinimumHeight(1);
    m_cardHolder = new QWidget(body);
    nvVStack(0, {}, m_cardHolder);
    column->addWidget(m_cardHolder);
    // The step view's constructor builds without calling stepChanged, so rebuildCard() cannot run
    // before m_steps is assigned. The lambdas look m_actions up at the press and skip a function
    // that was not given.
    m_steps = new FreeStepView(m_target, state, doors,
                               {[this] { reject(); }, [this] { if (m_actions.onSignIn) m_actions.onSignIn(); },
                                [this] { if (m_actions.onUseWallet) m_actions.onUseWallet(m_target); },
                                [this](const std::optional<FreeStep>&) { rebuildCard(); }},
                               body);
    column->addWidget(m_steps);
    column->addStretch(1);

    auto* footColumn = nvVStack(0, {0, 16, 0, 0}, foot);
    auto* close = new NVButton(TodayText::page(QStringLiteral("common.close")),
                               {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, foot);
    close->setObjectName(QStringLiteral("nv.extra.close"));
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    footColumn->addWidget(close);

    connect(&m_state, &GuardState::changed, this, &ExtraTimeSheet::rebuildCard);
    connect(&m_doors, &DoorDesk::changed, this, &ExtraTimeSheet::rebuildCard);
    rebuildCard();
}

void ExtraTimeSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    // The door asked for is applied only while no step is set, so a step already under way is not
    // thrown back to its confirmation.
    if (m_ask && !m_steps->step())
        m_steps->setStep(FreeStep::confirm(*m_ask));
    // The wallet way names a price: without a price list yet, the money store brings one.
    if (m_state.walletAvailability().kind == WalletAvailability::Kind::Ready && !m_state.moneyPricing())
        MoneyStore::shared().load(false);
}

void ExtraTimeSheet::rebuildCard()
{
    // The foot's button and the steps' cancel buttons all take Escape. Hiding the foot also takes
    // its shortcut out of play, since Qt does not fire the shortcuts of hidden widgets.
    const bool stepping = m_steps->step().has_value();
    // The steps carry their own ways out.
    m_foot->setVisible(!stepping);
    // The sheet takes the height of what it shows once that is laid out.
    QTimer::singleShot(0, this, &NVFitSheet::refit);
    QLayout* holder = m_cardHolder->layout();
    const TodayLayout::Refill refill(m_cardHolder);
    const std::optional<NVSector> sector = sectorOf(m_state, m_target);
    setWindowTitle(m_steps->sheetTitle(sector));
    if (scroller())
        scroller()->setAccessibleName(windowTitle());
    // Title and foot are already set by now, so they are right even when no card is added.
    if (stepping || !sector)
        return;

    // The wallet way and the doors are offered only at rest, that is closed or pending; in other
    // states the slot is hidden and the doors stay unset. The key `vert` gets no doors even at
    // rest but keeps its wallet slot.
    const bool rests = sector->state.kind == SK::closed || sector->state.kind == SK::pending;
    NVSectorCard::Inputs in;
    in.sector = *sector;
    if (rests && sector->key != NVSector::Key::vert) {
        NVDoorPairStatus doors =
            NVGuardAdapters::nvDoors(NVGuardValues::of(m_state), m_target, Clock::now(), NVLanguage::current());
        // A request in progress overrides the status derived from the state, for its own door
        // only: with `now` being asked, doors.now reads working while doors.later keeps what
        // nvDoors() gave.
        if (const auto busy = m_doors.working().constFind(m_target); busy != m_doors.working().constEnd())
            (*busy == NVDoorKind::now ? doors.now : doors.later) = NVDoorStatus::working();
        in.doors = doors;
    }
    in.doorsLeft = m_state.passesLeft();
    in.wallet = rests ? NVWalletSlot::make(m_state.walletAvailability(), m_state.moneyPricing(), m_target,
                                           NVLanguage::current())
                      : NVWalletSlot::hidden();
    in.fillsRow = true;
    NVSectorCard::Actions actions;
    // Setting the step leads back into rebuildCard() through stepChanged, which is how the card
    // gives way to the confirmation.
    actions.onDoor = [this](NVDoorKind kind) { m_steps->setStep(FreeStep::confirm(kind)); };
    actions.onUseWallet = [this] {
        if (m_actions.onUseWallet)
            m_actions.onUseWallet(m_target);
    };
    actions.onSignIn = [this] {
        if (m_actions.onSignIn)
            m_actions.onSignIn();
    };
    holder->addWidget(new NVSectorCard(in, actions, m_cardHolder));
}

} // namespace nv
