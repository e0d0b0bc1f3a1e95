/*
 * Paints a fixed-size progress key from one number, m_step, with no child widgets. setStep is the
 * only way to change that number, and it brings the accessible description and the picture up to
 * date together.
 */
#include "gui/onboarding/InstallingButton.h"

#include "core/l10n/NVText.h"
#include "core/setup/NVSetupCopy.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

namespace nv {

InstallingButton::InstallingButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.setup.installing"));
    setFixedSize(int(kWidth), int(kHeight));
    nvType(this, NV::Typography::button);
    setAccessibleName(NVSetupCopy::installing());
    // Set here because setStep(0) on a new widget returns early, which would leave the description
    // empty.
    setAccessibleDescription(spokenValue(0));
}

QString InstallingButton::spokenValue(int step)
{
    // The count is clamped for speech: 9 is spoken as 6 of 6 and -1 as 0 of 6.
    return nv::trEn(QStringLiteral("mac.install.stepsDoneA11y"), QStringLiteral("%1$@ of %2$@ steps done"),
                    QString::number(qBound(0, step, kSegments)), QString::number(kSegments));
}

void InstallingButton::setStep(int step)
{
    if (step == m_step)
        return;
    // Stored unclamped, so step() returns exactly what was given; painting copes, as a value above
    // 6 fills all segments and a negative one fills none.
    m_step = step;
    setAccessibleDescription(spokenValue(step));
    QAccessibleValueChangeEvent event(this, spokenValue(step));
    QAccessible::updateAccessibility(&event);
    update();
}

void InstallingButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    // The clip cuts the first and last segments to the rounded bottom corners.
    p.setClipPath(shape);
    p.fillPath(shape, env.resolve(env.palette.buttonBg));
    const QColor ink = env.resolve(env.palette.buttonText);
    p.setPen(ink);
    p.setFont(font());
    NVPaintedText::draw(p, rect(), Qt::AlignCenter, NVSetupCopy::installing(), this);
    // Six segments with five gaps: (220 - 10) / 6 gives 35 each, so they start at 0, 37, 74 and so
    // on, and the last ends exactly at 220.
    const qreal w = (width() - kSegmentGap * (kSegments - 1)) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        QColor c = ink;
        c.setAlphaF(float(i < m_step ? kDoneOpacity : kToDoOpacity));
        p.fillRect(QRectF(i * (w + kSegmentGap), height() - kSegmentHeight, w, kSegmentHeight), c);
    }
}

} // namespace nv
