// The engine's answers as the desks take them: the raw reply of an op request
// (and of deep focus's), the refusal note the diagnostics sender hears, and a
// diagnostics event built from what a reply said. Each reads as a value or as
// nothing.
#include "FuzzEngine.h"
#include "FuzzInput.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/diagnostics/NVAppDiagEvent.h"
#include "core/engine/EngineDeepAction.h"
#include "core/engine/EngineOpAction.h"

#include <QJsonValue>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QCoreApplication>();
    nv::fuzz::offlineEngine();
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QJsonObject o = nv::fuzz::objectOf(bytes);
    const nv::ControlReply reply = nv::Engine::replyOf(nv::fuzz::rawReplyOf(bytes));
    const QString action = o.value(QLatin1String("action")).toString();
    const QString op = o.value(QLatin1String("op")).toString();
    nv::Engine::noteRefusal(action, op, reply);
    (void)nv::AppDiagnostics::errorEvent(action, op, reply.json.value(QLatin1String("code")).toString());
    (void)nv::NVAppDiagEvent::route(action, op);

    nv::NVAppDiagEvent event;
    event.kind = nv::NVAppDiagEvent::kindFrom(o.value(QLatin1String("kind")).toString()).value_or(event.kind);
    event.level = nv::NVAppDiagEvent::levelFrom(o.value(QLatin1String("level")).toString()).value_or(event.level);
    event.name = o.value(QLatin1String("name")).toString();
    if (const QJsonValue c = o.value(QLatin1String("component")); c.isString())
        event.component = c.toString();
    if (const QJsonValue ms = o.value(QLatin1String("ms")); ms.isDouble())
        event.ms = ms.toDouble();
    if (const QJsonValue msg = o.value(QLatin1String("msg")); msg.isString())
        event.msg = msg.toString();
    event.attrs = o.value(QLatin1String("attrs")).toObject();
    (void)event.params();

    if (!op.isEmpty() && op.size() < 32)
        (void)nv::Engine::deepAction(op, {{QStringLiteral("minutes"), o.value(QLatin1String("minutes")).toString()}});
    return 0;
}
