#include "gui/today/RemovalShieldOfferCard.h"

#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/today/TodayText.h"

#include <QLabel>
#include <QPointer>

namespace nv {

namespace {
constexpr qreal kPadding = 16;
constexpr qreal kOfferCardRadius = 14;
constexpr qreal kSpacing = 12;
constexpr qreal kArtWidth = 56;
constexpr qreal kTitleSize = 18;
} // namespace

RemovalShieldOfferCard::RemovalShieldOfferCard(GuardState& state, RemovalShieldDesk& desk, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.today.shieldCard"));
    auto* card = new NVCard(NVCardStyle::plain, kPadding, kOfferCardRadius, false, this);
    nvVStack(0, {}, this)->addWidget(card);
    auto* body = new QWidget(card);
    auto* column = nvVStack(kSpacing, {}, body);
    card->content()->addWidget(body);

    auto* head = new QWidget(body);
    auto* row = nvHStack(kSpacing, {}, head);
    auto* art = new QuobiArt(QStringLiteral("prop_12_gold_padlock"), kArtWidth, std::nullopt, false, head);
    art->setAccessibleName(QString());
    row->addWidget(art, 0, Qt::AlignVCenter);
    NVTextStyle titleStyle = NV::Typography::bodyDesktop;
    titleStyle.face = NV::FontFace::sansSemibold;
    titleStyle.size = kTitleSize;
    QLabel* title = TodayText::label(titleStyle, NVRoleKey::text, true, head);
    title->setText(nv::tr(QStringLiteral("mac.shield.title")));
    TodayText::markHeader(title);
    row->addWidget(title, 1, Qt::AlignVCenter);
    column->addWidget(head);

    QLabel* line = TodayText::label(NV::Typography::bodyDesktop, NVRoleKey::text, true, body);
    line->setText(nv::tr(QStringLiteral("mac.shield.line")));
    column->addWidget(line);
    QLabel* why = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, body);
    why->setText(nv::tr(QStringLiteral("mc.shield.cardWhy")));
    column->addWidget(why);

    auto* buttons = new QWidget(body);
    // Stacked: the side column is too narrow for both labels on one line.
    auto* pair = nvVStack(kSpacing, {}, buttons);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true};
    m_on = new NVButton(nv::tr(QStringLiteral("mac.shield.on")), style, buttons);
    m_on->setObjectName(QStringLiteral("nv.today.shieldOn"));
    m_notNow = new NVButton(TodayText::page(QStringLiteral("common.notNow")), style, buttons);
    m_notNow->setObjectName(QStringLiteral("nv.today.shieldNotNow"));
    pair->addWidget(m_on);
    pair->addWidget(m_notNow);
    column->addWidget(buttons);

    QPointer<GuardState> held(&state);
    connect(m_on, &QAbstractButton::clicked, &desk, [&desk, held] {
        if (held)
            desk.turnOn(*held);
    });
    connect(m_notNow, &QAbstractButton::clicked, &desk, &RemovalShieldDesk::notNow);
    const auto follow = [buttons, &desk] { buttons->setEnabled(!desk.busy()); };
    connect(&desk, &RemovalShieldDesk::changed, buttons, follow);
    follow();

    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace nv
