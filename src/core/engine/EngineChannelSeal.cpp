// Sealing of request parameters and the check of the engine's answer proof.
#include "core/engine/EngineChannel.h"

#include "core/crypto/Crypto.h"
#include "core/engine/EngineWire.h"

namespace nv::EngineChannel {

namespace {

constexpr int kNonceSize = 12;
constexpr int kProofSize = 32;

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

bool isBase64UrlChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_';
}

void appendPercentEncoded(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const char c : text.toUtf8()) {
        if (isUnreserved(c)) {
            out += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0xf];
        }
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
    return EngineWire::channelTag + '\n' + action.toUtf8() + '\n' + host.toLower().toUtf8();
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

    QByteArray plaintext = "ts=" + QByteArray::number(ts) + '&';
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
    return EngineWire::proofPrefix + nonce.toUtf8() + '\n' + QByteArray::number(status) + '\n' + body;
}

bool proofValid(const Reply& reply, const QString& nonce, const QString& token)
{
    return proofValid(reply, nonce, Keys{{}, proofKey(token), {}, {}});
}

bool proofValid(const Reply& reply, const QString& nonce, const Keys& keys)
{
    if (reply.headers.isEmpty() || keys.proof.isEmpty())
        return false;
    const auto header = reply.headers.constFind(QString::fromLatin1(EngineWire::proofHeader));
    if (header == reply.headers.constEnd())
        return false;
    QString value = *header;
    while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t'))
        value.remove(0, 1);
    while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
        value.chop(1);
    const auto proof = b64uDecode(value);
    if (!proof || proof->size() != kProofSize)
        return false;
    const QByteArray expected = keys.proving().mac(proofMessage(nonce, reply.status, reply.body));
    return crypto::constantTimeEqual(*proof, expected);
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
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> b64uDecode(const QString& text)
{
    if (!std::all_of(text.begin(), text.end(), isBase64UrlChar))
        return std::nullopt;
    QByteArray padded = text.toLatin1();
    padded.replace('-', '+').replace('_', '/');
    while (padded.size() % 4 != 0)
        padded += '=';
    return crypto::fromBase64(padded);
}

} // namespace nv::EngineChannel
