// Tells the engine when this machine goes to sleep and when it wakes, so the
// account can show it as asleep rather than silent. One notice per event,
// sent on one worker thread in the order the events came; a notice that
// fails is dropped. Nothing is sent until start() gives the condition.
#pragma once

#include "core/engine/ControlReply.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QThreadPool>

#include <functional>

namespace nv {

namespace platform {
class PowerEvents;
}

class NVPowerNotice {
public:
    enum class Kind { sleep, wake };
    static QString rawValue(Kind kind);

    // Called on the worker thread.
    using Send = std::function<void(Kind)>;

    static NVPowerNotice& shared();
    explicit NVPowerNotice(Send send = engineSender());
    ~NVPowerNotice();

    // Stores the condition; the first call also starts following the events.
    void start(std::function<bool()> allowed);
    void start(std::function<bool()> allowed, platform::PowerEvents& events);
    // Asks the condition now and, when it holds, queues the notice.
    void handle(Kind kind);
    // Waits until every queued notice has gone (tests, and the end of the run).
    void waitForDone();

    // The account operation "sleep" or "wake", 4 seconds at most, no failure notes.
    static Send engineSender();

private:
    Send m_send;
    std::function<bool()> m_allowed = [] { return false; };
    QThreadPool m_queue;
    QList<QMetaObject::Connection> m_observers;
};

namespace Engine {
// The engine says the notice went out.
bool powerNoticeSent(const ControlReply& reply);
} // namespace Engine

} // namespace nv
