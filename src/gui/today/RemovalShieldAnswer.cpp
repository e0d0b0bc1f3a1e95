/*
 * Builds the two buttons and ties them to the desk: a click passes the answer to the desk, and the
 * desk's change signal comes back to enable or disable both.
 */
#include "gui/today/RemovalShieldAnswer.h"

#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/today/TodayText.h"

#include <QPointer>

namespace nv {

namespace {
constexpr qreal kShieldNarrow = 300;
constexpr qreal kShieldGap = 12;
} // namespace

RemovalShieldAnswer::RemovalShieldAnswer(GuardState& state, RemovalShieldDesk& desk, NVButtonStyle::Size size,
                                         QWidget* parent)
    : QWidget(parent)
{
    // At a width of 300 each answer gets (300 - 12) / 2 = 144 points.
    auto* columns = new NVEqualColumns(2, kShieldNarrow, kShieldGap, 1, this);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, size, true};
    m_on = new NVButton(nv::tr(QStringLiteral("mac.shield.on")), style, this);
    m_on->setObjectName(QStringLiteral("nv.today.shieldOn"));
    m_notNow = new NVButton(TodayText::page(QStringLiteral("common.notNow")), style, this);
    m_notNow->setObjectName(QStringLiteral("nv.today.shieldNotNow"));
    columns->addWidget(m_on);
    columns->addWidget(m_notNow);

    // The desk is the connection's context, so the connection ends with it. The state has no such
    // tie, so a guarded pointer turns the click into nothing once the state is gone.
    QPointer<GuardState> held(&state);
    connect(m_on, &QAbstractButton::clicked, &desk, [&desk, held] {
        if (held)
            desk.turnOn(*held);
    });
    connect(m_notNow, &QAbstractButton::clicked, &desk, &RemovalShieldDesk::notNow);
    // Disabling this widget disables both child buttons.
    const auto follow = [this, &desk] { setEnabled(!desk.busy()); };
    connect(&desk, &RemovalShieldDesk::changed, this, follow);
    // The desk may already be busy at this point, and the signal tells only of later changes.
    follow();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace nv
