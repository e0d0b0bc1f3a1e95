/*
 * Shows the wallet's availability as one of three bodies: balance with a button, signed-out line
 * with a button, or icon with a message. update compares the new value with the last one shown,
 * discards the old body when they differ and builds the fitting one from nothing. No label is
 * changed in place, so whatever is to appear must be part of the compared value.
 */
#include "gui/shell/MenuBarWalletRow.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVStack.h"
#include "gui/shell/MenuBarRow.h"

#include <QBoxLayout>
#include <QLabel>

namespace nv {

namespace {

using Kind = WalletAvailability::Kind;

// The parent is also the connection's context, so deleting the body ends both button and
// connection. An empty action makes the press do nothing.
NVButton* compactButton(const QString& title, const QString& name, const std::function<void()>& action, QWidget* parent)
{
    auto* button = new NVButton(title, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact}, parent);
    button->setObjectName(name);
    QObject::connect(button, &NVButton::clicked, parent, [action] {
        if (action)
            action();
    });
    return button;
}

} // namespace

MenuBarWalletRow::MenuBarWalletRow(bool stacked, Actions actions, QWidget* parent)
    : QWidget(parent), m_stacked(stacked), m_actions(std::move(actions))
{
    nvVStack(0, {}, this);
}

void MenuBarWalletRow::update(const WalletAvailability& a)
{
    // m_shown is empty at first and equals no availability, so the first call builds. Later equal
    // values return here, which leaves the button and its keyboard focus alone.
    if (m_shown == a)
        return;
    m_shown = a;
    if (m_body) {
        // Hidden now and deleted later, because the change may come from a press on a button
        // inside this body.
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new QWidget(this);
    layout()->addWidget(m_body);
    QBoxLayout* row = MenuBarRow::sectionLayout(m_body, m_stacked);
    const Qt::Alignment align = m_stacked ? Qt::AlignLeading : Qt::AlignVCenter;
    // The stretch pushes the button to the trailing edge and may shrink to nothing; the spacing
    // after it keeps a smallest gap. A column gets neither, as they would open a vertical hole
    // above the button.
    const auto trailing = [&] {
        if (!m_stacked) {
            row->addStretch(1);
            row->addSpacing(int(NV::Space::s));
        }
    };
    // Ready alone is not enough, since the balance is read from the wallet. Ready without one
    // falls through to the message at the end.
    if (a.kind == Kind::Ready && a.wallet) {
        auto* summary = new QWidget(m_body);
        auto* line = nvHStack(NV::Space::s, {}, summary);
        QLabel* title = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, false, summary);
        title->setText(nv::tr(QStringLiteral("wallet.title")));
        QLabel* balance = NVDisplayText::productLabel(NV::Typography::figure, NVRoleKey::money, false, summary);
        balance->setObjectName(QStringLiteral("balance"));
        balance->setText(a.wallet->balanceText());
        // Title and balance use different text styles, so they are lined up on their baselines
        // rather than their centres.
        line->addWidget(title, 0, Qt::AlignBaseline);
        line->addWidget(balance, 0, Qt::AlignBaseline);
        summary->setAccessibleName(title->text() + QStringLiteral(", ") + balance->text());
        row->addWidget(summary, 0, align);
        trailing();
        row->addWidget(compactButton(nv::tr(QStringLiteral("mac.panel.openWallet")), QStringLiteral("openWallet"),
                                     m_actions.openWallet, m_body),
                       0, align);
        return;
    }
    if (a.kind == Kind::SignedOut) {
        QLabel* text = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text2, m_stacked, m_body);
        text->setObjectName(QStringLiteral("walletText"));
        text->setText(nv::tr(QStringLiteral("wallet.title")) + QStringLiteral(" · ") + nv::tr(QStringLiteral("wallet.signedOut")));
        row->addWidget(text, 0, align);
        trailing();
        row->addWidget(compactButton(nv::tr(QStringLiteral("settings.signIn")), QStringLiteral("signIn"), m_actions.signIn,
                                     m_body),
                       0, align);
        return;
    }
    // Reached by each remaining kind. The text takes all the spare width, while the icon keeps its
    // own.
    auto* icon = new NVIcon(NVIconKind::wallet, 14, false, true, m_body);
    icon->setColor(NV::Role::text2);
    QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, m_body);
    text->setObjectName(QStringLiteral("walletText"));
    text->setText(a.message());
    row->addWidget(icon, 0, align);
    row->addWidget(text, 1, align);
}

} // namespace nv
