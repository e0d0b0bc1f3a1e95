// Anything may answer on the engine's port and any bytes may sit in the TCP
// table or a reply body: reading them must never crash or read out of bounds.
#include "core/base/JSONRead.h"
#include "core/engine/BlockPageProbe.h"
#include "core/engine/ControlReply.h"
#include "core/engine/EFRead.h"
#include "core/engine/EngineChannel.h"
#include "platform/TcpTable.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto parsed = nv::EngineChannel::parse(bytes);
    if (parsed)
        (void)nv::EngineChannel::proofValid(*parsed, QStringLiteral("AAECAwQFBgcICQoL"), QStringLiteral("token"));
    // A proof or seal as the engine spells it: what decodes spells the same bytes again.
    if (const auto decoded = nv::EngineChannel::b64uDecode(QString::fromUtf8(bytes)))
        if (nv::EngineChannel::b64uDecode(nv::EngineChannel::b64uEncode(*decoded)) != decoded)
            std::abort();
    (void)nv::Engine::isBlockPage(parsed);
    (void)nv::EngineChannel::dechunk(bytes);
    (void)nv::EngineChannel::parseTCPTable(bytes);
    (void)nv::platform::ProcTcpTable::parse(bytes, size % 2 == 0);

    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    const nv::ControlReply reply{200, object};
    (void)reply.ok();
    (void)reply.errorCode();
    (void)reply.serverMessage();
    for (auto it = object.begin(); it != object.end(); ++it) {
        (void)nv::JSONRead::int_(it.value());
        (void)nv::JSONRead::date(it.value());
        (void)nv::JSONRead::url(it.value());
        (void)nv::EFRead::number(it.value());
        (void)nv::EFRead::webURL(it.value());
    }
    return 0;
}
