#include "support/TabFocus.h"

#include <QScrollArea>
#include <QScrollBar>

namespace nv::test {

namespace {

QString named(const QWidget* w)
{
    QString out = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        out += u" \"" + w->objectName() + u'"';
    if (!w->accessibleName().isEmpty())
        out += u" (" + w->accessibleName() + u')';
    return out;
}

QScrollArea* areaOfViewport(const QWidget* w)
{
    auto* area = qobject_cast<QScrollArea*>(w->parentWidget());
    return area && area->viewport() == w ? area : nullptr;
}

// Whether a focus ring shows round the whole of `w`, as one round a text to read does.
bool ringedWhole(const QWidget* w)
{
    const QRect own(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* ring : w->window()->findChildren<QWidget*>())
        if (ring->inherits("nv::NVFocusRing") && ring->isVisible()
            && QRect(ring->mapTo(w->window(), QPoint(0, 0)), ring->size()).contains(own))
            return true;
    return false;
}

// What is wrong with `w` as a Tab stop, if anything.
QStringList faultsOf(QWidget* w)
{
    if (qobject_cast<QScrollArea*>(w) && !ringedWhole(w))
        return {QStringLiteral("Tab stops on the scroll area ") + named(w) + QStringLiteral(" with no ring")};
    if (QScrollArea* area = areaOfViewport(w))
        return {QStringLiteral("Tab stops on the viewport of ") + named(area)};
    QStringList out;
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(w))
            continue;
        const QRect shown = area->viewport()->rect();
        const QRect at(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        // A control taller or wider than the view need only show in part.
        const bool fits = at.width() <= shown.width() && at.height() <= shown.height();
        if (fits ? !shown.contains(at) : !shown.intersects(at))
            out << named(w) + QStringLiteral(" is out of sight in ") + named(area) + QStringLiteral(" at y ")
                       + QString::number(at.y()) + QStringLiteral(" of ") + QString::number(shown.height());
    }
    return out;
}

} // namespace

TabRound tabRound(QWidget* window)
{
    QStringList faults;
    QList<QWidget*> seen;
    QWidget* first = QApplication::focusWidget();
    if (first)
        seen << first;
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // Focus a sheet gives itself needs no scrolling and shows no ring, but
        // a scroll area holding it must show one when Tab comes round to it.
        if (now && now == first && (qobject_cast<QScrollArea*>(now) || areaOfViewport(now)))
            faults << faultsOf(now);
        if (!now || seen.contains(now))
            break;
        seen << now;
        faults << faultsOf(now);
    }
    return {seen, faults};
}

bool scrollToTheEnd(QWidget* window)
{
    bool scrolled = false;
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        QScrollBar* bar = area->verticalScrollBar();
        if (area->isVisible() && bar->maximum() > 0) {
            bar->setValue(bar->maximum());
            scrolled = true;
        }
    }
    return scrolled;
}

} // namespace nv::test
