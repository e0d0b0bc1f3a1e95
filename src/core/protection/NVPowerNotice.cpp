/*
 * Passes sleep and wake events on to the engine without holding up the thread that reports them.
 * start() connects the events to handle(), which asks the condition and queues a job on the single
 * worker; the job calls the sender.
 */
#include "core/protection/NVPowerNotice.h"

#include "core/account/EngineAccount.h"
#include "core/base/JSONRead.h"
#include "platform/PowerEvents.h"

#include <QObject>

namespace nv {

QString NVPowerNotice::rawValue(Kind kind)
{
    return kind == Kind::sleep ? QStringLiteral("sleep") : QStringLiteral("wake");
}

NVPowerNotice& NVPowerNotice::shared()
{
    static NVPowerNotice notice;
    return notice;
}

NVPowerNotice::NVPowerNotice(Send send)
    : m_send(std::move(send))
{
    // One thread, first come first served: notices reach the engine in order.
    m_queue.setMaxThreadCount(1);
    m_queue.setObjectName(QStringLiteral("norvale.power-notice"));
}

NVPowerNotice::~NVPowerNotice()
{
    // Disconnecting comes first: the connected lambdas hold `this`, and an event arriving after
    // the wait could queue another job.
    for (const QMetaObject::Connection& c : m_observers)
        QObject::disconnect(c);
    m_queue.waitForDone();
}

void NVPowerNotice::start(std::function<bool()> allowed)
{
    start(std::move(allowed), platform::PowerEvents::shared());
}

void NVPowerNotice::start(std::function<bool()> allowed, platform::PowerEvents& events)
{
    // Replaced on every call, even when the events are already followed. An empty function counts
    // as a refusal, so m_allowed can always be called.
    m_allowed = allowed ? std::move(allowed) : [] { return false; };
    if (!m_observers.isEmpty())
        return;
    m_observers << QObject::connect(&events, &platform::PowerEvents::willSleep, &events, [this] { handle(Kind::sleep); });
    m_observers << QObject::connect(&events, &platform::PowerEvents::didWake, &events, [this] { handle(Kind::wake); });
}

void NVPowerNotice::handle(Kind kind)
{
    if (!m_allowed())
        return;
    // The job copies the sender and the kind, so it does not touch this object from the worker
    // thread.
    m_queue.start([send = m_send, kind] {
        if (send)
            send(kind);
    });
}

void NVPowerNotice::waitForDone()
{
    m_queue.waitForDone();
}

NVPowerNotice::Send NVPowerNotice::engineSender()
{
    return [](Kind kind) { Engine::powerNoticeSent(Engine::accountAction(rawValue(kind), {}, 4, false)); };
}

bool Engine::powerNoticeSent(const ControlReply& reply)
{
    // A successful reply is not enough: without a true "sent" the notice counts as not sent.
    return reply.ok() && JSONRead::bool_(reply.json.value(QStringLiteral("sent"))).value_or(false);
}

} // namespace nv
