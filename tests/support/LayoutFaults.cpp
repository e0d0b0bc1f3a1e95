#include "support/LayoutFaults.h"

#include "support/Accessible.h"
#include "Patience.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nv::test {

namespace {

bool isViewport(const QWidget* w)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w ? w->parentWidget() : nullptr);
    return area && area->viewport() == w;
}

bool hasVisibleChildWidget(const QWidget* w)
{
    for (const QObject* o : w->children())
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisibleTo(w)
            && !o->inherits("nv::NVFocusRing"))
            return true;
    return false;
}

// A widget that shows text of its own: a label, or a kit text that lays out by its width.
bool showsText(const QWidget* w)
{
    // The label a window keeps for what it says to a screen reader is never drawn.
    if (w->objectName() == QLatin1String("nvLiveRegion"))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().trimmed().isEmpty();
    if (hasVisibleChildWidget(w))
        return false;
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return cls.contains(QLatin1String("Text")) || cls.contains(QLatin1String("Label"));
}

bool focusable(const QWidget* w, const QWidget* window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)
        && !w->inherits("QScrollBar") && !isViewport(w) && !qobject_cast<const QAbstractScrollArea*>(w);
}

QString textOf(const QWidget* w)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (w->property("text").isValid())
        text = w->property("text").toString();
    if (text.isEmpty())
        text = w->accessibleName();
    text.replace(u'\n', u' ');
    return text.left(40);
}

bool cutShort(const QWidget* w)
{
    const QSize size = w->size();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // A label that shortens its own text to its box reports what it draws:
        // a text ending in "…" there is whole, cut on purpose; one that shows
        // nothing of its words is cut.
        const QVariant drawn = label->property("drawnText");
        if (drawn.isValid()) {
            const QString shown = drawn.toString().remove(QChar(0x2026)).trimmed();
            return shown.isEmpty() && !label->text().trimmed().isEmpty();
        }
        if (label->wordWrap())
            return label->heightForWidth(size.width()) > size.height() + 1;
        const QSize hint = label->sizeHint();
        return hint.width() > size.width() + 1 || hint.height() > size.height() + 1;
    }
    const QSize least = w->minimumSizeHint();
    // A widget whose height follows its width needs the height it asks at
    // its own width, not the one its least size takes at the least width.
    if (w->hasHeightForWidth())
        return w->heightForWidth(size.width()) > size.height() + 1 || least.width() > size.width() + 1;
    return least.width() > size.width() + 1 || least.height() > size.height() + 1;
}

int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Pixels that changed clearly between two pictures of one place.
int clearlyChanged(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += distance(a.pixel(x, y), b.pixel(x, y)) >= 64;
    return count;
}

// The part of a widget on the screen now, cut by every parent, views included.
QRect shownRect(const QWidget* widget, const QWidget* window)
{
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown & window->rect();
}

} // namespace

QString faultName(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        name = QString::fromLatin1(widget->metaObject()->className());
    const QString text = textOf(widget);
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + u'"';
}

QRect seenRect(const QWidget* widget, const QWidget* window)
{
    QRect seen(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        const QRect pr(p->mapTo(window, QPoint(0, 0)), p->size());
        if (isViewport(p)) {
            // Scrolled content is whole along the axes the area scrolls. Up and
            // down a wheel or Tab scrolls it with the bar hidden all the same;
            // sideways, with the bar off, nothing a person does brings it in.
            const auto* area = static_cast<const QAbstractScrollArea*>(p->parentWidget());
            const bool sideways = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const bool upAndDown = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                || area->verticalScrollBar()->maximum() > 0;
            if (!sideways)
                seen &= QRect(pr.x(), seen.y(), pr.width(), seen.height());
            if (!upAndDown)
                seen &= QRect(seen.x(), pr.y(), seen.width(), pr.height());
            return seen;
        }
        seen &= pr;
    }
    return seen & window->rect();
}

QStringList layoutFaults(QWidget* window)
{
    QStringList out;
    struct Text {
        const QWidget* widget;
        // The part on the screen now: scrolled content out of its view
        // lies under no other text.
        QRect shown;
    };
    QList<Text> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
        const QRect seen = seenRect(w, window);
        if (focusable(w, window)) {
            if (seen.width() < 4 || seen.height() < 4)
                out << QStringLiteral("hidden control: ") + faultName(w);
            else if (seen != whole || cutShort(w))
                out << QStringLiteral("cut control: ") + faultName(w);
            else
                texts << Text{w, shownRect(w, window)};
            continue;
        }
        if (!showsText(w))
            continue;
        if (seen.isEmpty())
            continue;
        if (cutShort(w) || seen != whole)
            out << QStringLiteral("cut text: ") + faultName(w);
        texts << Text{w, shownRect(w, window)};
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const Text& a = texts[i];
            const Text& b = texts[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            const QRect both = a.shown & b.shown;
            if (both.width() > 2 && both.height() > 2)
                out << QStringLiteral("texts overlap: ") + faultName(a.widget) + QStringLiteral(" / ")
                        + faultName(b.widget);
        }
    return out;
}

QStringList focusFaults(QWidget* window)
{
    QStringList out;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (focusable(w, window) && w->isVisible()) {
            first = w;
            break;
        }
    if (!first)
        return out;
    // Focus the window gave on showing sends no new focus event: start afresh.
    first->clearFocus();
    first->setFocus(Qt::TabFocusReason);
    QList<const QWidget*> seen;
    // A window that closes itself on the way (a story that plays to its end) ends the round.
    const QPointer<QWidget> alive(window);
    for (int i = 0; i < 200; ++i) {
        QApplication::processEvents();
        if (!alive) {
            out << QStringLiteral("closed during the Tab round");
            return out;
        }
        QWidget* f = QApplication::focusWidget();
        if (!f || seen.contains(f))
            break;
        seen << f;
        // The window itself may hold focus between its controls: no control of its own.
        if (f != window && f->window() == window) {
            const QRect own(f->mapTo(window, QPoint(0, 0)), f->size());
            // A ring may surround more than the control: a field's box round its entry.
            QRect place = own.adjusted(-6, -6, 6, 6);
            for (const QWidget* ring : window->findChildren<QWidget*>())
                if (ring->inherits("nv::NVFocusRing") && ring->isVisible()) {
                    const QRect at(ring->mapTo(window, QPoint(0, 0)), ring->size());
                    if (at.intersects(own))
                        place |= at;
                }
            place &= window->rect();
            const QImage on = window->grab(place).toImage();
            f->clearFocus();
            QApplication::processEvents();
            if (!alive)
                continue;
            const QImage off = window->grab(place).toImage();
            f->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (!alive)
                continue;
            // A ring round even a small control changes a good many pixels. A
            // busy machine may draw it a moment late: wait for it a while.
            const int needed = std::min(40, (f->width() + f->height()) / 2);
            const auto ringShows = [&] {
                return clearlyChanged(on, off) >= needed
                    || (alive && clearlyChanged(window->grab(place).toImage(), off) >= needed);
            };
            if (seenRect(f, window).isEmpty())
                out << QStringLiteral("focus on a hidden control: ") + faultName(f);
            else if (!nv::test::waitUntil(ringShows, 1000))
                out << QStringLiteral("no visible ring: ") + faultName(f);
            if (!alive)
                continue;
            for (const QWidget* ring : window->findChildren<QWidget*>())
                if (ring->inherits("nv::NVFocusRing") && ring->isVisible()
                    && ring->geometry().intersects(QRect(f->mapTo(ring->parentWidget(), QPoint(0, 0)), f->size()))
                    && seenRect(ring, window) != QRect(ring->mapTo(window, QPoint(0, 0)), ring->size()))
                    out << QStringLiteral("ring cut: ") + faultName(f);
        }
        QTest::keyClick(f, Qt::Key_Tab);
    }
    return out;
}

QStringList nameFaults(QWidget* window)
{
    static const QSet<QAccessible::Role> controls{
        QAccessible::Link,     QAccessible::PushButton, QAccessible::Button,   QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText, QAccessible::Slider,
        QAccessible::SpinBox,  QAccessible::PageTab,    QAccessible::MenuItem,
    };
    QStringList out;
    for (QAccessibleInterface* i : reachable(window)) {
        if (!controls.contains(i->role()) || !i->text(QAccessible::Name).trimmed().isEmpty())
            continue;
        const auto* w = qobject_cast<const QWidget*>(i->object());
        out << QStringLiteral("no name: ") + (w ? faultName(w) : QStringLiteral("an element"))
                + QStringLiteral(" (") + i->text(QAccessible::Description) + u')';
    }
    return out;
}

} // namespace nv::test
