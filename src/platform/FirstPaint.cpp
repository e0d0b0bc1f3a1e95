#include "platform/FirstPaint.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace nv::platform::FirstPaint {

namespace {

const QEvent::Type kFrameOut = QEvent::Type(QEvent::registerEventType());

// Sits on the widget until its native window exists, then on that window
// until it is exposed; removes itself after.
class Watch : public QObject {
public:
    Watch(QWidget* window, std::function<void()> then)
        : QObject(window)
        , m_widget(window)
        , m_then(std::move(then))
    {
        if (!watchWindow())
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show) {
            if (watchWindow())
                m_widget->removeEventFilter(this);
        } else if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            m_window->removeEventFilter(this);
            fire();
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != kFrameOut)
            return QObject::event(event);
        const std::function<void()> then = std::move(m_then);
        deleteLater();
        then();
        return true;
    }

private:
    bool watchWindow()
    {
        QWindow* window = m_widget->windowHandle();
        if (!window)
            return false;
        m_window = window;
        if (window->isExposed())
            fire();
        else
            window->installEventFilter(this);
        return true;
    }

    // Posted, so the expose that is being handled paints and flushes first; ahead of the
    // work queued meanwhile (answers that came in while the frame was drawn), so it runs as
    // soon as that frame has gone out rather than after all of it.
    void fire() { QCoreApplication::postEvent(this, new QEvent(kFrameOut), Qt::HighEventPriority); }

    QPointer<QWidget> m_widget;
    QPointer<QWindow> m_window;
    std::function<void()> m_then;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

void after(QWidget* window, std::function<void()> then)
{
    if (window && then)
        new Watch(window, std::move(then));
}

void logIfAsked(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("NORVALE_FIRST_PAINT"))
        return;
    after(window, [] {
        const QByteArray line = "first paint " + QByteArray::number(monotonicNs()) + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
    });
}

} // namespace nv::platform::FirstPaint
