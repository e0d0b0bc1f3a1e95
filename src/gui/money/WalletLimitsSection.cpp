/*
 * Funnels the constructor's call and three change signals into one redraw, which takes a snapshot
 * of what the card shows and compares it with the last one. An equal snapshot ends the pass; a
 * different one creates the card, updates it in place or removes it. The snapshot also holds the
 * wallet that a pressed choice is passed to the desk with, so the figures drawn and the wallet
 * acted on stay together.
 */
#include "gui/money/WalletLimitsSection.h"

#include "core/l10n/NVLanguage.h"
#include "core/money/LimitsData.h"
#include "core/protection/GuardState.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/WalletLimitsDesk.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/money/WalletLimitsView.h"

#include <QPointer>

namespace nv {

WalletLimitsSection::WalletLimitsSection(GuardState& state, bool showsTitle, MoneyStore& store, WalletLimitsDesk& desk,
                                         QWidget* parent)
    : QWidget(parent), m_state(state), m_showsTitle(showsTitle), m_store(store), m_desk(desk)
{
    setObjectName(QStringLiteral("spend-limits"));
    nvVStack(0, {}, this);
    connect(&state, &GuardState::changed, this, &WalletLimitsSection::redraw);
    connect(&store, &MoneyStore::changed, this, &WalletLimitsSection::redraw);
    connect(&desk, &WalletLimitsDesk::changed, this, &WalletLimitsSection::redraw);
    redraw();
}

void WalletLimitsSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_state.walletAvailability().kind == WalletAvailability::Kind::Ready)
        m_store.load(false);
}

void WalletLimitsSection::redraw()
{
    const std::optional<WalletInfo> wallet = m_state.moneyWallet();
    const bool shows = wallet && wallet->walletActive
                       && m_state.walletAvailability().kind == WalletAvailability::Kind::Ready;
    // The protection state publishes every few seconds: the card is made again only when what it shows changed.
    std::optional<Drawn> drawn;
    if (shows)
        drawn = Drawn{LimitsData::make(*wallet, NVLanguage::current()), m_desk.status(), m_desk.busy(),
                      QuobiWorlds::of(m_state), *wallet};
    // m_drawn starts empty, which equals the snapshot of a hidden card; the flag lets the first
    // pass through all the same.
    if (m_drawnOnce && drawn == m_drawn)
        return;
    m_drawnOnce = true;
    m_drawn = drawn;
    if (!shows) {
        if (m_view) {
            m_view->hide();
            // Deletion waits for the event loop, so a card whose own click led here is not
            // destroyed under its handler. Clearing the pointer makes showing() false at once and
            // lets a later pass build a new card.
            m_view->deleteLater();
            m_view = nullptr;
        }
        return;
    }
    nvScope(this, {.world = QuobiWorlds::of(m_state)});
    // The card stays and shows the new figures, so the choice with the keyboard focus keeps it.
    if (m_view) {
        m_view->setInputs(drawn->data, m_desk.status(), m_desk.busy());
        return;
    }
    // The card can outlive the desk, so the click handler checks this guarded pointer before it
    // uses it.
    QPointer<WalletLimitsDesk> desk(&m_desk);
    m_view = new WalletLimitsView(drawn->data, m_showsTitle, m_desk.status(), m_desk.busy(),
                                  [this, desk](WalletLimitsDesk::Kind kind, qint64 minor) {
                                      // The wallet the choice is made against is the one shown now.
                                      if (desk && m_drawn)
                                          desk->choose(kind, minor, m_drawn->wallet);
                                  },
                                  this);
    layout()->addWidget(m_view);
}

} // namespace nv
