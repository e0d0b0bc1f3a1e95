#include "core/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace nv::crypto {

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}
unsigned char* bytes(QByteArray& b)
{
    return reinterpret_cast<unsigned char*>(b.data());
}

std::optional<QByteArray> decode(const QByteArray& text, QByteArray::Base64Options options)
{
    auto result = QByteArray::fromBase64Encoding(text, options | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return result.decoded;
}

} // namespace

QByteArray sha256(const QByteArray& data)
{
    QByteArray out(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytes(data), size_t(data.size()), bytes(out));
    return out;
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& data)
{
    QByteArray out(SHA256_DIGEST_LENGTH, '\0');
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()), bytes(data), size_t(data.size()), bytes(out), &len))
        return {};
    out.resize(int(len));
    return out;
}

QByteArray randomBytes(int count)
{
    if (count <= 0)
        return {};
    QByteArray out(count, '\0');
    if (RAND_bytes(bytes(out), count) != 1)
        return {};
    return out;
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

std::optional<Sealed> aesGcmSeal(const QByteArray& key, const QByteArray& nonce,
                                 const QByteArray& plaintext, const QByteArray& associatedData)
{
    if (key.size() != kKeySize || nonce.size() != kNonceSize)
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::nullopt;
    int len = 0;
    if (!associatedData.isEmpty()
        && EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(associatedData), int(associatedData.size())) != 1)
        return std::nullopt;
    Sealed sealed;
    sealed.ciphertext.resize(plaintext.size());
    int written = 0;
    if (!plaintext.isEmpty()
        && EVP_EncryptUpdate(ctx.get(), bytes(sealed.ciphertext), &written, bytes(plaintext), int(plaintext.size())) != 1)
        return std::nullopt;
    int tail = 0;
    unsigned char scratch[16];
    if (EVP_EncryptFinal_ex(ctx.get(), scratch, &tail) != 1)
        return std::nullopt;
    sealed.tag.resize(kTagSize);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(sealed.tag)) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<QByteArray> aesGcmOpen(const QByteArray& key, const QByteArray& nonce,
                                     const QByteArray& ciphertext, const QByteArray& tag,
                                     const QByteArray& associatedData)
{
    if (key.size() != kKeySize || nonce.size() != kNonceSize || tag.size() != kTagSize)
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::nullopt;
    int len = 0;
    if (!associatedData.isEmpty()
        && EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(associatedData), int(associatedData.size())) != 1)
        return std::nullopt;
    QByteArray plain(ciphertext.size(), '\0');
    if (!ciphertext.isEmpty()
        && EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, bytes(ciphertext), int(ciphertext.size())) != 1)
        return std::nullopt;
    QByteArray expected = tag;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(expected)) != 1)
        return std::nullopt;
    unsigned char scratch[16];
    int tail = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), scratch, &tail) != 1)
        return std::nullopt; // the tag did not verify
    return plain;
}

QByteArray base64(const QByteArray& data)
{
    return data.toBase64();
}

QByteArray base64Url(const QByteArray& data)
{
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<QByteArray> fromBase64(const QByteArray& text)
{
    return decode(text, QByteArray::Base64Encoding);
}

std::optional<QByteArray> fromBase64Url(const QByteArray& text)
{
    return decode(text, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace nv::crypto
