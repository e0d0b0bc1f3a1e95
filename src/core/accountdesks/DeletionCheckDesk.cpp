/*
 * Turns one engine call into three states: checking at once, then answered with the record or
 * unavailable on failure.
 */
#include "core/accountdesks/DeletionCheckDesk.h"

#include "core/accountdesks/EngineAccountDesks.h"
#include "core/base/Async.h"

namespace nv {

DeletionCheckDesk::DeletionCheckDesk(QObject* parent)
    : DeletionCheckDesk(Check(Engine::deletionCheck), parent)
{
}

DeletionCheckDesk::DeletionCheckDesk(Check check, QObject* parent)
    : QObject(parent)
    , m_check(std::move(check))
{
}

void DeletionCheckDesk::start(const GuardSnapshot&)
{
    // Assigning a fresh Load drops any earlier record, so answered() is empty until the new result
    // arrives.
    m_load = Load::checking();
    Q_EMIT changed();
    inBackground(this, m_check, [this](const AccountResult<NVDeletionCheck>& result) {
        m_load = result.ok() ? Load::answered(result.value()) : Load::unavailable();
        Q_EMIT changed();
    });
}

} // namespace nv
