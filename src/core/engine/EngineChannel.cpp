#include "core/engine/EngineChannel.h"

#include "core/base/Blanks.h"
#include "core/base/Descriptor.h"
#include "core/engine/EngineWire.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace nv::EngineChannel {

namespace {

constexpr int kReadChunk = 65'536;
constexpr quint32 kLoopback = 0x7f000001; // 127.0.0.1

void report(const RefusalReport& onRefusal, const Refusal& refusal)
{
    if (onRefusal)
        onRefusal(refusal);
}

QByteArray trimBlanks(const QByteArray& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.mid(start, end - start);
}

// A hexadecimal whole number with an optional sign; nothing when it does not read.
std::optional<qint64> hexNumber(const QByteArray& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        if (value > (std::numeric_limits<qint64>::max() - digit) / 16)
            return std::nullopt;
        value = value * 16 + digit;
    }
    return negative ? -value : value;
}

template <typename T>
T nativeAt(const QByteArray& data, qint64 offset)
{
    return qFromUnaligned<T>(data.constData() + offset);
}

template <typename T>
T networkAt(const QByteArray& data, qint64 offset)
{
    return qFromBigEndian<T>(data.constData() + offset);
}

} // namespace

QString Refusal::name() const
{
    switch (kind) {
    case Kind::NotRoot:
        return QStringLiteral("notRoot(") + (uid ? QString::number(*uid) : QStringLiteral("none")) + u')';
    case Kind::NoConnection:
        return QStringLiteral("noConnection");
    case Kind::NoProof:
        return QStringLiteral("noProof");
    case Kind::BadReply:
        return QStringLiteral("badReply");
    }
    return {};
}

std::optional<Reply> get(const QString& url, const QString& host, quint16 port, int timeout,
                         bool requireRoot, const RefusalReport& onRefusal)
{
    timeout = std::clamp(timeout, 1, 24 * 3600);
    const QDeadlineTimer deadline(qint64(timeout) * kDeadlineFactor * 1000);

    const Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket)
        return std::nullopt;
    const int fd = socket.get();

    timeval tv{};
    tv.tv_sec = timeout;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);

    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(kLoopback);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        report(onRefusal, Refusal::noConnection());
        return std::nullopt;
    }

    if (requireRoot) {
        const OwnerCheck check = connectedToEngine(fd, port, engineUID());
        if (!check.ok) {
            report(onRefusal, Refusal::notRoot(check.uid));
            return std::nullopt;
        }
    }

    const QByteArray request = "GET " + url.toUtf8() + " HTTP/1.1\r\nHost: " + host.toUtf8()
        + "\r\nUser-Agent: Norvale-app\r\nAccept: application/json\r\nConnection: close\r\n\r\n";
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            report(onRefusal, Refusal::noConnection());
            return std::nullopt;
        }
        sent += n;
    }

    QByteArray answer;
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::min<qint64>(left, qint64(timeout) * 1000)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break; // the wait timed out or failed: what arrived is the answer
        const ssize_t n = ::recv(fd, buffer.data(), size_t(buffer.size()), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (answer.size() + n > kMaxAnswerBytes) {
            report(onRefusal, Refusal::badReply());
            return std::nullopt;
        }
        answer.append(buffer.constData(), n);
    }

    auto reply = parse(answer);
    if (!reply)
        report(onRefusal, Refusal::badReply());
    return reply;
}

std::optional<Reply> parse(const QByteArray& answer)
{
    const qsizetype end = answer.indexOf("\r\n\r\n");
    if (end < 0)
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(answer.left(end)).split(QStringLiteral("\r\n"));

    Reply reply;
    const QStringList first = lines.value(0).split(u' ', Qt::SkipEmptyParts);
    if (first.size() > 1) {
        bool ok = false;
        const qint64 status = first[1].toLongLong(&ok, 10);
        reply.status = ok ? status : 0;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(u':');
        if (colon < 0)
            continue;
        reply.headers.insert(Blanks::trimmed(lines[i].left(colon)).toLower(), Blanks::trimmed(lines[i].mid(colon + 1)));
    }
    reply.body = answer.mid(end + 4);
    if (reply.headers.value(QStringLiteral("transfer-encoding")).toLower().contains(u"chunked"))
        reply.body = dechunk(reply.body);
    return reply;
}

QByteArray dechunk(const QByteArray& body)
{
    QByteArray result;
    qsizetype pos = 0;
    while (pos < body.size()) {
        const qsizetype lineEnd = body.indexOf("\r\n", pos);
        if (lineEnd < 0)
            break;
        const QByteArray sizeLine = body.mid(pos, lineEnd - pos);
        const QList<QByteArray> pieces = sizeLine.split(';');
        QByteArray first;
        for (const QByteArray& piece : pieces) {
            if (!piece.isEmpty()) {
                first = piece;
                break;
            }
        }
        const auto size = hexNumber(trimBlanks(first));
        if (!size || *size <= 0)
            break;
        const qsizetype start = lineEnd + 2;
        const qsizetype take = qsizetype(std::min<qint64>(*size, body.size() - start));
        result.append(body.constData() + start, take);
        pos = std::min<qsizetype>(start + take + 2, body.size());
    }
    return result;
}

OwnerCheck connectedToEngine(int fd, quint16 serverPort, std::optional<quint32> engineUID)
{
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0)
        return {};
    const quint16 localPort = ntohs(local.sin_port);

    QList<quint32> uids;
    for (int look = 0; look < 3 && uids.isEmpty(); ++look) {
        if (look > 0)
            QThread::msleep(5); // the kernel may list our connection a moment late
        if (const auto rows = tcpTable())
            uids = serverUIDs(*rows, serverPort, localPort);
    }
    if (uids.isEmpty())
        return {};

    const auto trusted = [&](quint32 uid) { return uid == 0 || (engineUID && uid == *engineUID); };
    OwnerCheck check;
    check.ok = std::all_of(uids.begin(), uids.end(), trusted);
    const auto stranger = std::find_if_not(uids.begin(), uids.end(), trusted);
    check.uid = stranger != uids.end() ? *stranger : uids.first();
    return check;
}

QList<quint32> serverUIDs(const QList<TCPRow>& rows, quint16 serverPort, quint16 localPort)
{
    QList<quint32> uids;
    for (const TCPRow& row : rows) {
        if (row.state != platform::TcpTable::kEstablished || row.localPort != serverPort
            || row.foreignPort != localPort)
            continue;
        if (row.ipv4 && (row.localAddr != kLoopback || row.foreignAddr != kLoopback))
            continue;
        uids.append(row.uid);
    }
    return uids;
}

std::optional<QList<TCPRow>> tcpTable()
{
    return platform::TcpTable::shared().read();
}

QList<TCPRow> parseTCPTable(const QByteArray& data)
{
    constexpr qint64 kRecordSize = 472;
    QList<TCPRow> rows;
    const qint64 size = data.size();
    if (size < 24)
        return rows;
    qint64 offset = nativeAt<quint32>(data, 0);
    while (offset >= 4 && offset + kRecordSize <= size) {
        const quint32 length = nativeAt<quint32>(data, offset);
        if (length < kRecordSize)
            break;
        TCPRow row;
        row.foreignPort = networkAt<quint16>(data, offset + 20);
        row.localPort = networkAt<quint16>(data, offset + 22);
        row.ipv4 = (quint8(data[offset + 96]) & 1) != 0;
        if (row.ipv4) {
            row.foreignAddr = networkAt<quint32>(data, offset + 112);
            row.localAddr = networkAt<quint32>(data, offset + 128);
        }
        row.uid = nativeAt<quint32>(data, offset + 252);
        row.state = nativeAt<qint32>(data, offset + 292);
        rows.append(row);
        offset += length;
    }
    return rows;
}

std::optional<quint32> engineUID()
{
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwnam_r(EngineWire::engineUser.constData(), &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return std::nullopt;
    return trustedEngineUID(found->pw_uid);
}

std::optional<quint32> trustedEngineUID(std::optional<quint32> lookedUp)
{
    if (lookedUp && *lookedUp >= 1 && *lookedUp <= 499)
        return lookedUp;
    return std::nullopt;
}

} // namespace nv::EngineChannel
