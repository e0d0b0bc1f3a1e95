// What the mascot's round drawn buttons share: a circle of one side that
// takes the clicks inside it, the kit's round focus ring, and a label that
// is both the tooltip and the name a screen reader says.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "gui/kit/NVPressable.h"

namespace nv {

class SceneRoundButton : public NVPressable {
    Q_OBJECT
public:
    SceneRoundButton(qreal side, const QuobiWords& label, const QString& id, QWidget* parent = nullptr);

    void setLabel(const QuobiWords& label);
    qreal side() const { return m_side; }

    QSize sizeHint() const override { return QSize(int(m_side), int(m_side)); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void environmentChanged() override;
    bool hitButton(const QPoint& pos) const override;

private:
    qreal m_side;
    QuobiWords m_label;
};

} // namespace nv
