/*
 * Places its levels at the same spot and shows one of them, picked anew whenever a level is added
 * or the widget is resized. Both events lead to choose(), which measures levels at the current
 * width, lets pick() compare the heights and lays out the winner. Levels must be added fullest
 * first, since the first that fits wins.
 */
#include "gui/widgets/NVWidgetFirstThatFits.h"

#include <QLayout>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace nv {

NVWidgetFirstThatFits::NVWidgetFirstThatFits(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void NVWidgetFirstThatFits::addLevel(QWidget* level)
{
    level->setParent(this);
    m_levels.append(level);
    choose();
}

int NVWidgetFirstThatFits::pick(int count, const std::function<qreal(int)>& heightOf, std::optional<qreal> offered)
{
    if (count <= 0 || !offered)
        return 0;
    for (int i = 0; i < count; ++i) {
        const qreal h = heightOf(i);
        // The comparison allows half a point for rounding: with heights 300, 240 and 180 and 239.6
        // offered, level 1 is picked and the third is not measured.
        if (!std::isnan(h) && h <= *offered + kTolerance)
            return i;
    }
    return count - 1;
}

int NVWidgetFirstThatFits::pick(const QList<qreal>& heights, std::optional<qreal> offered, int* measured)
{
    if (measured)
        *measured = 0;
    return pick(int(heights.size()), [&](int i) {
        if (measured)
            ++*measured;
        return heights[i];
    }, offered);
}

qreal NVWidgetFirstThatFits::measured(QWidget* level, int width) const
{
    // A level may answer by itself or through its layout; the plain size hint serves when neither
    // depends on the width.
    if (level->hasHeightForWidth())
        return level->heightForWidth(width);
    if (QLayout* l = level->layout(); l && l->hasHeightForWidth())
        return l->totalHeightForWidth(width);
    return level->sizeHint().height();
}

QSize NVWidgetFirstThatFits::sizeHint() const
{
    if (m_levels.isEmpty())
        return {0, 0};
    return m_levels.first()->sizeHint();
}

QSize NVWidgetFirstThatFits::minimumSizeHint() const
{
    return {0, 0};
}

int NVWidgetFirstThatFits::heightForWidth(int width) const
{
    if (m_levels.isEmpty())
        return 0;
    return int(measured(m_levels.first(), width));
}

void NVWidgetFirstThatFits::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    choose();
}

void NVWidgetFirstThatFits::choose()
{
    if (m_levels.isEmpty())
        return;
    // Before the widget is shown or given a size its height means nothing, so none is offered and
    // the fullest level stands.
    const std::optional<qreal> offered =
        isVisible() || testAttribute(Qt::WA_Resized) ? std::optional<qreal>(height()) : std::nullopt;
    const int shown = pick(int(m_levels.size()), [&](int i) { return measured(m_levels[i], width()); }, offered);
    m_shown = shown;
    for (int i = 0; i < m_levels.size(); ++i) {
        QWidget* level = m_levels[i];
        level->setVisible(i == shown);
        // Its own height at the full width, past the bottom when nothing fits.
        if (i == shown)
            level->setGeometry(0, 0, width(), qMax(0, qRound(measured(level, width()))));
    }
}

} // namespace nv
