// Carries one request to the local engine and brings back its answer: a
// loopback TCP connection, an optional check that root or the engine's own user
// is listening, one HTTP/1.1 GET with an absolute URL (the engine is a proxy and
// intercepts it), the whole answer read until the engine closes, parsed and
// de-chunked. Also the sealing of requests and the check of the engine's proof
// (EngineChannelSeal.cpp). It knows nothing of actions, tokens or JSON.
#pragma once

#include "core/crypto/Crypto.h"
#include "platform/TcpTable.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace nv::EngineChannel {

struct Reply {
    qint64 status = 0;               // 0 when the status line has no readable number
    QMap<QString, QString> headers;  // names lower-cased; the last of a repeated name wins
    QByteArray body;                 // chunked coding undone

    bool operator==(const Reply&) const = default;
};

// Why no answer was taken.
struct Refusal {
    enum class Kind { NotRoot, NoConnection, NoProof, BadReply };
    Kind kind = Kind::BadReply;
    std::optional<quint32> uid; // NotRoot only: who was listening, when known

    static Refusal notRoot(std::optional<quint32> uid) { return {Kind::NotRoot, uid}; }
    static Refusal noConnection() { return {Kind::NoConnection, std::nullopt}; }
    static Refusal noProof() { return {Kind::NoProof, std::nullopt}; }
    static Refusal badReply() { return {Kind::BadReply, std::nullopt}; }

    // The case as the log names it: notRoot(501), notRoot(none), noProof, ...
    QString name() const;
    bool operator==(const Refusal&) const = default;
};

using TCPRow = platform::TcpRow;
using RefusalReport = std::function<void(const Refusal&)>;
// Request parameters in the order they travel.
using Items = QList<QPair<QString, QString>>;

struct OwnerCheck {
    bool ok = false;
    std::optional<quint32> uid;
    bool operator==(const OwnerCheck&) const = default;
};

struct Sealed {
    QString query; // the whole query of the request URL
    QString nonce; // base64url of the 12-byte nonce, to check the answer's proof
};

struct Keys {
    QByteArray seal;  // AES-256-GCM
    QByteArray proof; // HMAC-SHA256
    // The same keys set up once (keys() fills them in), so a request does not
    // build a cipher or MAC context; without them each use sets one up.
    crypto::GcmKey sealer;
    crypto::HmacKey prover;

    // The set-up keys, or ones set up now from the bytes.
    crypto::GcmKey sealing() const { return sealer.isValid() ? sealer : crypto::GcmKey(seal); }
    crypto::HmacKey proving() const { return prover.isValid() ? prover : crypto::HmacKey(proof); }
};

// An answer larger than this is not the engine's: it is dropped unread.
inline constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;
// The whole request may take at most this many times the per-wait timeout, so
// a listener that trickles bytes cannot hold the caller for ever.
inline constexpr int kDeadlineFactor = 2;

// One request. `timeout` (seconds) bounds each wait; the request as a whole is
// bounded by kDeadlineFactor times it. Blocks the calling thread.
std::optional<Reply> get(const QString& url, const QString& host, quint16 port, int timeout,
                         bool requireRoot, const RefusalReport& onRefusal = {});

std::optional<Reply> parse(const QByteArray& answer);
QByteArray dechunk(const QByteArray& body);

// Whether root or the engine's user owns the server end of this connection.
OwnerCheck connectedToEngine(int fd, quint16 serverPort, std::optional<quint32> engineUID);
// Owner ids of the rows that are the server's end of the connection from localPort.
QList<quint32> serverUIDs(const QList<TCPRow>& rows, quint16 serverPort, quint16 localPort);
// The system's TCP table (through platform::TcpTable::shared()).
std::optional<QList<TCPRow>> tcpTable();
// Rows of a BSD "pcblist64" buffer: an xinpgen header, then xtcpcb64 records.
QList<TCPRow> parseTCPTable(const QByteArray& data);

// The engine user's id as the user database has it, when it is a system id.
std::optional<quint32> engineUID();
// Only ids from 1 to 499 are system users that may stand for the engine.
std::optional<quint32> trustedEngineUID(std::optional<quint32> lookedUp);

// ---- Sealing and proof ----

Keys keys(const QString& token);
// Each key alone, for a caller that needs only one.
QByteArray sealKey(const QString& token);
QByteArray proofKey(const QString& token);
// No result on a nonce that is not 12 bytes, an empty token or a cipher failure.
std::optional<Sealed> seal(const QString& action, const QString& host, const Items& items,
                           const QString& token, qint64 ts,
                           const std::optional<QByteArray>& nonce = std::nullopt);
// The same with keys derived beforehand; no result without a seal key.
std::optional<Sealed> seal(const QString& action, const QString& host, const Items& items,
                           const Keys& keys, qint64 ts,
                           const std::optional<QByteArray>& nonce = std::nullopt);
QByteArray associatedData(const QString& action, const QString& host);
// What the engine's proof is computed over.
QByteArray proofMessage(const QString& nonce, qint64 status, const QByteArray& body);
// The proof itself: the MAC of proofMessage, taken without building it.
QByteArray proof(const Keys& keys, const QString& nonce, qint64 status, const QByteArray& body);
bool proofValid(const Reply& reply, const QString& nonce, const QString& token);
bool proofValid(const Reply& reply, const QString& nonce, const Keys& keys);

// name=value pairs joined with "&", everything but the unreserved characters percent-encoded.
QString form(const Items& items);
QString percentEncode(const QString& text);
QString b64uEncode(const QByteArray& bytes);
std::optional<QByteArray> b64uDecode(QStringView text);
inline std::optional<QByteArray> b64uDecode(const QString& text)
{
    return b64uDecode(QStringView(text));
}

} // namespace nv::EngineChannel
