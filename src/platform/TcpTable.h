// The system's table of TCP connections with the user id that owns each socket,
// so a client can tell who is listening at the other end of a loopback
// connection. On Linux the table is /proc/net/tcp and /proc/net/tcp6.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nv::platform {

// One connection. Addresses and ports in host order; addresses are 0 for a
// row that is not IPv4 (an IPv4-mapped IPv6 row counts as IPv4). States use
// the BSD numbering (4 is ESTABLISHED) whatever the kernel writes.
struct TcpRow {
    quint16 localPort = 0;
    quint16 foreignPort = 0;
    quint32 localAddr = 0;
    quint32 foreignAddr = 0;
    bool ipv4 = false;
    qint32 state = 0;
    quint32 uid = 0;

    bool operator==(const TcpRow&) const = default;
};

class TcpTable {
public:
    static constexpr qint32 kEstablished = 4;

    virtual ~TcpTable() = default;
    // The whole table, or nothing when it cannot be read.
    virtual std::optional<QList<TcpRow>> read() = 0;

    // The table the application reads; tests may replace it.
    static TcpTable& shared();
    static void setShared(TcpTable* table);
};

// The kernel's table under /proc (another root for tests).
class ProcTcpTable final : public TcpTable {
public:
    explicit ProcTcpTable(QString procRoot = QStringLiteral("/proc"));
    std::optional<QList<TcpRow>> read() override;

    // One file's rows; lines that do not read are skipped.
    static QList<TcpRow> parse(const QByteArray& text, bool ipv6);

private:
    QString m_root;
};

} // namespace nv::platform
