#include "gui/widgets/NVWidgetFirstThatFits.h"

#include <QLayout>
#include <QResizeEvent>

#include <algorithm>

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

int NVWidgetFirstThatFits::pick(const QList<qreal>& heights, std::optional<qreal> offered)
{
    if (heights.isEmpty() || !offered)
        return 0;
    for (int i = 0; i < heights.size(); ++i)
        if (heights[i] <= *offered + kTolerance)
            return i;
    return int(heights.size()) - 1;
}

qreal NVWidgetFirstThatFits::measured(QWidget* level, int width) const
{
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
    return m_levels[std::max(m_shown, 0)]->sizeHint();
}

QSize NVWidgetFirstThatFits::minimumSizeHint() const
{
    return {0, 0};
}

int NVWidgetFirstThatFits::heightForWidth(int width) const
{
    if (m_levels.isEmpty())
        return 0;
    return int(measured(m_levels[std::max(m_shown, 0)], width));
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
    QList<qreal> heights;
    for (QWidget* level : m_levels)
        heights.append(measured(level, width()));
    const int shown = pick(heights, isVisible() || testAttribute(Qt::WA_Resized) ? std::optional<qreal>(height()) : std::nullopt);
    m_shown = shown;
    for (int i = 0; i < m_levels.size(); ++i) {
        QWidget* level = m_levels[i];
        level->setVisible(i == shown);
        if (i == shown)
            level->setGeometry(0, 0, width(), std::min(height(), int(heights[i] + 0.5)));
    }
}

} // namespace nv
