// Sealing of request parameters and the check of the engine's answer proof.
#include "core/engine/EngineChannel.h"

#include "core/crypto/Crypto.h"
#include "core/engine/EngineWire.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace nv::EngineChannel {

namespace {

constexpr int kNonceSize = 12;
constexpr int kProofSize = 32;

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

// The URL-safe alphabet, and each ASCII character's value in it (-1 for every
// other): a look-up instead of a branch per class, which mispredicted on nearly
// every character of a random text.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::array<signed char, 128> kSextet = [] {
    std::array<signed char, 128> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i)
        table[size_t(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}();

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void appendPercentEncoded(QByteArray& out, QStringView text)
{
    static const char hex[] = "0123456789ABCDEF";
    const auto put = [&out](char c) {
        if (isUnreserved(c)) {
            out += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0xf];
        }
    };
    // ASCII is its own UTF-8: no converted copy is needed.
    if (isAscii(text)) {
        for (const QChar c : text)
            put(char(c.unicode()));
    } else {
        for (const char c : text.toUtf8())
            put(c);
    }
}

// name=value pairs joined with "&", leaving out the item named `skip`.
void appendForm(QByteArray& out, const Items& items, QStringView skip = {})
{
    bool first = true;
    for (const auto& [name, value] : items) {
        if (!skip.isEmpty() && name == skip)
            continue;
        if (!first)
            out += '&';
        first = false;
        appendPercentEncoded(out, name);
        out += '=';
        appendPercentEncoded(out, value);
    }
}

// A whole number as ASCII digits in `digits`, without a string of its own.
QByteArrayView decimal(qint64 number, char (&digits)[24])
{
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return QByteArrayView(digits, end - digits);
}

// Hands `use` the pieces the engine's proof is computed over, in order.
template <typename Use>
QByteArray withProofParts(const QString& nonce, qint64 status, const QByteArray& body, Use use)
{
    char digits[24];
    const QByteArray nonceBytes = nonce.toUtf8();
    return use({QByteArrayView(EngineWire::proofPrefix), QByteArrayView(nonceBytes), QByteArrayView("\n"),
                decimal(status, digits), QByteArrayView("\n"), QByteArrayView(body)});
}

} // namespace

QByteArray sealKey(const QString& token)
{
    return crypto::hmacSha256(token.toUtf8(), EngineWire::sealKeyLabel);
}

QByteArray proofKey(const QString& token)
{
    return crypto::hmacSha256(token.toUtf8(), EngineWire::proofKeyLabel);
}

Keys keys(const QString& token)
{
    Keys made{sealKey(token), proofKey(token), {}, {}};
    made.sealer = crypto::GcmKey(made.seal);
    made.prover = crypto::HmacKey(made.proof);
    return made;
}

QByteArray associatedData(const QString& action, const QString& host)
{
    if (!isAscii(action) || !isAscii(host))
        return EngineWire::channelTag + '\n' + action.toUtf8() + '\n' + host.toLower().toUtf8();
    // The host lower-cased as QString::toLower would, which for ASCII changes A-Z only.
    const QByteArray& tag = EngineWire::channelTag;
    QByteArray data(tag.size() + action.size() + host.size() + 2, Qt::Uninitialized);
    char* out = std::copy(tag.begin(), tag.end(), data.data());
    *out++ = '\n';
    out = std::transform(action.begin(), action.end(), out, [](QChar c) { return char(c.unicode()); });
    *out++ = '\n';
    std::transform(host.begin(), host.end(), out, [](QChar c) {
        const char b = char(c.unicode());
        return b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b;
    });
    return data;
}

std::optional<Sealed> seal(const QString& action, const QString& host, const Items& items, const QString& token,
                           qint64 ts, const std::optional<QByteArray>& presetNonce)
{
    if (token.isEmpty())
        return std::nullopt;
    return seal(action, host, items, Keys{sealKey(token), {}, {}, {}}, ts, presetNonce);
}

std::optional<Sealed> seal(const QString& action, const QString& host, const Items& items, const Keys& keys,
                           qint64 ts, const std::optional<QByteArray>& presetNonce)
{
    const QByteArray nonce = presetNonce ? *presetNonce : crypto::freshBytes(kNonceSize);
    if (nonce.size() != kNonceSize || keys.seal.isEmpty())
        return std::nullopt;

    char digits[24];
    QByteArray plaintext;
    plaintext.reserve(64);
    plaintext.append("ts=").append(decimal(ts, digits)).append('&');
    appendForm(plaintext, items, u"t");
    auto box = keys.sealing().seal(nonce, plaintext, associatedData(action, host));
    if (!box)
        return std::nullopt;

    Sealed sealed;
    sealed.nonce = b64uEncode(nonce);
    box->ciphertext += box->tag;
    sealed.query = QLatin1StringView("sv=1&n=") + sealed.nonce + QLatin1StringView("&c=") + b64uEncode(box->ciphertext);
    return sealed;
}

QByteArray proofMessage(const QString& nonce, qint64 status, const QByteArray& body)
{
    return withProofParts(nonce, status, body, [](std::initializer_list<QByteArrayView> parts) {
        QByteArray message;
        for (const QByteArrayView part : parts)
            message += part;
        return message;
    });
}

QByteArray proof(const Keys& keys, const QString& nonce, qint64 status, const QByteArray& body)
{
    const crypto::HmacKey key = keys.proving();
    return withProofParts(nonce, status, body,
                          [&key](std::initializer_list<QByteArrayView> parts) { return key.mac(parts); });
}

bool proofValid(const Reply& reply, const QString& nonce, const QString& token)
{
    return proofValid(reply, nonce, Keys{{}, proofKey(token), {}, {}});
}

bool proofValid(const Reply& reply, const QString& nonce, const Keys& keys)
{
    if (reply.headers.isEmpty() || keys.proof.isEmpty())
        return false;
    static const QString name = QString::fromLatin1(EngineWire::proofHeader);
    const auto header = reply.headers.constFind(name);
    if (header == reply.headers.constEnd())
        return false;
    QStringView value = *header;
    while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t'))
        value = value.sliced(1);
    while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
        value.chop(1);
    const auto given = b64uDecode(value);
    if (!given || given->size() != kProofSize)
        return false;
    return crypto::constantTimeEqual(*given, proof(keys, nonce, reply.status, reply.body));
}

QString percentEncode(const QString& text)
{
    QByteArray out;
    appendPercentEncoded(out, text);
    return QString::fromLatin1(out);
}

QString form(const Items& items)
{
    QByteArray out;
    appendForm(out, items);
    return QString::fromLatin1(out);
}

QString b64uEncode(const QByteArray& bytes)
{
    // Written straight into the text: a nonce and a box are encoded for every request.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString text((n * 4 + 2) / 3, Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        const quint32 v = quint32(in[i]) << 16 | quint32(in[i + 1]) << 8 | in[i + 2];
        *out++ = QLatin1Char(kAlphabet[v >> 18]);
        *out++ = QLatin1Char(kAlphabet[(v >> 12) & 63]);
        *out++ = QLatin1Char(kAlphabet[(v >> 6) & 63]);
        *out++ = QLatin1Char(kAlphabet[v & 63]);
    }
    if (i < n) {
        const quint32 v = quint32(in[i]) << 16 | (i + 1 < n ? quint32(in[i + 1]) << 8 : 0);
        *out++ = QLatin1Char(kAlphabet[v >> 18]);
        *out++ = QLatin1Char(kAlphabet[(v >> 12) & 63]);
        if (i + 1 < n)
            *out++ = QLatin1Char(kAlphabet[(v >> 6) & 63]);
    }
    return text;
}

std::optional<QByteArray> b64uDecode(QStringView text)
{
    // Unpadded: a length of 4k+1 cannot be. Bits left over after the last
    // whole byte are dropped, as the standard decoder drops them.
    if (text.size() % 4 == 1)
        return std::nullopt;
    QByteArray bytes(text.size() * 3 / 4, Qt::Uninitialized);
    char* out = bytes.data();
    quint32 pending = 0;
    int bits = 0;
    for (const QChar c : text) {
        const int value = c.unicode() < kSextet.size() ? kSextet[c.unicode()] : -1;
        if (value < 0)
            return std::nullopt;
        pending = pending << 6 | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *out++ = char(pending >> bits);
            pending &= (1u << bits) - 1;
        }
    }
    return bytes;
}

} // namespace nv::EngineChannel
