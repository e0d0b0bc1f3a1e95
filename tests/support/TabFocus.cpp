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

// What is wrong with `w` as a Tab stop, if anything.
QStringList faultsOf(QWidget* w)
{
    if (qobject_cast<QScrollArea*>(w))
        return {QStringLiteral("Tab stops on the scroll area ") + named(w)};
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
    if (QWidget* first = QApplication::focusWidget()) {
        seen << first;
        // Focus a sheet gives itself needs no scrolling, but never a scroll area.
        if (qobject_cast<QScrollArea*>(first) || areaOfViewport(first))
            faults << faultsOf(first);
    }
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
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
