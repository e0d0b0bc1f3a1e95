#include "core/engine/EngineSend.h"

namespace nv::Engine {

ControlReply send(const QString& action, const Items& items, const QString& host, int timeout)
{
    return replyOf(rawProxyGET(action, items, host, timeout));
}

} // namespace nv::Engine
