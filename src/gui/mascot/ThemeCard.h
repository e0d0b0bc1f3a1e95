// One card of the theme picker: the theme's background picture with its
// symbol badge (the automatic card splits day and night along the diagonal),
// the theme's title and, for automatic, a second line below it. The chosen
// card wears the accent border and base and a check badge. A click hops the
// picture up and back and runs `choose`, even on the card already chosen.
#pragma once

#include "gui/design/TypeSetting.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVPressable.h"
#include "gui/mascot/QuobiTheme.h"

#include <QImage>
#include <QVariantAnimation>

#include <functional>

namespace nv {

class NVPressMotion;

class ThemeCard : public NVPressable, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 18, kPanelRadius = 12;
    static constexpr qreal kPad = 6, kPadBottom = 10, kSpacing = 6;
    static constexpr qreal kBase = 3, kBorder = 2;
    static constexpr qreal kHop = 6;
    static constexpr int kHopBackMs = 220;
    static constexpr qreal kBadge = 28, kBadgeSymbol = 13, kCheck = 24, kCheckSymbol = 11, kSecondLineSize = 11;

    ThemeCard(QuobiTheme theme, std::function<void()> choose, QWidget* parent = nullptr);

    QuobiTheme theme() const { return m_theme; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    int hop() const { return m_hop; }
    // How far the picture is up now (0 at rest, kHop at the top of a hop).
    qreal pictureLift() const { return m_lift; }
    // Where the picture is on its way to (kHop while a hop is up, else 0).
    qreal pictureGoal() const;
    // How far the check badge has come in (0 gone, 1 shown).
    qreal checkShown() const { return m_check; }

    // The title, and for automatic the title and its second line, as read out.
    QString title() const;
    QString secondLine() const;
    // What the title and the second line are drawn in.
    TypeSetting titleSetting() const;
    TypeSetting secondLineSetting() const;
    QRectF panelRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    void addAccessibleState(QAccessible::State& state) const override;
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { click(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void environmentChanged() override;

private:
    void hopAndChoose();
    void moveTo(QVariantAnimation& anim, qreal& value, qreal target, const struct Animation& how);
    bool reduced() const;
    qreal textHeight(const QString& text, const QFont& font, qreal width) const;
    void drawPanel(QPainter& p, const QRectF& panel) const;
    void drawCheck(QPainter& p, const QRectF& panel) const;

    QuobiTheme m_theme;
    std::function<void()> m_choose;
    bool m_selected = false;
    int m_hop = 0;
    qreal m_lift = 0;
    qreal m_check = 0;
    QList<QImage> m_art;
    NVPressMotion* m_press;
    QVariantAnimation m_hopMove;
    QVariantAnimation m_checkMove;
};

} // namespace nv
