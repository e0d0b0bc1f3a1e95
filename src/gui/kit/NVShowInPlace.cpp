#include "gui/kit/NVShowInPlace.h"

#include <QEvent>
#include <QWidget>

namespace nv {

namespace {

const char* const kName = "nvShowInPlace";

// Shows its widget once the widget is put into another, then goes. The
// show waits for the next turn of the event loop: Qt is still putting the
// widget in when it says so. Asked again meanwhile, it is dropped.
class ShowOncePlaced : public QObject {
public:
    explicit ShowOncePlaced(QWidget* widget) : QObject(widget), m_widget(widget)
    {
        setObjectName(QLatin1String(kName));
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::ParentChange && !m_widget->isWindow()) {
            m_widget->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    setObjectName(QString());
                    deleteLater();
                    m_widget->setVisible(true);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_widget;
};

} // namespace

void nvShowInPlace(QWidget* widget, bool shown)
{
    QObject* waiting = widget->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    if (shown && !widget->parentWidget()) {
        if (!waiting)
            new ShowOncePlaced(widget);
        return;
    }
    delete waiting;
    widget->setVisible(shown);
}

} // namespace nv
