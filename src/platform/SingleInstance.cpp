#include "platform/SingleInstance.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace nv::platform {

namespace {
Q_LOGGING_CATEGORY(lc, "nv.instance")

constexpr char kAck[] = "ok\n";
constexpr char kNo[] = "no\n";
constexpr char kQuitAsk[] = "{\"ask\":\"quit\"}\n";
constexpr char kPlacedAsk[] = "{\"ask\":\"placed\"}\n";
// A peer that stays silent this long is dropped.
constexpr int kReadTimeoutMs = 3000;
} // namespace

std::optional<Peer> peer(qintptr socketDescriptor)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (socketDescriptor < 0 || getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0
        || len != sizeof cred)
        return std::nullopt;
    return Peer{uint(cred.uid), qint64(cred.pid)};
}

std::optional<uint> peerUid(qintptr socketDescriptor)
{
    const auto p = peer(socketDescriptor);
    return p ? std::optional<uint>(p->uid) : std::nullopt;
}

namespace {

// One message to the copy listening at `path` and its short answer. Only a
// copy of our own user is spoken to.
struct Exchange {
    enum class Kind { noneRunning, otherUser, sent } kind = Kind::noneRunning;
    std::optional<Peer> peer;
    QByteArray answer;
};

Exchange exchange(const QString& path, const QByteArray& message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return {};
    Exchange out;
    out.peer = peer(socket.socketDescriptor());
    if (!out.peer || out.peer->uid != ::getuid()) {
        out.kind = Exchange::Kind::otherUser;
        return out;
    }
    out.kind = Exchange::Kind::sent;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return out;
    // Every answer is one line.
    while (!out.answer.contains('\n') && out.answer.size() <= SingleInstance::kMaxMessageBytes
           && socket.waitForReadyRead(timeoutMs))
        out.answer += socket.readAll();
    return out;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent)
{
    // The runtime folder is the user's own (mode 0700); Qt makes one under
    // the temporary folder when the session has none.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_path = dir + u'/' + name + u'-' + QString::number(::getuid());
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QByteArray SingleInstance::encode(const QStringList& arguments)
{
    return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QStringList> SingleInstance::decode(const QByteArray& message)
{
    if (message.size() > kMaxMessageBytes || !message.endsWith('\n'))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(message.chopped(1), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() > kMaxArguments)
        return std::nullopt;
    QStringList arguments;
    for (const QJsonValue& v : doc.array()) {
        if (!v.isString() || v.toString().size() > kMaxArgumentLength)
            return std::nullopt;
        arguments.append(v.toString());
    }
    return arguments;
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList& arguments, int timeoutMs)
{
    return handOverTo(m_path, arguments, timeoutMs);
}

bool SingleInstance::othersListening(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    const bool there = socket.waitForConnected(timeoutMs);
    socket.abort();
    return there;
}

SingleInstance::HandOver SingleInstance::handOverTo(const QString& path, const QStringList& arguments, int timeoutMs)
{
    const Exchange e = exchange(path, encode(arguments.mid(0, kMaxArguments)), timeoutMs);
    switch (e.kind) {
    case Exchange::Kind::noneRunning: return HandOver::noneRunning;
    case Exchange::Kind::otherUser:
        // Only a copy of our own user may be given the arguments.
        qCWarning(lc) << "the socket" << path << "belongs to another user; not handing over";
        return HandOver::noAnswer;
    case Exchange::Kind::sent: break;
    }
    return e.answer.startsWith(kAck) ? HandOver::taken : HandOver::noAnswer;
}

SingleInstance::QuitAnswer SingleInstance::askToQuit(const QString& path, int timeoutMs, qint64* holder)
{
    const Exchange e = exchange(path, kQuitAsk, timeoutMs);
    if (e.kind != Exchange::Kind::sent)
        return QuitAnswer::noAnswer;
    if (holder)
        *holder = e.peer->pid;
    if (e.answer.startsWith(kAck))
        return QuitAnswer::agreed;
    return e.answer.startsWith(kNo) ? QuitAnswer::refused : QuitAnswer::noAnswer;
}

std::optional<QStringList> SingleInstance::askPlaced(const QString& path, int timeoutMs)
{
    const Exchange e = exchange(path, kPlacedAsk, timeoutMs);
    if (e.kind != Exchange::Kind::sent)
        return std::nullopt;
    const qsizetype end = e.answer.indexOf('\n');
    return end < 0 ? std::nullopt : decode(e.answer.left(end + 1));
}

void SingleInstance::answerQuit(QLocalSocket* socket)
{
    // The answer leaves before the quit it allows takes effect.
    const bool agreed = m_mayQuit && m_mayQuit();
    socket->write(agreed ? kAck : kNo);
    socket->flush();
    socket->disconnectFromServer();
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        // Nobody answered on it (handOver came first), so it is a dead copy's socket.
        QLocalServer::removeServer(m_path);
        if (!m_server->listen(m_path)) {
            qCWarning(lc) << "cannot listen on" << m_path << m_server->errorString();
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto uid = peerUid(socket->socketDescriptor());
        if (!uid || *uid != ::getuid()) {
            qCWarning(lc) << "refused a connection of another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, socket, [socket] {
            qCWarning(lc) << "dropped a launch that sent nothing in time";
            socket->abort();
        });
        timer->start(kReadTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    QByteArray buffer = socket->property("nvBuffer").toByteArray();
    buffer += socket->read(kMaxMessageBytes + 1 - buffer.size());
    if (buffer.size() > kMaxMessageBytes) {
        qCWarning(lc) << "dropped an oversized message";
        socket->abort();
        return;
    }
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0) {
        socket->setProperty("nvBuffer", buffer);
        return;
    }
    socket->setProperty("nvBuffer", QByteArray());
    if (buffer.left(end + 1) == kQuitAsk) {
        answerQuit(socket);
        return;
    }
    if (buffer.left(end + 1) == kPlacedAsk) {
        socket->write(encode(m_placed ? m_placed().mid(0, kMaxArguments) : QStringList()));
        socket->flush();
        socket->disconnectFromServer();
        return;
    }
    const auto arguments = decode(buffer.left(end + 1));
    if (!arguments) {
        qCWarning(lc) << "dropped a malformed message";
        socket->abort();
        return;
    }
    socket->write(kAck);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT received(*arguments);
}

} // namespace nv::platform

// Its meta-object is compiled with it, not in the shared moc unit of the
// platform layer, which holds every platform class's vtable: the widget
// program then links no tray item, notifications or power events.
#include "moc_SingleInstance.cpp"
