// The theme picker: day, night and automatic side by side, 10 points apart,
// all as tall as the tallest. The card of the stored mode is marked; a
// click sounds (trill for night, chirp2 otherwise) and stores the card's
// mode. Follows the appearance store and the interface language.
#pragma once

#include "gui/kit/NVAccessible.h"
#include "gui/mascot/QuobiTheme.h"

#include <QList>
#include <QWidget>

namespace nv {

class QuobiSoundPlayer;
class ThemeCard;

class ThemeCards : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 10;

    // Without a player the application's one player sounds.
    explicit ThemeCards(QWidget* parent = nullptr, QuobiSoundPlayer* player = nullptr);

    ThemeCard* card(QuobiTheme theme) const;

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }

protected:
    bool event(QEvent* event) override;

private:
    void follow();
    QList<ThemeCard*> m_cards;
};

} // namespace nv
