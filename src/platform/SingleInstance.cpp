#include "platform/SingleInstance.h"

#include "core/base/Descriptor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
// An answer is one short line; a peer that does not take it in this time loses it.
constexpr int kAnswerTimeoutMs = 1000;
constexpr int kBacklog = 30;

std::optional<sockaddr_un> addressOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path) || name.contains('\0'))
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// Until `fd` is ready for `events`, or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ms = deadline.isForever() ? -1 : int(std::clamp<qint64>(deadline.remainingTime(), 0, 1 << 30));
        const int ready = ::poll(&entry, 1, ms);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A connection to whoever listens at `path`; none when no one does in time.
int connectTo(const QString& path, int timeoutMs)
{
    const auto address = addressOf(path);
    if (!address)
        return -1;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!fd)
            return -1;
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
            return fd.release();
        // A full backlog: the listener is busy, not gone; try again until the deadline.
        if (errno != EAGAIN || deadline.hasExpired())
            return -1;
        QThread::msleep(10);
    }
}

// Writes all of `bytes`, waiting while the peer's buffer is full.
bool sendAll(int fd, const QByteArray& bytes, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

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
    const Descriptor socket(connectTo(path, timeoutMs));
    if (!socket)
        return {};
    Exchange out;
    out.peer = peer(socket.get());
    if (!out.peer || out.peer->uid != ::getuid()) {
        out.kind = Exchange::Kind::otherUser;
        return out;
    }
    out.kind = Exchange::Kind::sent;
    if (!sendAll(socket.get(), message, timeoutMs))
        return out;
    // Every answer is one line; each part of it may take up to the timeout.
    while (!out.answer.contains('\n') && out.answer.size() <= SingleInstance::kMaxMessageBytes
           && waitFor(socket.get(), POLLIN, QDeadlineTimer(timeoutMs))) {
        char chunk[4096];
        const ssize_t n = ::recv(socket.get(), chunk, sizeof chunk, 0);
        if (n > 0)
            out.answer.append(chunk, n);
        else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            break;
    }
    return out;
}

} // namespace

// One launch speaking to the running copy: what it sent so far, dropped when
// it stays silent.
class SingleInstance::Connection : public QObject {
public:
    Connection(int fd, QObject* parent) : QObject(parent), m_fd(fd), m_readable(fd, QSocketNotifier::Read)
    {
        m_silence.setSingleShot(true);
        m_silence.start(kReadTimeoutMs);
        connect(&m_silence, &QTimer::timeout, this, [this] {
            qCWarning(lc) << "dropped a launch that sent nothing in time";
            close();
        });
    }
    int fd() const { return m_fd.get(); }
    QSocketNotifier& readable() { return m_readable; }
    QByteArray buffer;

    // The answer (if any) goes out before the connection ends.
    void close(const QByteArray& answer = {})
    {
        m_readable.setEnabled(false);
        m_silence.stop();
        if (!answer.isEmpty() && !sendAll(fd(), answer, kAnswerTimeoutMs))
            qCWarning(lc) << "a launch did not take its answer";
        ::shutdown(fd(), SHUT_RDWR);
        deleteLater();
    }

private:
    // Declared first, closed last: the notifier goes before its socket does.
    Descriptor m_fd;
    QSocketNotifier m_readable;
    QTimer m_silence;
};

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
    if (m_listener < 0)
        return;
    delete m_accepting;
    ::close(m_listener);
    QFile::remove(m_path);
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
    return bool(Descriptor(connectTo(m_path, timeoutMs)));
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

bool SingleInstance::listen()
{
    if (m_listener >= 0)
        return true;
    const auto address = addressOf(m_path);
    if (!address) {
        qCWarning(lc) << "cannot listen on" << m_path << "(path too long)";
        return false;
    }
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const auto bound = [&] {
        return ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    };
    // Nobody answered on an existing one (handOver came first), so it is a dead copy's socket.
    if (!fd || (!bound() && !(QFile::remove(m_path) && bound())) || ::listen(fd.get(), kBacklog) != 0) {
        qCWarning(lc) << "cannot listen on" << m_path << std::strerror(errno);
        return false;
    }
    // Only our own user may connect; every connection's user is checked as well.
    if (::chmod(QFile::encodeName(m_path).constData(), S_IRUSR | S_IWUSR) != 0)
        qCWarning(lc) << "cannot restrict" << m_path << std::strerror(errno);
    m_listener = fd.release();
    m_accepting = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_accepting, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        const auto uid = peerUid(fd);
        if (!uid || *uid != ::getuid()) {
            qCWarning(lc) << "refused a connection of another user";
            ::close(fd);
            continue;
        }
        auto* connection = new Connection(fd, this);
        connect(&connection->readable(), &QSocketNotifier::activated, this, [this, connection] { readFrom(connection); });
    }
}

void SingleInstance::readFrom(Connection* connection)
{
    QByteArray& buffer = connection->buffer;
    bool ended = false;
    // What is there, up to one byte past the cap.
    while (buffer.size() <= kMaxMessageBytes && !buffer.contains('\n')) {
        char chunk[4096];
        const size_t room = size_t(qMin<qsizetype>(kMaxMessageBytes + 1 - buffer.size(), qsizetype(sizeof chunk)));
        const ssize_t n = ::recv(connection->fd(), chunk, room, 0);
        if (n > 0) {
            buffer.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    if (buffer.size() > kMaxMessageBytes) {
        qCWarning(lc) << "dropped an oversized message";
        connection->close();
        return;
    }
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0) {
        if (ended)
            connection->close();
        return;
    }
    const QByteArray message = buffer.left(end + 1);
    if (message == kQuitAsk) {
        // The answer leaves before the quit it allows takes effect.
        const bool agreed = m_mayQuit && m_mayQuit();
        connection->close(agreed ? kAck : kNo);
        return;
    }
    if (message == kPlacedAsk) {
        connection->close(encode(m_placed ? m_placed().mid(0, kMaxArguments) : QStringList()));
        return;
    }
    const auto arguments = decode(message);
    if (!arguments) {
        qCWarning(lc) << "dropped a malformed message";
        connection->close();
        return;
    }
    connection->close(kAck);
    Q_EMIT received(*arguments);
}

} // namespace nv::platform

// Its meta-object is compiled with it, not in the shared moc unit of the
// platform layer, which holds every platform class's vtable: the widget
// program then links no tray item, notifications or power events.
#include "moc_SingleInstance.cpp"
