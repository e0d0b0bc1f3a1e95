/*
 * Takes HTTP requests on the local machine, records them and answers with replies set beforehand.
 * Bytes are gathered per connection until head and body are complete; then a handler for the whole
 * path is tried, next a reply for the path below the base, and last the general reply. Each
 * connection carries one request and is closed after its answer. There is no lock, because
 * everything runs in the event loop of the owning thread.
 */
#include "tools/engine-sim/PackServer.h"

#include "core/crypto/Crypto.h"
#include "tools/engine-sim/SetupEngine.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace nv::sim {

PackServer::PackServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &PackServer::serve);
}

PackServer::~PackServer() = default;

bool PackServer::start(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

// Call it after start(): until the server listens, its port is 0.
QString PackServer::baseURL() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_server->serverPort()) + QStringLiteral("/norvale/v1");
}

void PackServer::setReply(const Reply& reply)
{
    m_reply = reply;
}

void PackServer::setHandler(const QString& path, std::function<Reply(const Asked&)> handler)
{
    m_handlers.insert(path, std::move(handler));
}

void PackServer::setReply(const QString& path, const Reply& reply)
{
    m_paths.insert(path, reply);
}

QString PackServer::signPack(const QByteArray& body, const QByteArray& privateKey, const QString& kid,
                             const QJsonObject& claims, const QString& typ)
{
    QJsonObject payload{{QStringLiteral("sha256"), QString::fromLatin1(crypto::sha256(body).toHex())},
                        {QStringLiteral("size"), double(body.size())}};
    // Claims go in after the size and digest, so a claim named "size" or "sha256" replaces the
    // computed one and yields a signature that does not match the body.
    for (auto it = claims.begin(); it != claims.end(); ++it)
        payload.insert(it.key(), it.value());
    return SetupEngine::signJWS(payload, privateKey, kid, typ);
}

void PackServer::servePack(const QByteArray& body, const QByteArray& privateKey, const QString& kid,
                           const QJsonObject& claims, const QString& typ)
{
    // Replaces the general reply, so replies set for a path and handlers still come before the
    // pack.
    m_reply = {200, body, {{"X-NV-Pack-JWS", signPack(body, privateKey, kid, claims, typ).toLatin1()}}};
}

// Tries the exact path, then its first segment with the slash: "checkout/a/b" looks for
// "checkout/" but not for "checkout/a/". The reference points into the members and holds until a
// reply is set anew.
const PackServer::Reply& PackServer::replyTo(const QString& below) const
{
    if (const auto it = m_paths.constFind(below); it != m_paths.constEnd())
        return *it;
    const qsizetype slash = below.indexOf(u'/');
    if (slash > 0)
        if (const auto it = m_paths.constFind(below.left(slash + 1)); it != m_paths.constEnd())
            return *it;
    return m_reply;
}

void PackServer::serve()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // Shared with the lambda, because a request may arrive in several pieces and this function
        // has long returned by then.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // takes off the header values.
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            Asked asked;
            asked.method = lines.value(0).split(' ').value(0);
            asked.path = QString::fromLatin1(lines.value(0).split(' ').value(1));
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    asked.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // A body is answered once all of it came.
            const qsizetype length = asked.headers.value("content-length").toLongLong();
            // The 4 is the length of the blank line's "\r\n\r\n". Without a Content-Length header
            // the length is 0 and the request counts as complete.
            if (buffer->size() - end - 4 < length)
                return;
            asked.body = buffer->mid(end + 4, length);
            m_asked << asked;
            const QString whole = asked.path.section(u'?', 0, 0);
            const auto handler = m_handlers.constFind(whole);
            const Reply handled = handler != m_handlers.constEnd() ? (*handler)(asked) : Reply{};
            // "/norvale/v1/setup/pack" gives "setup/pack". A path outside the base gives an empty
            // string.
            const QString below = whole.section(QStringLiteral("/norvale/v1/"), 1);
            const Reply& reply = handler != m_handlers.constEnd() ? handled : replyTo(below);
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Reply\r\n";
            out += "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
            out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            for (auto it = reply.headers.begin(); it != reply.headers.end(); ++it)
                out += it.key() + ": " + it.value() + "\r\n";
            out += "\r\n" + reply.body;
            socket->write(out);
            // Qt sends what is still waiting to be written before it closes, and the disconnected
            // signal then deletes the socket.
            socket->disconnectFromHost();
        });
    }
}

} // namespace nv::sim
