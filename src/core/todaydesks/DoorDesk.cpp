#include "core/todaydesks/DoorDesk.h"

#include "core/base/Async.h"
#include "core/engine/EngineLimits.h"
#include "core/protection/GuardState.h"

namespace nv {

DoorDesk::Backend DoorDesk::Backend::live()
{
    return {[](const QString& target) { return Engine::requestEmergency(target); },
            [](const QString& target) { return Engine::requestPass(target); }};
}

DoorDesk& DoorDesk::shared()
{
    static DoorDesk* desk = new DoorDesk();
    return *desk;
}

DoorDesk::DoorDesk(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend)) {}

void DoorDesk::ask(NVDoorKind kind, const QString& target, GuardState* state, Done done)
{
    if (m_working.contains(target))
        return;
    m_working.insert(target, kind);
    Q_EMIT changed();
    const auto request = kind == NVDoorKind::later ? m_backend.pass : m_backend.emergency;
    inBackground(
        this, [request, target] { return request ? request(target) : EngineResult{}; },
        [this, target, state = QPointer<GuardState>(state), done = std::move(done)](const EngineResult& result) {
            m_working.remove(target);
            Q_EMIT changed();
            if (state)
                state->refresh();
            if (done)
                done(result);
        });
}

} // namespace nv
