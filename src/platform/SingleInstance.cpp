#include "platform/SingleInstance.h"

#include "core/base/AtExit.h"
#include "core/base/Descriptor.h"
#include "core/base/PrivateFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace nv::platform {

namespace {
Q_LOGGING_CATEGORY(lc, "nv.instance")

constexpr char kAck[] = "ok\n";
constexpr char kNo[] = "no\n";
constexpr char kTooLong[] = "long\n";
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

// What keeps `folder` from being this user's alone, as it lies there;
// `madeErrno` is what making it said (ENOSPC on a full disk), if it failed.
QString whyNotOurs(const QString& folder, int madeErrno)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return QStringLiteral("it cannot be made: %1")
            .arg(QString::fromLocal8Bit(std::strerror(madeErrno != 0 ? madeErrno : errno)));
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("it is a link, never followed");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("it is not a folder");
    if (st.st_uid != ::getuid())
        return QStringLiteral("it belongs to another user, uid %1").arg(st.st_uid);
    return QStringLiteral("it is open to others, mode %1").arg(st.st_mode & 07777, 4, 8, QChar(u'0'));
}

// A folder of this user's own that others may enter is closed to them:
// opened without following a link, so what is mended is what was looked at.
void closeOwn(const QString& folder)
{
    const Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || st.st_uid != ::getuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return;
    if (::fchmod(fd.get(), S_IRWXU) == 0)
        qCWarning(lc).noquote() << folder
                                << QStringLiteral("was open to others (mode %1); made it 0700").arg(st.st_mode & 07777, 4, 8, QChar(u'0'));
}

// A folder named by a variable when it is absolute, else `fallback` below the home folder.
QString baseFolder(const char* variable, const QString& fallback)
{
    const QString own = qEnvironmentVariable(variable);
    if (own.startsWith(u'/'))
        return QDir::cleanPath(own);
    const QString home = QDir::homePath();
    return home.startsWith(u'/') && home != QStringLiteral("/") ? home + u'/' + fallback : QString();
}

// The folders the claim may lie in, in order. First one fixed folder named by
// the user's id in /tmp, the same for every launch whatever its environment:
// a runtime folder comes and goes with the session (a launch from a terminal
// or a service may have none, or a relative one, and a cleaner may take it
// whole while a copy runs), and so may TMPDIR. When another user, a link or
// a full disk keeps that one from being this user's alone, a folder only this
// user can write: the session's runtime folder, else the cache or state folder.
QStringList claimFolders()
{
    QString base = QStringLiteral("/tmp");
#ifdef NV_DEV_OVERRIDES
    // Each test gives the programs it starts a place of their own.
    if (const QString own = qEnvironmentVariable("NORVALE_CLAIM_DIR"); own.startsWith(u'/'))
        base = QDir::cleanPath(own);
#endif
    QStringList folders{base + QStringLiteral("/norvale-") + QString::number(::getuid())};
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        runtime.startsWith(u'/') && PrivateFolder::is(runtime))
        folders << QDir::cleanPath(runtime) + QStringLiteral("/norvale");
    for (const QString& own : {baseFolder("XDG_CACHE_HOME", QStringLiteral(".cache")),
                               baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"))})
        if (!own.isEmpty())
            folders << own + QStringLiteral("/norvale-claim");
    return folders;
}

// The socket's own name in whichever folder: "/<name>-<uid>".
QString socketName(const QString& name)
{
    return u'/' + name + u'-' + QString::number(::getuid());
}

// The socket at the first of those folders that is this user's alone and
// gives a path short enough for a socket; empty when none does, and then no
// copy claims anything. Whatever another user or a link put in a folder's
// place is refused, never followed; each refusal is logged with its reason.
QString claimSocket(const QString& name)
{
    const QString file = socketName(name);
    for (const QString& folder : claimFolders()) {
        if (!addressOf(folder + file)) {
            qCWarning(lc).noquote() << folder << "gives a socket path too long to use";
            continue;
        }
        closeOwn(folder);
        errno = 0;
        if (PrivateFolder::make(folder))
            return folder + file;
        const int made = errno;
        qCWarning(lc).noquote() << folder << "is not a folder of this user's alone (" + whyNotOurs(folder, made) + ")";
    }
    qCWarning(lc) << "no folder of this user's alone for the claim; each launch runs a copy of its own";
    return {};
}

// Sockets of copies that claimed elsewhere: a copy that started while the
// first folder could not be used, or with another runtime folder.
QStringList otherSockets(const QString& name, const QString& own)
{
    const QString file = socketName(name);
    QStringList folders = claimFolders();
    // A launch without a runtime folder looks in the one the session usually has.
    if (const QString usual = QStringLiteral("/run/user/%1/norvale").arg(::getuid()); !folders.contains(usual))
        folders << usual;
    QStringList sockets;
    for (const QString& folder : std::as_const(folders))
        if (folder + file != own && PrivateFolder::is(folder) && addressOf(folder + file))
            sockets << folder + file;
    return sockets;
}

// Which file lies at the path (not following a link), or what a descriptor is open on.
std::pair<quint64, quint64> fileAt(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

std::pair<quint64, quint64> fileOf(int fd)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

QString lockOf(const QString& socket)
{
    return socket + QStringLiteral(".lock");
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
// With `starting`, a socket not there yet or not yet listening is waited for
// too (a copy holds the claim and is on its way to listen).
int connectTo(const QString& path, int timeoutMs, const std::function<bool()>& starting = {})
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
        const bool busy = errno == EAGAIN;
        const bool notYet = (errno == ENOENT || errno == ECONNREFUSED) && starting && starting();
        if ((!busy && !notYet) || deadline.hasExpired())
            return -1;
        QThread::msleep(busy ? 10 : 50);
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

Exchange exchange(const QString& path, const QByteArray& message, int timeoutMs,
                  const std::function<bool()>& starting = {})
{
    const Descriptor socket(connectTo(path, timeoutMs, starting));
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

SingleInstance::HandOver answered(const Exchange& e, const QStringList& arguments)
{
    using HandOver = SingleInstance::HandOver;
    switch (e.kind) {
    case Exchange::Kind::noneRunning: return HandOver::noneRunning;
    case Exchange::Kind::otherUser:
        // Only a copy of our own user may be given the arguments.
        qCWarning(lc) << "the socket belongs to another user; not handing over";
        return HandOver::noAnswer;
    case Exchange::Kind::sent: break;
    }
    if (e.answer.startsWith(kAck))
        return HandOver::taken;
    // A copy that cut the message off mid-way may not have got its answer out.
    if (e.answer.startsWith(kTooLong)
        || (e.answer.isEmpty() && SingleInstance::overCaps(SingleInstance::encode(arguments))))
        return HandOver::tooLong;
    return HandOver::noAnswer;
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
    m_path = claimSocket(name);
    m_elsewhere = otherSockets(name, m_path);
}

SingleInstance::~SingleInstance()
{
    delete m_watching;
    if (m_listener >= 0) {
        delete m_accepting;
        ::close(m_listener);
        removeSocket();
    }
    if (m_claim >= 0)
        ::close(m_claim);
}

void SingleInstance::removeSocket() const
{
    // Only our own: another copy's may lie there since ours was taken away.
    if (fileAt(m_path) == m_socketFile)
        QFile::remove(m_path);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_claim >= 0)
        return Claim::taken;
    if (m_path.isEmpty())
        return Claim::unavailable;
    // Held for the life of the copy (the system lets go when it ends however
    // it ends); never handed to a child process.
    Descriptor fd(::open(QFile::encodeName(lockOf(m_path)).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                         S_IRUSR | S_IWUSR));
    if (!fd) {
        // A folder that takes no lock leaves the socket alone to decide, as before.
        qCWarning(lc) << "cannot open the lock beside" << m_path << std::strerror(errno);
        return Claim::unavailable;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Claim::heldElsewhere : Claim::unavailable;
    m_claim = fd.release();
    return Claim::taken;
}

QByteArray SingleInstance::encode(const QStringList& arguments)
{
    return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n';
}

bool SingleInstance::overCaps(const QByteArray& message)
{
    if (message.size() > kMaxMessageBytes)
        return true;
    const QJsonArray list = QJsonDocument::fromJson(message.trimmed()).array();
    return list.size() > kMaxArguments
        || std::any_of(list.begin(), list.end(), [](const QJsonValue& v) { return v.toString().size() > kMaxArgumentLength; });
}

QString SingleInstance::whyTooLong(const QStringList& arguments)
{
    if (arguments.size() > kMaxArguments)
        return QStringLiteral("it takes at most %1 arguments at a time").arg(kMaxArguments);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.size() <= kMaxArgumentLength)
            continue;
        if (argument.startsWith(QLatin1String("norvale:"), Qt::CaseInsensitive))
            return QStringLiteral("that address is too long to open");
        if (i > 0 && arguments.at(i - 1).startsWith(QLatin1String("--")))
            return QStringLiteral("what follows %1 is too long").arg(arguments.at(i - 1).left(64));
        return QStringLiteral("one of its arguments is too long");
    }
    return QStringLiteral("what it was given is too long to hand over");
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
    const QDeadlineTimer deadline(timeoutMs);
    // A copy that claimed in another of the folders runs already.
    for (const QString& other : std::as_const(m_elsewhere))
        if (const HandOver there = handOverTo(other, arguments, timeoutMs); there != HandOver::noneRunning)
            return there;
    // The claim taken: any socket there is a dead copy's, unless a copy of
    // an older kind (that takes no claim) answers on it.
    const Claim first = claim();
    if (first != Claim::heldElsewhere) {
        const HandOver older = handOverTo(m_path, arguments, timeoutMs);
        if (older != HandOver::noneRunning && m_claim >= 0)
            ::close(std::exchange(m_claim, -1));
        return older;
    }
    // Another copy holds it: running, or starting and soon listening. It is
    // waited for until it listens, or until it ends and leaves the claim here.
    bool claimed = false;
    const auto starting = [&] {
        claimed = claim() == Claim::taken;
        return !claimed;
    };
    // Whole: the running copy refuses more than it takes rather than losing the rest unsaid.
    const Exchange e = exchange(m_path, encode(arguments), int(std::max<qint64>(deadline.remainingTime(), 0)), starting);
    if (claimed)
        return HandOver::noneRunning;
    return answered(e, arguments);
}

bool SingleInstance::othersListening(int timeoutMs) const
{
    return bool(Descriptor(connectTo(m_path, timeoutMs)));
}

SingleInstance::HandOver SingleInstance::handOverTo(const QString& path, const QStringList& arguments, int timeoutMs)
{
    return answered(exchange(path, encode(arguments), timeoutMs), arguments);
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
    return e.kind == Exchange::Kind::sent ? placedAnswer(e.answer) : std::nullopt;
}

std::optional<QStringList> SingleInstance::placedAnswer(const QByteArray& answer)
{
    const qsizetype end = answer.indexOf('\n');
    return end < 0 ? std::nullopt : decode(answer.left(end + 1));
}

namespace {

// A socket listening at `path`, or -1. With `replacing`, what lies there is
// a dead copy's socket and goes.
int listenAt(const QString& path, bool replacing)
{
    const auto address = addressOf(path);
    if (!address) {
        qCWarning(lc) << "cannot listen on" << path << "(path too long)";
        return -1;
    }
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const auto bound = [&] {
        return ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    };
    if (!fd || (!bound() && !(replacing && QFile::remove(path) && bound())) || ::listen(fd.get(), kBacklog) != 0) {
        qCWarning(lc) << "cannot listen on" << path << std::strerror(errno);
        return -1;
    }
    // Only our own user may connect; every connection's user is checked as well.
    if (::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) != 0)
        qCWarning(lc) << "cannot restrict" << path << std::strerror(errno);
    return fd.release();
}

} // namespace

bool SingleInstance::listen()
{
    if (m_listener >= 0)
        return true;
    if (m_path.isEmpty()) {
        qCWarning(lc) << "no folder of this user's alone to listen in";
        return false;
    }
    if (claim() == Claim::heldElsewhere) {
        qCWarning(lc) << "another copy holds the claim on" << m_path;
        return false;
    }
    // Nobody answered on an existing one (handOver came first), so it is a dead copy's socket.
    const int fd = listenAt(m_path, true);
    if (fd < 0)
        return false;
    serve(fd);
    // Ended without its quit, the copy leaves no socket for later launches to try.
    AtExit::add(this, [this] { removeSocket(); });
    m_watching = new QFileSystemWatcher({QFileInfo(m_path).path()}, this);
    connect(m_watching, &QFileSystemWatcher::directoryChanged, this, &SingleInstance::keepClaim);
    return true;
}

void SingleInstance::serve(int listener)
{
    if (m_listener >= 0) {
        // Whoever reached the old one before it went is still answered.
        accept();
        delete m_accepting;
        ::close(m_listener);
    }
    m_listener = listener;
    m_socketFile = fileAt(m_path);
    m_accepting = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_accepting, &QSocketNotifier::activated, this, &SingleInstance::accept);
}

void SingleInstance::keepClaim()
{
    // The folder first: a cleaner of old files may take it whole. It is made
    // again only as it was first made, this user's alone.
    const QString folder = QFileInfo(m_path).path();
    if (!PrivateFolder::make(folder)) {
        qCWarning(lc) << folder << "is gone or no longer this user's alone; later launches may not find this copy";
        return;
    }
    if (!m_watching->directories().contains(folder))
        m_watching->addPath(folder);
    // Then the lock, so a launch that finds the socket gone waits for it
    // rather than taking the claim; the held one stays until a new one is.
    if (m_claim < 0 || fileAt(lockOf(m_path)) != fileOf(m_claim)) {
        const int held = std::exchange(m_claim, -1);
        const Claim now = claim();
        if (now == Claim::taken && held >= 0)
            ::close(held);
        if (now != Claim::taken)
            m_claim = held;
        if (now == Claim::heldElsewhere) {
            qCWarning(lc) << "another copy took the claim on" << m_path << "while its lock was gone";
            return;
        }
    }
    // A socket that is not ours (another copy's, or anything put there) is left alone.
    if (fileAt(m_path) == std::pair<quint64, quint64>()) {
        const int fd = listenAt(m_path, false);
        if (fd >= 0) {
            serve(fd);
            qCInfo(lc) << "made the socket" << m_path << "again";
        }
    }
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
        // The launch is told, so it can say why rather than that nobody answered.
        qCWarning(lc) << "refused an oversized message";
        connection->close(kTooLong);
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
    if (!arguments && overCaps(message)) {
        qCWarning(lc) << "refused a message over the caps";
        connection->close(kTooLong);
        return;
    }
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
