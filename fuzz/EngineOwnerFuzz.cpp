// The check that decides whether the token may go out to an older engine: the
// system's TCP table, as the kernel or another format writes it, read for the
// owner of the server end of a real loopback connection. Whatever the table
// says, only root or the engine's user ever passes.
#include "FuzzInput.h"
#include "core/engine/EngineChannel.h"
#include "platform/TcpTable.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QCoreApplication>

#include <cstdlib>

namespace {

class Rows final : public nv::platform::TcpTable {
public:
    QList<nv::platform::TcpRow> rows;
    std::optional<QList<nv::platform::TcpRow>> read() override { return rows; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QCoreApplication>();
    // One real connection whose own port the rows may or may not name.
    static QTcpServer server;
    static QTcpSocket client;
    static const bool connected = [] {
        server.listen(QHostAddress::LocalHost);
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        return client.waitForConnected(2000);
    }();
    static Rows table;
    static const bool shared = [] {
        nv::platform::TcpTable::setShared(&table);
        return true;
    }();
    (void)shared;

    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    table.rows = nv::platform::ProcTcpTable::parse(bytes, false) + nv::platform::ProcTcpTable::parse(bytes, true)
        + nv::EngineChannel::parseTCPTable(bytes);
    const quint16 localPort = client.localPort();
    for (const auto& row : table.rows)
        (void)nv::EngineChannel::serverUIDs(table.rows, row.localPort, row.foreignPort);
    if (!connected)
        return 0;
    const std::optional<quint32> engine = size % 2 ? std::optional<quint32>(998) : std::nullopt;
    const nv::EngineChannel::OwnerCheck check =
        nv::EngineChannel::connectedToEngine(int(client.socketDescriptor()), server.serverPort(), engine);
    if (check.ok) {
        for (const quint32 uid : nv::EngineChannel::serverUIDs(table.rows, server.serverPort(), localPort))
            if (uid != 0 && (!engine || uid != *engine))
                std::abort();
    }
    return 0;
}
