#include "gui/today/ExtraTimeSheet.h"

#include "core/base/Clock.h"
#include "core/display/NVGuardAdapters.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/display/NVWalletSlot.h"
#include "core/l10n/NVLanguage.h"
#include "core/money/TargetName.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/NVRootModifier.h"
#include "gui/display/NVSectorCard.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/today/FreeStepView.h"
#include "gui/today/TodayLayout.h"
#include "gui/today/TodayText.h"

#include <QScrollArea>
#include <QShowEvent>

namespace nv {

namespace {
using SK = NVSector::State::Kind;

std::optional<NVSector> sectorOf(const GuardState& state, const QString& target)
{
    const std::optional<NVSector::Key> key = NVSector::keyFromRaw(target);
    if (!key)
        return std::nullopt;
    return NVSectorAdapter::nvSector(NVGuardValues::of(state), *key, Clock::now());
}
} // namespace

ExtraTimeSheet::ExtraTimeSheet(QString target, GuardState& state, DoorDesk& doors, Actions actions,
                               std::optional<NVDoorKind> ask, QWidget* parent)
    : QDialog(parent), m_target(std::move(target)), m_state(state), m_doors(doors), m_actions(std::move(actions)),
      m_ask(ask)
{
    setModal(true);
    setObjectName(QStringLiteral("nv.extra"));
    setFixedWidth(kWidth);
    setMaximumHeight(kMaxHeight);
    nvFill(this, NVRoleKey::canvas);
    nvRoot(this);

    const std::optional<NVSector> sector = sectorOf(state, m_target);
    setWindowTitle(TodayText::page(QStringLiteral("free.shield.title"),
                                   {QuobiStrings::Arg::text(sector ? sector->name() : TargetName::of(m_target))}));

    auto* outer = nvVStack(0, {}, this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAccessibleName(windowTitle());
    auto* body = new QWidget(scroll);
    auto* column = nvVStack(0, {20, 20, 20, 16}, body);
    m_cardHolder = new QWidget(body);
    nvVStack(0, {}, m_cardHolder);
    column->addWidget(m_cardHolder);
    m_steps = new FreeStepView(m_target, state, doors,
                               {[this] { reject(); }, [this] { if (m_actions.onSignIn) m_actions.onSignIn(); },
                                [this] { if (m_actions.onUseWallet) m_actions.onUseWallet(m_target); },
                                [this](const std::optional<FreeStep>&) { rebuildCard(); }},
                               body);
    column->addWidget(m_steps);
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto* foot = nvVStack(0, {20, 4, 20, 20});
    m_close = new NVButton(TodayText::page(QStringLiteral("common.close")),
                           {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, this);
    m_close->setObjectName(QStringLiteral("nv.extra.close"));
    m_close->setShortcut(Qt::Key_Escape);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    foot->addWidget(m_close);
    outer->addLayout(foot);

    connect(&m_state, &GuardState::changed, this, &ExtraTimeSheet::rebuildCard);
    connect(&m_doors, &DoorDesk::changed, this, &ExtraTimeSheet::rebuildCard);
    rebuildCard();
}

void ExtraTimeSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_ask && !m_steps->step())
        m_steps->setStep(FreeStep::confirm(*m_ask));
}

void ExtraTimeSheet::rebuildCard()
{
    const bool stepping = m_steps->step().has_value();
    m_close->setVisible(!stepping);
    QLayout* holder = m_cardHolder->layout();
    TodayLayout::clearLater(m_cardHolder);
    const std::optional<NVSector> sector = sectorOf(m_state, m_target);
    if (stepping || !sector)
        return;

    const bool rests = sector->state.kind == SK::closed || sector->state.kind == SK::pending;
    NVSectorCard::Inputs in;
    in.sector = *sector;
    if (rests && sector->key != NVSector::Key::vert) {
        NVDoorPairStatus doors =
            NVGuardAdapters::nvDoors(NVGuardValues::of(m_state), m_target, Clock::now(), NVLanguage::current());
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
