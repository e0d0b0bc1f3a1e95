/*
 * Takes over the measures, part layout and painting of scroll bars and passes every other request
 * to the wrapped platform style. Qt asks for the parts through subControlRect, both to find what
 * the pointer is on and, through drawComplexControl, to paint the thumb, so what is drawn and what
 * can be grabbed come from one calculation. Colours are read from the widget's own view at each
 * paint, so nothing has to be kept in step when a palette changes.
 */
#include "gui/kit/NVScrollBarStyle.h"

#include "gui/design/NVMetrics.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>

namespace nv {

namespace {
const int kExtent = int(NV::Space::m);
const int kThumbMin = int(NV::Space::xl3);
// Taken off each side of the thumb when painting only: the part that can be grabbed is this much
// larger than what shows.
const qreal kInset = NV::Space::xxs;
} // namespace

NVScrollBarStyle::NVScrollBarStyle() = default;

void NVScrollBarStyle::install()
{
    // Skipped when the application style is already this one. QApplication takes ownership of the
    // new style.
    if (!qobject_cast<NVScrollBarStyle*>(QApplication::style()))
        QApplication::setStyle(new NVScrollBarStyle);
}

NVScrollBarStyle::Colors NVScrollBarStyle::colors(const NVViewEnv& env, bool active)
{
    return {env[NVRoleKey::canvas], env[active ? NVRoleKey::text2 : NVRoleKey::text3]};
}

int NVScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent: return kExtent;
    case PM_ScrollBarSliderMin: return kThumbMin;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int NVScrollBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const
{
    // Always there while there is something to scroll, whatever the platform style prefers.
    if (hint == SH_ScrollBar_Transient)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect NVScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                       const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = bar->rect;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = horizontal ? r.width() : r.height();
    // Widened before subtracting, because a minimum far below zero and a large maximum would
    // overflow an int.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    int thumb = length;
    // The thumb's share of the bar is the page's share of the whole: a 300 long bar with range 700
    // and page 300 gives 300 * 300 / 1000 = 90. Without a range the thumb fills the bar.
    if (range > 0)
        thumb = int(qint64(length) * bar->pageStep / (range + bar->pageStep));
    // The lower bound is cut to the bar's length so that it can't pass the upper one, which
    // std::clamp requires.
    thumb = std::clamp(thumb, std::min(length, kThumbMin), std::max(length, 0));
    // The thumb travels only over what it leaves free: in the example above, position 350 of 700
    // starts it at 105 of 210.
    const int start =
        sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - thumb, bar->upsideDown);
    const auto span = [&](int from, int size) {
        return horizontal ? QRect(r.x() + from, r.y(), size, r.height()) : QRect(r.x(), r.y() + from, r.width(), size);
    };
    QRect out;
    switch (sub) {
    case SC_ScrollBarSlider: out = span(start, thumb); break;
    case SC_ScrollBarGroove: out = r; break;
    case SC_ScrollBarSubPage: out = span(0, start); break;
    case SC_ScrollBarAddPage: out = span(start + thumb, length - start - thumb); break;
    default: return {}; // no arrow buttons
    }
    // The spans count from the left, so a horizontal bar is mirrored here for right-to-left
    // layouts.
    return horizontal ? visualRect(bar->direction, r, out) : out;
}

void NVScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Without a widget there is no view to take colours from, so the wrapped style draws the bar.
    if (control != CC_ScrollBar || !bar || !widget) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A press on the groove also sinks the bar; only a press on the thumb counts as dragging.
    const bool dragged = (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
    const Colors c = colors(NVViewEnv::of(widget), dragged || (bar->state & State_MouseOver));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(bar->rect, c.track);
    // With nothing to scroll, or when disabled, the bar shows its track alone.
    if (bar->maximum > bar->minimum && (bar->state & State_Enabled)) {
        const QRectF thumb =
            QRectF(subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget)).adjusted(kInset, kInset, -kInset, -kInset);
        const qreal radius = std::min(thumb.width(), thumb.height()) / 2;
        NVSurface::fill(*painter, thumb, radius, c.thumb);
    }
    painter->restore();
}

void NVScrollBarStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The thumb darkens under the pointer.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

} // namespace nv
