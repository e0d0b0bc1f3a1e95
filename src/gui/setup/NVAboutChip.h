// One possible about-you answer (an age band, for one) as a capsule the
// person clicks: solid in the button colour with a checkmark when chosen,
// the surface ringed in the control colour otherwise. It stores nothing: a
// click only calls back. A pressed chip sinks a point unless motion is reduced.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QAbstractButton>

#include <optional>

namespace nv {

class NVFocusRing;

class NVAboutChip : public QAbstractButton, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 16, kGap = 6, kMinHeight = 44, kBorder = 2, kCheck = 12, kTextSize = 15;
    static constexpr qreal kRingRadius = 22, kPressDepth = 1;

    NVAboutChip(const QString& title, const std::optional<QString>& spoken, qreal minWidth, QWidget* parent = nullptr);

    bool chosen() const { return m_chosen; }
    void setChosen(bool chosen);
    bool hovered() const { return m_hover; }
    qreal pressOffset() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    void addAccessibleState(QAccessible::State& state) const override;
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { click(); }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    QFont titleFont() const;

    qreal m_minWidth;
    bool m_chosen = false;
    bool m_hover = false;
    NVFocusRing* m_ring;
};

} // namespace nv
