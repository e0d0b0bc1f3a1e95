/*
 * Stacks a head row, two lines of text and the shared answer widget inside a card that fills this
 * widget. The card handles no clicks and follows no desk state itself: the answer widget does
 * both, and the accessors below pass on its buttons.
 */
#include "gui/today/RemovalShieldOfferCard.h"

#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/today/RemovalShieldAnswer.h"
#include "gui/today/TodayText.h"

#include <QLabel>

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
    // The outer column has no spacing or margins of its own; the space around the content comes
    // from the card's padding.
    nvVStack(0, {}, this)->addWidget(card);
    auto* body = new QWidget(card);
    auto* column = nvVStack(kSpacing, {}, body);
    card->content()->addWidget(body);

    auto* head = new QWidget(body);
    auto* row = nvHStack(kSpacing, {}, head);
    auto* art = new QuobiArt(QStringLiteral("prop_12_gold_padlock"), kArtWidth, std::nullopt, false, head);
    // The padlock is given no accessible name, as the title beside it already says what the card
    // is about.
    art->setAccessibleName(QString());
    row->addWidget(art, 0, Qt::AlignVCenter);
    // A copy, so the new face and size stay with this title and the shared body style is
    // unchanged.
    NVTextStyle titleStyle = NV::Typography::bodyDesktop;
    titleStyle.face = NV::FontFace::sansSemibold;
    titleStyle.size = kTitleSize;
    QLabel* title = TodayText::label(titleStyle, NVRoleKey::text, true, head);
    title->setText(nv::tr(QStringLiteral("mac.shield.title")));
    TodayText::markHeader(title);
    // The title takes the stretch, so it gets the width left beside the picture and long
    // translations wrap there.
    row->addWidget(title, 1, Qt::AlignVCenter);
    column->addWidget(head);

    QLabel* line = TodayText::label(NV::Typography::bodyDesktop, NVRoleKey::text, true, body);
    line->setText(nv::tr(QStringLiteral("mac.shield.line")));
    column->addWidget(line);
    QLabel* why = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, body);
    why->setText(nv::tr(QStringLiteral("mc.shield.cardWhy")));
    column->addWidget(why);

    // Built once and owned through the widget tree, so the pointer stays valid as long as the
    // card's content does.
    m_answer = new RemovalShieldAnswer(state, desk, NVButtonStyle::Size::touch, body);
    column->addWidget(m_answer);

    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

NVButton* RemovalShieldOfferCard::turnOn() const
{
    return m_answer->turnOn();
}

NVButton* RemovalShieldOfferCard::notNow() const
{
    return m_answer->notNow();
}

} // namespace nv
