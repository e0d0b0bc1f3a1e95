/*
 * Builds a fixed-size circular button whose spoken name and tooltip come from one label, said
 * again when the label or the environment changes.
 */
#include "gui/mascot/SceneRoundButton.h"

#include "core/l10n/QuobiVoice.h"
#include "gui/kit/NVFocusRing.h"

namespace nv {

SceneRoundButton::SceneRoundButton(qreal side, const QuobiWords& label, const QString& id, QWidget* parent)
    : NVPressable(parent), m_side(side), m_label(label)
{
    setObjectName(id);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    new NVFocusRing(this, {std::nullopt, 2, side / 2});
    // Named with its class because a virtual call in a constructor does not reach a subclass's
    // override.
    SceneRoundButton::environmentChanged();
}

void SceneRoundButton::setLabel(const QuobiWords& label)
{
    m_label = label;
    environmentChanged();
}

void SceneRoundButton::environmentChanged()
{
    const QString text = QuobiVoice::say(m_label);
    setAccessibleName(text);
    setToolTip(text);
    update();
}

bool SceneRoundButton::hitButton(const QPoint& pos) const
{
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    // Compares squares, so no root is needed: with a side of 40 the limit is 400, a radius of 20.
    return d.x() * d.x() + d.y() * d.y() <= m_side * m_side / 4;
}

} // namespace nv
