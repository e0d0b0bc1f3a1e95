#include "core/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/core_names.h>
#include <openssl/params.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <QMutex>
#include <QThreadPool>

#include <cstring>
#include <memory>

#include <pthread.h>

namespace nv::crypto {

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using MacCtx = std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)>;

// Fetched once: the names would otherwise be looked up in the provider table
// on every call, which cost more than sealing a short request.
EVP_CIPHER* aes256Gcm()
{
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    return cipher;
}

// An HMAC-SHA256 context without a key, copied for each MAC. Never changed
// after it is made, so threads may copy it at once.
const EVP_MAC_CTX* hmacSha256Template()
{
    static EVP_MAC_CTX* const ctx = [] {
        EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
        EVP_MAC_CTX* made = mac ? EVP_MAC_CTX_new(mac) : nullptr;
        EVP_MAC_free(mac); // the context holds its own reference
        char digest[] = "SHA256";
        const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string("digest", digest, 0), OSSL_PARAM_construct_end()};
        if (made && EVP_MAC_CTX_set_params(made, params) != 1) {
            EVP_MAC_CTX_free(made);
            made = nullptr;
        }
        return made;
    }();
    return ctx;
}

const unsigned char* bytes(QByteArrayView b)
{
    return reinterpret_cast<const unsigned char*>(b.data());
}
unsigned char* bytes(QByteArray& b)
{
    return reinterpret_cast<unsigned char*>(b.data());
}

// A context of its own, with the key already in.
MacCtx keyedHmac(const QByteArray& key)
{
    const EVP_MAC_CTX* model = hmacSha256Template();
    MacCtx ctx(model ? EVP_MAC_CTX_dup(model) : nullptr, EVP_MAC_CTX_free);
    // A key of no bytes is a valid HMAC key; OpenSSL wants a pointer all the same.
    static const unsigned char none = 0;
    const unsigned char* k = key.isEmpty() ? &none : bytes(key);
    if (!ctx || EVP_MAC_init(ctx.get(), k, size_t(key.size()), nullptr) != 1)
        return MacCtx(nullptr, EVP_MAC_CTX_free);
    return ctx;
}

// The MAC of the parts from a keyed context; empty when OpenSSL fails.
QByteArray macOf(EVP_MAC_CTX* ctx, std::initializer_list<QByteArrayView> parts)
{
    for (const QByteArrayView part : parts) {
        if (!part.isEmpty() && EVP_MAC_update(ctx, bytes(part), size_t(part.size())) != 1)
            return {};
    }
    QByteArray out(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    size_t len = 0;
    if (EVP_MAC_final(ctx, bytes(out), &len, size_t(out.size())) != 1)
        return {};
    out.resize(qsizetype(len));
    return out;
}

std::optional<QByteArray> decode(const QByteArray& text, QByteArray::Base64Options options)
{
    auto result = QByteArray::fromBase64Encoding(text, options | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return result.decoded;
}

} // namespace

void startWithoutReasonTexts()
{
    // No clean-up at exit: Qt's pools let a thread go before it has fully ended,
    // and OpenSSL's clean-up freed the state such a thread was still freeing.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS | OPENSSL_INIT_NO_ATEXIT, nullptr);
}

void prefetch()
{
    QThreadPool::globalInstance()->start([] {
        (void)aes256Gcm();
        (void)hmacSha256Template();
        (void)randomBytes(1);
    });
}

QByteArray sha256(const QByteArray& data)
{
    QByteArray out(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytes(data), size_t(data.size()), bytes(out));
    return out;
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& data)
{
    MacCtx ctx = keyedHmac(key);
    return ctx ? macOf(ctx.get(), {data}) : QByteArray();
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
    return GcmKey(key).seal(nonce, plaintext, associatedData);
}

std::optional<QByteArray> aesGcmOpen(const QByteArray& key, const QByteArray& nonce,
                                     const QByteArray& ciphertext, const QByteArray& tag,
                                     const QByteArray& associatedData)
{
    return GcmKey(key).open(nonce, ciphertext, tag, associatedData);
}

// ---- HmacKey ----

// The key's inner and outer hash states, taken once as RFC 2104 lays them
// out: each MAC copies them and hashes on. Through EVP_MAC every MAC set its
// parameters again and allocated, copied and wiped two digest contexts, which
// cost more than the hashing; a state copied on the stack needs no lock
// either. The low-level digest calls are the only ones that copy a state
// without allocating, and OpenSSL 3 marks them deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

struct HmacKey::State {
    SHA256_CTX inner;
    SHA256_CTX outer;

    ~State()
    {
        OPENSSL_cleanse(&inner, sizeof inner);
        OPENSSL_cleanse(&outer, sizeof outer);
    }
};

HmacKey::HmacKey(const QByteArray& key)
{
    unsigned char block[SHA256_CBLOCK] = {};
    if (key.size() > SHA256_CBLOCK)
        SHA256(bytes(key), size_t(key.size()), block);
    else if (!key.isEmpty())
        std::memcpy(block, key.constData(), size_t(key.size()));
    const auto keyed = [&block](SHA256_CTX& ctx, unsigned char pad) {
        unsigned char padded[SHA256_CBLOCK];
        for (int i = 0; i < SHA256_CBLOCK; ++i)
            padded[i] = block[i] ^ pad;
        const bool ok = SHA256_Init(&ctx) == 1 && SHA256_Update(&ctx, padded, sizeof padded) == 1;
        OPENSSL_cleanse(padded, sizeof padded);
        return ok;
    };
    auto state = std::make_shared<State>();
    const bool ok = keyed(state->inner, 0x36) && keyed(state->outer, 0x5c);
    OPENSSL_cleanse(block, sizeof block);
    if (ok)
        m_state = std::move(state);
}

QByteArray HmacKey::mac(QByteArrayView data) const
{
    return mac(std::initializer_list<QByteArrayView>{data});
}

QByteArray HmacKey::mac(std::initializer_list<QByteArrayView> parts) const
{
    if (!m_state)
        return {};
    SHA256_CTX ctx = m_state->inner;
    unsigned char innerHash[SHA256_DIGEST_LENGTH];
    bool ok = true;
    for (const QByteArrayView part : parts)
        ok = ok && (part.isEmpty() || SHA256_Update(&ctx, part.data(), size_t(part.size())) == 1);
    ok = ok && SHA256_Final(innerHash, &ctx) == 1;
    ctx = m_state->outer;
    QByteArray out(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    ok = ok && SHA256_Update(&ctx, innerHash, sizeof innerHash) == 1 && SHA256_Final(bytes(out), &ctx) == 1;
    OPENSSL_cleanse(&ctx, sizeof ctx);
    OPENSSL_cleanse(innerHash, sizeof innerHash);
    return ok ? out : QByteArray();
}

#pragma GCC diagnostic pop

// ---- GcmKey ----

struct GcmKey::State {
    QMutex lock;
    CipherCtx ctx{nullptr, EVP_CIPHER_CTX_free};
};

GcmKey::GcmKey(const QByteArray& key)
{
    if (key.size() != kKeySize || !aes256Gcm())
        return;
    auto state = std::make_shared<State>();
    state->ctx.reset(EVP_CIPHER_CTX_new());
    // 12 bytes is the cipher's own nonce length; the nonce comes with each operation.
    if (state->ctx && EVP_EncryptInit_ex2(state->ctx.get(), aes256Gcm(), bytes(key), nullptr, nullptr) == 1)
        m_state = std::move(state);
}

std::optional<Sealed> GcmKey::seal(QByteArrayView nonce, QByteArrayView plaintext,
                                   QByteArrayView associatedData) const
{
    if (!m_state || nonce.size() != kNonceSize)
        return std::nullopt;
    Sealed sealed;
    sealed.ciphertext.reserve(plaintext.size() + kTagSize);
    sealed.ciphertext.resize(plaintext.size());
    sealed.tag.resize(kTagSize);
    QMutexLocker locker(&m_state->lock);
    EVP_CIPHER_CTX* ctx = m_state->ctx.get();
    // No cipher and no key: only the nonce changes, the key schedule stays.
    if (EVP_EncryptInit_ex2(ctx, nullptr, nullptr, bytes(nonce), nullptr) != 1)
        return std::nullopt;
    int len = 0;
    if (!associatedData.isEmpty()
        && EVP_EncryptUpdate(ctx, nullptr, &len, bytes(associatedData), int(associatedData.size())) != 1)
        return std::nullopt;
    if (!plaintext.isEmpty()
        && EVP_EncryptUpdate(ctx, bytes(sealed.ciphertext), &len, bytes(plaintext), int(plaintext.size())) != 1)
        return std::nullopt;
    int tail = 0;
    unsigned char scratch[16];
    if (EVP_EncryptFinal_ex(ctx, scratch, &tail) != 1
        || EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(sealed.tag)) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<QByteArray> GcmKey::open(QByteArrayView nonce, QByteArrayView ciphertext, QByteArrayView tag,
                                       QByteArrayView associatedData) const
{
    if (!m_state || nonce.size() != kNonceSize || tag.size() != kTagSize)
        return std::nullopt;
    QByteArray plain(ciphertext.size(), Qt::Uninitialized);
    // OpenSSL takes the expected tag through a pointer it may write to.
    unsigned char expected[kTagSize];
    std::memcpy(expected, tag.data(), kTagSize);
    QMutexLocker locker(&m_state->lock);
    EVP_CIPHER_CTX* ctx = m_state->ctx.get();
    if (EVP_DecryptInit_ex2(ctx, nullptr, nullptr, bytes(nonce), nullptr) != 1)
        return std::nullopt;
    int len = 0;
    if (!associatedData.isEmpty()
        && EVP_DecryptUpdate(ctx, nullptr, &len, bytes(associatedData), int(associatedData.size())) != 1)
        return std::nullopt;
    if (!ciphertext.isEmpty()
        && EVP_DecryptUpdate(ctx, bytes(plain), &len, bytes(ciphertext), int(ciphertext.size())) != 1)
        return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, expected) != 1)
        return std::nullopt;
    unsigned char scratch[16];
    int tail = 0;
    if (EVP_DecryptFinal_ex(ctx, scratch, &tail) != 1)
        return std::nullopt; // the tag did not verify
    return plain;
}

// ---- freshBytes ----

namespace {

// Refilled a block at a time; every byte handed out is wiped from it.
struct RandomPool {
    static constexpr int kBlock = 512;
    QMutex lock;
    unsigned char bytes[kBlock];
    int used = kBlock; // nothing left until the first fill

    static RandomPool& shared()
    {
        static RandomPool* const pool = [] {
            auto* made = new RandomPool;
            // A forked child must never hand out what its parent will. The
            // lock is held across the fork so the child's copy is not left
            // locked by a thread it does not have.
            pthread_atfork([] { RandomPool::shared().lock.lock(); }, [] { RandomPool::shared().lock.unlock(); },
                           [] {
                               RandomPool& child = RandomPool::shared();
                               child.discard();
                               child.lock.unlock();
                           });
            return made;
        }();
        return *pool;
    }

    void discard()
    {
        OPENSSL_cleanse(bytes, sizeof bytes);
        used = kBlock;
    }
};

} // namespace

QByteArray freshBytes(int count)
{
    if (count <= 0 || count > RandomPool::kBlock / 4)
        return randomBytes(count);
    RandomPool& pool = RandomPool::shared();
    QByteArray out(count, Qt::Uninitialized);
    QMutexLocker locker(&pool.lock);
    if (RandomPool::kBlock - pool.used < count) {
        if (RAND_bytes(pool.bytes, RandomPool::kBlock) != 1) {
            pool.discard();
            return {};
        }
        pool.used = 0;
    }
    std::memcpy(out.data(), pool.bytes + pool.used, size_t(count));
    OPENSSL_cleanse(pool.bytes + pool.used, size_t(count));
    pool.used += count;
    return out;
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
