#include "gui/kit/NVFirstThatFits.h"

#include "gui/kit/NVLayoutMath.h"

#include <QEvent>

namespace nv {

namespace {
// What an arrangement asks for, also when it only says so by its fixed size.
QSize idealOf(const QWidget* w)
{
    return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize()).expandedTo(QSize(0, 0));
}
} // namespace

NVFirstThatFits::NVFirstThatFits(Qt::Orientations axes, QWidget* parent)
    : QWidget(parent), m_axes(axes)
{
}

void NVFirstThatFits::addArrangement(QWidget* arrangement)
{
    arrangement->setParent(this);
    m_arrangements << arrangement;
    choose();
    updateGeometry();
}

QSize NVFirstThatFits::sizeHint() const
{
    // Along a fitted axis it asks for the preferred arrangement; across it,
    // for the one it shows.
    const QWidget* first = m_arrangements.isEmpty() ? nullptr : m_arrangements.first().data();
    const QWidget* shown = m_shown >= 0 ? m_arrangements.value(m_shown).data() : first;
    if (!first || !shown)
        return {};
    const QSize a = idealOf(first);
    const QSize b = idealOf(shown);
    return {(m_axes & Qt::Horizontal) ? a.width() : b.width(), (m_axes & Qt::Vertical) ? a.height() : b.height()};
}

QSize NVFirstThatFits::minimumSizeHint() const
{
    // It can shrink to where the last arrangement still fits.
    const QWidget* last = m_arrangements.isEmpty() ? nullptr : m_arrangements.last().data();
    const QWidget* shown = m_shown >= 0 ? m_arrangements.value(m_shown).data() : last;
    if (!last || !shown)
        return {};
    const QSize a = idealOf(last);
    const QSize b = idealOf(shown);
    return {(m_axes & Qt::Horizontal) ? a.width() : b.width(), (m_axes & Qt::Vertical) ? a.height() : b.height()};
}

void NVFirstThatFits::resizeEvent(QResizeEvent*)
{
    choose();
}

bool NVFirstThatFits::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        choose();
        // An arrangement asks for another size (its texts grew): the layout around asks again too.
        updateGeometry();
    }
    return QWidget::event(event);
}

void NVFirstThatFits::choose()
{
    QList<QSizeF> ideals;
    for (const auto& a : m_arrangements)
        ideals << (a ? QSizeF(idealOf(a)) : QSizeF(1e9, 1e9));
    const int index = NVLayoutMath::firstThatFits(ideals, size(), m_axes);
    for (int i = 0; i < m_arrangements.size(); ++i) {
        if (QWidget* a = m_arrangements[i]) {
            a->setVisible(i == index);
            if (i == index)
                a->setGeometry(rect());
        }
    }
    if (index != m_shown) {
        m_shown = index;
        updateGeometry();
    }
}

} // namespace nv
