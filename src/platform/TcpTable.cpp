#include "platform/TcpTable.h"

#include "core/base/FileRead.h"

#include <arpa/inet.h>

namespace nv::platform {

namespace {

// A busy machine lists some thousands of sockets at 150 bytes each.
constexpr qint64 kMaxTableBytes = 64 * 1024 * 1024;

TcpTable* tableReplacement = nullptr;

// Linux numbers the states from ESTABLISHED = 1; the rows carry BSD numbers.
qint32 bsdState(int linuxState)
{
    switch (linuxState) {
    case 1: return 4;   // ESTABLISHED
    case 2: return 2;   // SYN_SENT
    case 3: return 3;   // SYN_RECV
    case 4: return 6;   // FIN_WAIT1
    case 5: return 9;   // FIN_WAIT2
    case 6: return 10;  // TIME_WAIT
    case 7: return 0;   // CLOSE
    case 8: return 5;   // CLOSE_WAIT
    case 9: return 8;   // LAST_ACK
    case 10: return 1;  // LISTEN
    case 11: return 7;  // CLOSING
    default: return -1;
    }
}

// The kernel prints each 32-bit word of an address as it lies in memory.
std::optional<quint32> word(const QByteArray& hex)
{
    bool ok = false;
    const quint32 v = hex.toUInt(&ok, 16);
    if (!ok || hex.size() != 8)
        return std::nullopt;
    return ntohl(v);
}

struct Endpoint {
    quint32 addr = 0;
    bool ipv4 = false;
    quint16 port = 0;
};

std::optional<Endpoint> endpoint(const QByteArray& field, bool ipv6)
{
    const int colon = field.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    const QByteArray addr = field.left(colon);
    bool ok = false;
    const uint port = field.mid(colon + 1).toUInt(&ok, 16);
    if (!ok || port > 0xffff)
        return std::nullopt;
    Endpoint e;
    e.port = quint16(port);
    if (!ipv6) {
        const auto a = word(addr);
        if (!a)
            return std::nullopt;
        e.addr = *a;
        e.ipv4 = true;
        return e;
    }
    if (addr.size() != 32)
        return std::nullopt;
    quint32 words[4];
    for (int i = 0; i < 4; ++i) {
        const auto w = word(addr.mid(i * 8, 8));
        if (!w)
            return std::nullopt;
        words[i] = *w;
    }
    // ::ffff:a.b.c.d is an IPv4 peer on a dual-stack socket.
    if (words[0] == 0 && words[1] == 0 && words[2] == 0x0000ffff) {
        e.addr = words[3];
        e.ipv4 = true;
    }
    return e;
}

} // namespace

TcpTable& TcpTable::shared()
{
    static ProcTcpTable real;
    return tableReplacement ? *tableReplacement : real;
}

void TcpTable::setShared(TcpTable* table)
{
    tableReplacement = table;
}

ProcTcpTable::ProcTcpTable(QString procRoot) : m_root(std::move(procRoot)) {}

QList<TcpRow> ProcTcpTable::parse(const QByteArray& text, bool ipv6)
{
    QList<TcpRow> rows;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) { // the first line names the columns
        const QList<QByteArray> f = lines[i].simplified().split(' ');
        if (f.size() < 8)
            continue;
        const auto local = endpoint(f[1], ipv6);
        const auto foreign = endpoint(f[2], ipv6);
        bool stateOk = false;
        bool uidOk = false;
        const int state = f[3].toInt(&stateOk, 16);
        const quint32 uid = f[7].toUInt(&uidOk, 10);
        if (!local || !foreign || !stateOk || !uidOk)
            continue;
        TcpRow row;
        row.localPort = local->port;
        row.foreignPort = foreign->port;
        row.ipv4 = local->ipv4 && foreign->ipv4;
        row.localAddr = row.ipv4 ? local->addr : 0;
        row.foreignAddr = row.ipv4 ? foreign->addr : 0;
        row.state = bsdState(state);
        row.uid = uid;
        rows.append(row);
    }
    return rows;
}

std::optional<QList<TcpRow>> ProcTcpTable::read()
{
    QList<TcpRow> rows;
    bool any = false;
    for (const bool ipv6 : {false, true}) {
        // A proc file reports no size; it is read to the end, within the cap.
        const auto bytes = FileRead::capped(m_root + (ipv6 ? QStringLiteral("/net/tcp6") : QStringLiteral("/net/tcp")),
                                            kMaxTableBytes);
        if (!bytes)
            continue; // a kernel without IPv6 has no tcp6
        any = true;
        rows += parse(*bytes, ipv6);
    }
    if (!any)
        return std::nullopt;
    return rows;
}

} // namespace nv::platform
