/*
 * Lays out a card for each theme and marks the one that matches the stored mode. A click does not
 * touch the marking itself: it stores the mode through QuobiThemes::choose(), and the store's
 * modeChanged signal brings follow() round to set the selection on all cards. A mode changed
 * elsewhere therefore moves the mark by the same path.
 */
#include "gui/mascot/ThemeCards.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/mascot/ThemeCard.h"

namespace nv {

ThemeCards::ThemeCards(QWidget* parent, QuobiSoundPlayer* player)
    : QWidget(parent)
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.themeCards"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Not Fixed upright: a layout holds a fixed widget to its hint, and the
    // pictures grow with the width and push the titles down.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    QHBoxLayout* row = nvHStack(kSpacing, {}, this);
    for (QuobiTheme theme : QuobiThemes::all()) {
        const QuobiSfx sound = theme == QuobiTheme::night ? QuobiSfx::trill : QuobiSfx::chirp2;
        auto* card = new ThemeCard(theme, [theme, sound, player] {
            QuobiThemes::choose(QuobiThemes::mode(theme), sound, player);
        }, this);
        row->addWidget(card, 1);
        m_cards << card;
    }
    connect(&NVAppearance::shared(), &NVAppearance::modeChanged, this, &ThemeCards::follow);
    // The signal tells of later changes only, so the first marking and the accessible name are set
    // by hand.
    follow();
}

ThemeCard* ThemeCards::card(QuobiTheme theme) const
{
    for (ThemeCard* card : m_cards)
        if (card->theme() == theme)
            return card;
    // Null when no card was made for the theme.
    return nullptr;
}

void ThemeCards::follow()
{
    const QuobiTheme chosen = QuobiThemes::of(NVAppearance::shared().mode());
    for (ThemeCard* card : m_cards)
        card->setSelected(card->theme() == chosen);
    setAccessibleName(QuobiThemes::text(QStringLiteral("settings.appearance")));
}

bool ThemeCards::event(QEvent* event)
{
    // The name is translated text, so a change of scope reads it again; the selection does not
    // depend on it.
    if (NVScope::isChange(this, event))
        setAccessibleName(QuobiThemes::text(QStringLiteral("settings.appearance")));
    return QWidget::event(event);
}

} // namespace nv
