/*
 * Runs a small HTTP server on the loopback address that plays the engine. One thread accepts a
 * connection, reads its head, checks the seal or the token, finds a handler and writes the answer,
 * then turns to the next connection. Tests register handlers and read the recorded traffic from
 * their own threads, so those lists and tables are shared under one lock, which is released before
 * a handler runs. start() prepares the files, the socket and the wake-up pipe before the thread
 * that uses them, and stop() ends the thread before closing them.
 */
#include "tools/engine-sim/EngineSim.h"

#include "core/crypto/Crypto.h"
#include "core/engine/EngineWire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nv::sim {

namespace {

// Tested before each read, so a head can pass the limit by less than one 4096-byte buffer.
constexpr int kMaxHead = 64 * 1024;
// Covers the whole head and not each read, so a client that sends one byte at a time cannot
// stretch it.
constexpr int kReadWaitMs = 5000;
// Small on purpose in effect: a 40-byte body already travels as chunks of 16, 16 and 8 bytes.
constexpr int kChunkSize = 16;
// A session by hand pings every few seconds for hours: keep only the latest.
constexpr qsizetype kMaxRecorded = 10'000;

// Drops the oldest entry once the list is full. The lists are shared between threads, so call it
// with the lock held.
template <typename T>
void record(QList<T>& list, const T& item)
{
    if (list.size() >= kMaxRecorded)
        list.removeFirst();
    list.append(item);
}

// "account" and "status" give "account/status"; without an operation the key is the action alone,
// which dispatch() also uses as its fallback.
QString key(const QString& action, const QString& op)
{
    return op.isEmpty() ? action : action + u'/' + op;
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

Answer plain(int status, const QByteArray& text)
{
    Answer a;
    a.status = status;
    a.body = text;
    return a;
}

// send() may take only part of the bytes, so it repeats from where it stopped. MSG_NOSIGNAL turns
// a client that has gone away into an error, where a SIGPIPE would end the program; the rest of
// the answer is then dropped.
void writeAll(int fd, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += n;
    }
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(contents) == contents.size();
}

} // namespace

Answer Answer::ok(QJsonObject members)
{
    // Inserted last, so it overrides an "ok" among the given members.
    members.insert(QStringLiteral("ok"), true);
    return {200, members, std::nullopt};
}

// Here "error" is a plain string; in refused() it is an object holding the code and details, sent
// with status 200.
Answer Answer::error(const QString& code, int status)
{
    return {status, QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), code}}, std::nullopt};
}

Answer Answer::refused(const QString& code, const QString& message, QJsonObject details)
{
    details.insert(QStringLiteral("code"), code);
    if (!message.isEmpty())
        details.insert(QStringLiteral("message"), message);
    return {200, QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), details}}, std::nullopt};
}

EngineSim::EngineSim() : EngineSim(Options()) {}

EngineSim::EngineSim(Options options) : m_options(std::move(options)), m_version(m_options.version)
{
    // An empty token gets a random one, so the keys below, derived from it, must come after this
    // step.
    if (m_options.token.isEmpty())
        m_options.token = EngineChannel::b64uEncode(crypto::randomBytes(32));
    m_keys = EngineChannel::keys(m_options.token);
}

EngineSim::~EngineSim()
{
    stop();
}

bool EngineSim::setVersion(qint64 version)
{
    if (!m_options.dir.isEmpty()) {
        // Replaced whole, so Norvale never reads a version half written.
        QSaveFile file(m_options.dir + QStringLiteral("/version"));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(version) + '\n') < 0 || !file.commit())
            return false;
    }
    m_version = version;
    return true;
}

bool EngineSim::start(QString* error)
{
    // Releases whatever start() had opened so far, so it can return from any step without its own
    // cleanup.
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        stop();
        return false;
    };
    if (!m_options.dir.isEmpty()) {
        if (!QDir().mkpath(m_options.dir)
            || !writeFile(m_options.dir + QStringLiteral("/version"), QByteArray::number(version()) + '\n')
            || !writeFile(m_options.dir + QStringLiteral("/app-token"), m_options.token.toUtf8() + '\n')
            // The folder may be open to others (as an installed engine's is); the token is not.
            || !QFile::setPermissions(m_options.dir + QStringLiteral("/app-token"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(QStringLiteral("cannot write the engine files into ") + m_options.dir);
    }

    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0)
        return fail(QStringLiteral("cannot create a socket"));
    const int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(m_options.port);
    // Binds to loopback only, so other machines cannot connect.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_listen, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 64) != 0)
        return fail(QStringLiteral("cannot listen on 127.0.0.1:") + QString::number(m_options.port) + u": "
                    + QString::fromLocal8Bit(strerror(errno)));
    // With port 0 the system picks a free one, and this reads back which.
    socklen_t len = sizeof addr;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);

    // Must exist before the thread starts, because run() polls its read end from the first round.
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        return fail(QStringLiteral("cannot create a pipe"));
    m_thread = std::thread([this] { run(); });
    return true;
}

// Can be called again, or after a failed start: it joins only a running thread and closes only
// open descriptors. It must not be called from a handler, as the server thread would then be
// joining itself.
void EngineSim::stop()
{
    if (m_thread.joinable()) {
        const char c = 'x';
        // The byte wakes poll() in run(). The descriptors are closed only after the join, so the
        // thread never polls a closed or reused one.
        [[maybe_unused]] const auto n = ::write(m_wake[1], &c, 1);
        m_thread.join();
    }
    for (int* fd : {&m_listen, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void EngineSim::run()
{
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the listening socket, so stopping wins over connections still waiting.
        if (fds[1].revents)
            return;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Connections are served one after another: a slow handler holds up the clients behind it,
        // and stop() waits until the current one is done.
        serve(fd);
        ::close(fd);
    }
}

void EngineSim::serve(int fd)
{
    // Read the request head; a client that sends nothing and closes is recorded too.
    QByteArray head;
    const QDeadlineTimer deadline(kReadWaitMs);
    char buffer[4096];
    while (!head.contains("\r\n\r\n") && head.size() < kMaxHead) {
        pollfd p{fd, POLLIN, 0};
        // poll() takes a negative timeout as no limit, so the remaining time is kept at 0 or
        // above.
        const int ready = ::poll(&p, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
        if (ready <= 0)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        head.append(buffer, n);
    }

    std::function<void(int)> rawWriter;
    {
        // Recorded before the head is judged or answered. A test woken here knows that the
        // connection came, but the parsed request may not be in requests() yet. The writer is
        // copied so that it runs without the lock.
        QMutexLocker locker(&m_lock);
        record(m_received, head);
        rawWriter = m_rawWriter;
        m_connected.wakeAll();
    }
    // A head cut short by a close, the deadline or the size limit gets no answer; the connection
    // just ends.
    if (!head.contains("\r\n\r\n"))
        return;
    // Takes the place of parsing and answering alike, so such a connection shows in received() but
    // not in requests().
    if (rawWriter) {
        rawWriter(fd);
        return;
    }
    writeAll(fd, answerTo(head));
    ::shutdown(fd, SHUT_WR);
}

QByteArray EngineSim::answerTo(const QByteArray& head)
{
    const QByteArray line = head.left(head.indexOf("\r\n"));
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || parts[0] != "GET" || !parts[2].startsWith("HTTP/1."))
        return encode(plain(400, "bad request\n"), std::nullopt);

    const QUrl target(QString::fromUtf8(parts[1]), QUrl::StrictMode);
    const QString host = target.host().toLower();
    const QString path = target.path(QUrl::FullyEncoded);
    if (target.scheme() != u"http" || (host != EngineWire::youtubeHost && host != EngineWire::instagramHost)
        || !path.startsWith(EngineWire::commandPath)) {
        // Everything that is not an engine command may be a web page. The page handler is asked
        // only for http, and when it has no page the answer is 404.
        PageHandler pages;
        {
            QMutexLocker locker(&m_lock);
            pages = m_pageHandler;
        }
        if (const auto page = pages && target.scheme() == u"http" ? pages(host, path) : std::nullopt)
            return encode(*page, std::nullopt);
        return encode(plain(404, "not an engine command\n"), std::nullopt);
    }

    Request request;
    request.action = path.mid(EngineWire::commandPath.size());
    request.host = host;
    // The query exactly as it travelled, not as QUrl would normalise it.
    const qsizetype mark = parts[1].indexOf('?');
    // Without a "?" the query is empty, and the request then fails the token check below.
    const QByteArray rawQuery = mark < 0 ? QByteArray() : parts[1].mid(mark + 1);
    const EngineChannel::Items query = parseForm(rawQuery);
    std::optional<QString> nonce;

    // The mere presence of "sv" picks the sealed path; openSealed() then insists on its value, so
    // a broken seal never falls back to the plain token check.
    const auto sv = std::find_if(query.begin(), query.end(), [](const auto& p) { return p.first == u"sv"; });
    if (sv != query.end()) {
        const auto opened = openSealed(query, request.action, host, m_keys);
        if (!opened)
            return encode(plain(403, "bad seal\n"), std::nullopt);
        request.sealed = true;
        request.ts = opened->ts;
        request.pairs = opened->pairs;
        // Kept for encode(), which ties its proof to this request. A plain request has no nonce
        // and gets no proof header.
        nonce = opened->nonce;
    } else {
        request.pairs = query;
        const auto t = std::find_if(query.begin(), query.end(), [](const auto& p) { return p.first == u"t"; });
        if (t == query.end() || !crypto::constantTimeEqual(t->second.toUtf8(), m_options.token.toUtf8()))
            return encode(plain(403, "Forbidden\n"), std::nullopt);
    }
    // A repeated name keeps its last value here, while `pairs` still holds every one in the order
    // sent.
    for (const auto& [name, value] : request.pairs)
        request.items.insert(name, value);
    request.op = request.items.value(QStringLiteral("op"));

    {
        // Requests with a bad seal or token have returned by now, so they appear only in
        // received().
        QMutexLocker locker(&m_lock);
        record(m_requests, request);
    }
    return encode(dispatch(request), nonce);
}

// Looks for a handler of this exact operation, then one for the whole action. A "ping" nobody has
// taken over reports the version, and the rest is "unknown_op".
Answer EngineSim::dispatch(const Request& request)
{
    Handler handler;
    {
        // The handler is copied and called after the lock is released, so it may itself use
        // requests() or setHandler() without blocking, and replacing it meanwhile does not pull it
        // away.
        QMutexLocker locker(&m_lock);
        handler = m_handlers.value(key(request.action, request.op));
        if (!handler)
            handler = m_handlers.value(request.action);
    }
    if (handler)
        return handler(request);
    if (request.action == u"ping")
        return Answer::ok({{QStringLiteral("version"), version()}});
    return Answer::error(QStringLiteral("unknown_op"));
}

QByteArray EngineSim::encode(const Answer& answer, const std::optional<QString>& nonce) const
{
    // Settled first, since both the length and the proof are taken from these exact bytes.
    const QByteArray body = answer.body ? *answer.body : QJsonDocument(answer.json).toJson(QJsonDocument::Compact);
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    out += answer.body ? "Content-Type: text/plain\r\n" : "Content-Type: application/json\r\n";
    // Read once, so that the header and the body agree even if the setting changes in between.
    const bool chunked = m_chunked;
    out += chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                   : "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n";
    const Proof proof = m_proof;
    if (nonce && proof != Proof::Missing) {
        // A wrong proof is a well-formed one over another status.
        const qint64 status = proof == Proof::Wrong ? answer.status + 1 : answer.status;
        // Covers the body before it is cut into chunks, so a reader must join the chunks before
        // checking it.
        out += EngineWire::proofHeader + ": " + crypto::base64Url(EngineChannel::proof(m_keys, *nonce, status, body))
            + "\r\n";
    }
    out += "\r\n";
    if (!chunked)
        return out + body;
    for (qsizetype pos = 0; pos < body.size(); pos += kChunkSize) {
        // Sizes are hexadecimal: a 20-byte body goes out as "10;sim=1" with 16 bytes, then "4"
        // with 4 bytes, and the closing "0". An empty body is the closing chunk alone.
        const QByteArray piece = body.mid(pos, kChunkSize);
        // The first chunk carries an extension, which readers must skip.
        out += QByteArray::number(piece.size(), 16) + (pos == 0 ? ";sim=1" : "") + "\r\n" + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}

void EngineSim::setReply(const QString& action, const QString& op, const QJsonObject& json, int status)
{
    setHandler(action, op, [json, status](const Request&) { return Answer{status, json, std::nullopt}; });
}

void EngineSim::setHandler(const QString& action, const QString& op, Handler handler)
{
    QMutexLocker locker(&m_lock);
    // Replaces an earlier handler under the same key and leaves the others as they are.
    m_handlers.insert(key(action, op), std::move(handler));
}

bool EngineSim::loadReplies(const QByteArray& json, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("the replies are not a JSON object: ") + parseError.errorString();
        return false;
    }
    const QJsonObject table = doc.object();
    // Replies are installed as they are read, so those ahead of a bad entry remain in force when
    // this returns false.
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!it.value().isObject()) {
            if (error)
                *error = QStringLiteral("the reply for ") + it.key() + QStringLiteral(" is not an object");
            return false;
        }
        // "account/status" sets one operation, while a key without a slash, such as "ping",
        // answers for the whole action. Only the first slash splits.
        const qsizetype slash = it.key().indexOf(u'/');
        setReply(slash < 0 ? it.key() : it.key().left(slash), slash < 0 ? QString() : it.key().mid(slash + 1),
                 it.value().toObject());
    }
    return true;
}

void EngineSim::setPageHandler(PageHandler handler)
{
    QMutexLocker locker(&m_lock);
    m_pageHandler = std::move(handler);
}

void EngineSim::setRawWriter(std::function<void(int fd)> writer)
{
    QMutexLocker locker(&m_lock);
    m_rawWriter = std::move(writer);
}

QList<Request> EngineSim::requests() const
{
    QMutexLocker locker(&m_lock);
    return m_requests;
}

void EngineSim::clearRequests()
{
    // Empties both lists, so waitForConnections() counts from zero again.
    QMutexLocker locker(&m_lock);
    m_requests.clear();
    m_received.clear();
}

QList<QByteArray> EngineSim::received() const
{
    QMutexLocker locker(&m_lock);
    return m_received;
}

// Counts the connections recorded since the last clear, including those that came before the call.
// Waiting releases the lock, without which the server thread could not record another.
bool EngineSim::waitForConnections(int count, int timeoutMs) const
{
    QMutexLocker locker(&m_lock);
    const QDeadlineTimer deadline(timeoutMs);
    while (m_received.size() < count) {
        // On a timeout the count is checked once more, as a connection may have been recorded just
        // as the time ran out.
        if (!m_connected.wait(&m_lock, deadline))
            return m_received.size() >= count;
    }
    return true;
}

// Keeps order and repeats: "a=1&b&c=%41" gives a with "1", b with an empty value and c with "A".
// Only the first "=" splits a piece, and a "+" stays a plus.
EngineChannel::Items EngineSim::parseForm(const QByteArray& query)
{
    EngineChannel::Items pairs;
    if (query.isEmpty())
        return pairs;
    // Most pieces have nothing to decode, and go straight from the bytes.
    const auto decoded = [](QByteArrayView piece) {
        if (!piece.contains('%'))
            return QString::fromUtf8(piece);
        return QString::fromUtf8(QByteArray::fromPercentEncoding(piece.toByteArray()));
    };
    pairs.reserve(query.count('&') + 1);
    const QByteArrayView all(query);
    // Running up to and including the end gives a trailing "&" its own empty pair; `start` then
    // moves past the end and the loop stops.
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf('&', start);
        if (end < 0)
            end = all.size();
        const QByteArrayView piece = all.sliced(start, end - start);
        const qsizetype eq = piece.indexOf('=');
        pairs.append({decoded(eq < 0 ? piece : piece.first(eq)), eq < 0 ? QString() : decoded(piece.sliced(eq + 1))});
        start = end + 1;
    }
    return pairs;
}

std::optional<Opened> EngineSim::openSealed(const QString& query, const QString& action, const QString& host,
                                            const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    return openSealed(query, action, host, EngineChannel::keys(token));
}

std::optional<Opened> EngineSim::openSealed(const QString& query, const QString& action, const QString& host,
                                            const EngineChannel::Keys& keys)
{
    return openSealed(parseForm(query.toUtf8()), action, host, keys);
}

std::optional<Opened> EngineSim::openSealed(const EngineChannel::Items& query, const QString& action,
                                            const QString& host, const EngineChannel::Keys& keys)
{
    // The last of a repeated name wins, as it would in a map.
    const auto field = [&query](QStringView name) {
        for (auto it = query.crbegin(); it != query.crend(); ++it)
            if (it->first == name)
                return it->second;
        return QString();
    };
    // Empty keys cannot open anything, so they are refused before any decoding.
    if (field(u"sv") != u"1" || keys.seal.isEmpty())
        return std::nullopt;
    const QString nonceText = field(u"n");
    const auto nonce = EngineChannel::b64uDecode(nonceText);
    const auto box = EngineChannel::b64uDecode(field(u"c"));
    // The box ends in a 16-byte tag, so anything shorter could not be split below.
    if (!nonce || nonce->size() != 12 || !box || box->size() < 16)
        return std::nullopt;
    const QByteArrayView sealed(*box);
    // A 40-byte box is 24 bytes of ciphertext and 16 of tag. Action and host go in as associated
    // data, so a seal made for one command or host does not open for another.
    const auto plaintext = keys.sealing().open(*nonce, sealed.chopped(16), sealed.last(16),
                                               EngineChannel::associatedData(action, host));
    if (!plaintext)
        return std::nullopt;

    Opened opened;
    opened.nonce = nonceText;
    opened.pairs = parseForm(*plaintext);
    // The timestamp must come first. It is then taken out, so `pairs` holds only what the request
    // itself carries, and a value that is not a number fails the whole opening.
    if (opened.pairs.isEmpty() || opened.pairs.first().first != u"ts")
        return std::nullopt;
    bool ok = false;
    opened.ts = opened.pairs.takeFirst().second.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return opened;
}

} // namespace nv::sim
