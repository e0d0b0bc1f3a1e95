/*
 * Fades widgets by putting a temporary opacity effect on them and running an animation over it.
 * Fading in, fading out and cross-fading share one ramp, which replaces a ramp still running on
 * the same widget. The effect itself holds the present opacity, so a fade reversed midway carries
 * on from there.
 */
#include "gui/kit/NVFade.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace nv::NVFade {

namespace {

const char* const kFadeName = "nvFade";

// Runs one opacity ramp on a widget and takes the effect away at its end,
// so a still widget draws without an offscreen pass.
void ramp(QWidget* widget, qreal from, qreal to, const Animation& animation, std::function<void()> done = {})
{
    auto* old = widget->findChild<QVariantAnimation*>(QString::fromLatin1(kFadeName), Qt::FindDirectChildrenOnly);
    // Deleting a running animation emits no finished signal, so the old ramp's `done` is dropped:
    // a widget faded in again halfway through its fade out is not hidden afterwards.
    delete old;
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(from);
    widget->setGraphicsEffect(effect);
    auto* run = new QVariantAnimation(widget);
    run->setObjectName(QString::fromLatin1(kFadeName));
    animation.applyTo(*run);
    run->setStartValue(from);
    run->setEndValue(to);
    // The widget deletes its effect when another is set, so the callbacks hold it weakly.
    QPointer<QGraphicsOpacityEffect> kept(effect);
    QObject::connect(run, &QVariantAnimation::valueChanged, widget, [kept](const QVariant& v) {
        if (kept)
            kept->setOpacity(v.toReal());
    });
    QObject::connect(run, &QVariantAnimation::finished, widget, [widget, kept, done = std::move(done)] {
        // The effect goes before `done` runs, so a widget hidden by out() reads as opacity 1 again
        // and its next in() starts from 0.
        if (kept && widget->graphicsEffect() == kept)
            widget->setGraphicsEffect(nullptr);
        if (done)
            done();
    });
    run->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void in(QWidget* widget, const Animation& animation)
{
    widget->show();
    if (animation.msecs() <= 0)
        return;
    // A fade out caught at 0.4 turns back from 0.4 to 1; with no fade running the opacity reads 1,
    // so the ramp starts at 0.
    ramp(widget, opacity(widget) < 1 ? opacity(widget) : 0, 1, animation);
}

void out(QWidget* widget, const Animation& animation)
{
    if (animation.msecs() <= 0) {
        widget->hide();
        return;
    }
    ramp(widget, opacity(widget), 0, animation, [widget] { widget->hide(); });
}

void cross(QWidget* widget, const QPixmap& before, const Animation& animation)
{
    QWidget* parent = widget->parentWidget();
    if (animation.msecs() <= 0 || !parent || before.isNull())
        return;
    auto* still = new QLabel(parent);
    still->setAttribute(Qt::WA_TransparentForMouseEvents);
    still->setPixmap(before);
    // Placed in the parent's coordinates at logical size: a picture of 200 by 80 pixels at ratio 2
    // covers 100 by 40.
    still->setGeometry(QRect(widget->pos(), before.deviceIndependentSize().toSize()));
    still->show();
    still->raise();
    ramp(still, 1, 0, animation, [still] { still->deleteLater(); });
    ramp(widget, 0, 1, animation);
}

QPixmap still(QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap picture(widget->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // Without the window's ground: only the widget's own drawing fades.
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

qreal opacity(const QWidget* widget)
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1;
}

} // namespace nv::NVFade
