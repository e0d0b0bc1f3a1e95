/*
 * Keeps one process-wide announcer behind a replaceable pointer and turns an announcement into an
 * accessibility alert. For a widget the text first goes into a label that liveRegion finds or
 * makes among its direct children; for another object the alert is raised on the object itself.
 */
#include "platform/Announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

namespace nv::platform {

namespace {

QtAnnouncer& live()
{
    static QtAnnouncer announcer;
    return announcer;
}

Announcer*& sharedSlot()
{
    static Announcer* current = &live();
    return current;
}

// One hidden label per window carries what was last said.
QLabel* liveRegion(QWidget* window)
{
    const QString name = QStringLiteral("nvLiveRegion");
    // Searching direct children only keeps a nested widget's own region from being used for this
    // one.
    if (auto* existing = window->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
        return existing;
    auto* label = new QLabel(window);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(0, 0, 1, 1);
    label->lower();
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->show(); // a hidden widget is not exposed to assistive technology
    label->setStyleSheet(QStringLiteral("color: transparent; background: transparent;"));
    return label;
}

} // namespace

Announcer& Announcer::shared()
{
    return *sharedSlot();
}

void Announcer::setShared(Announcer* announcer)
{
    // Null restores the live announcer, so shared() has an object to return; a replacement is not
    // owned.
    sharedSlot() = announcer ? announcer : &live();
}

void QtAnnouncer::announce(QObject* element, const QString& text, int)
{
    if (!element || text.isEmpty())
        return;
    QObject* target = element;
    if (auto* window = qobject_cast<QWidget*>(element)) {
        QLabel* label = liveRegion(window);
        // The words must be in place before the alert, since a screen reader may fetch them as
        // soon as it arrives.
        label->setText(text);
        label->setAccessibleName(text);
        target = label;
    }
    QAccessibleEvent alert(target, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace nv::platform
