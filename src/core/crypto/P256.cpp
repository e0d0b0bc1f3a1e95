/*
 * Makes, loads and checks prime256v1 keys, and signs and verifies messages with them through
 * OpenSSL's EVP calls. Apart from newPrivateKey, each public function takes plain bytes, rebuilds
 * a key object through loadPrivate or loadPublic and frees it on return, so no key state lasts
 * between calls. OpenSSL's signatures are DER, so sign unpacks them into fixed-width r and s, and
 * verify packs r and s back into DER before checking.
 */
#include "core/crypto/P256.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/x509.h>

#include <memory>

namespace nv::crypto::p256 {

namespace {

constexpr int kCoordinate = 32;
constexpr int kPointSize = 1 + 2 * kCoordinate;
constexpr char kCurve[] = "prime256v1";

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using Sig = std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)>;
using Params = std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)>;
using ParamBuild = std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)>;

const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// The key type is asked first because other types have no curve name to read. A name that cannot
// be read counts as not P-256.
bool isP256(EVP_PKEY* key)
{
    char name[64] = {};
    size_t len = 0;
    return EVP_PKEY_is_a(key, "EC")
        && EVP_PKEY_get_utf8_string_param(key, OSSL_PKEY_PARAM_GROUP_NAME, name, sizeof name, &len)
        && QByteArray(name, int(len)) == kCurve;
}

PKey loadPrivate(const QByteArray& der)
{
    const unsigned char* p = bytes(der);
    // The decoder works out the key type from the DER itself, so an RSA key or another curve would
    // load as well; the isP256 test below turns those into a null key.
    PKey key(d2i_AutoPrivateKey(nullptr, &p, long(der.size())), &EVP_PKEY_free);
    if (key && !isP256(key.get()))
        key.reset();
    return key;
}

PKey loadPublic(const QByteArray& point)
{
    PKey none(nullptr, &EVP_PKEY_free);
    // The size test comes first, so at(0) is never reached on an empty array. A compressed point,
    // 33 bytes starting with 0x02 or 0x03, is refused here.
    if (point.size() != kPointSize || point.at(0) != 0x04)
        return none;
    ParamBuild build(OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
    if (!build
        || !OSSL_PARAM_BLD_push_utf8_string(build.get(), OSSL_PKEY_PARAM_GROUP_NAME, kCurve, 0)
        || !OSSL_PARAM_BLD_push_octet_string(build.get(), OSSL_PKEY_PARAM_PUB_KEY, point.constData(), size_t(point.size())))
        return none;
    Params params(OSSL_PARAM_BLD_to_param(build.get()), &OSSL_PARAM_free);
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0
        || EVP_PKEY_fromdata(ctx.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0)
        return none;
    // From here the returned pointer owns the key; the parameters and contexts used to build it
    // are freed on return.
    return PKey(raw, &EVP_PKEY_free);
}

} // namespace

QByteArray newPrivateKey()
{
    PKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", kCurve), &EVP_PKEY_free);
    if (!key)
        return {};
    // With no buffer, the call only reports the encoded length; the second call below writes that
    // many bytes.
    const int len = i2d_PrivateKey(key.get(), nullptr);
    if (len <= 0)
        return {};
    QByteArray der(len, '\0');
    // The encoder moves this pointer past what it wrote, so it is kept apart from the array's own
    // data pointer.
    auto* p = reinterpret_cast<unsigned char*>(der.data());
    if (i2d_PrivateKey(key.get(), &p) != len)
        return {};
    return der;
}

std::optional<QByteArray> publicKey(const QByteArray& privateKey)
{
    const PKey key = loadPrivate(privateKey);
    if (!key)
        return std::nullopt;
    QByteArray point(kPointSize, '\0');
    size_t len = 0;
    if (!EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY,
                                         reinterpret_cast<unsigned char*>(point.data()), size_t(point.size()), &len)
        || len != size_t(kPointSize) || point.at(0) != 0x04)
        return std::nullopt;
    return point;
}

std::optional<QByteArray> sign(const QByteArray& privateKey, const QByteArray& message)
{
    const PKey key = loadPrivate(privateKey);
    MdCtx ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) <= 0)
        return std::nullopt;
    // The first EVP_DigestSign gives an upper bound for the DER size, and the second sets len to
    // the bytes really written. For P-256 the bound is 72: two integers of up to 35 bytes and a
    // 2-byte header. The parse below must therefore use len, not der.size().
    size_t len = 0;
    if (EVP_DigestSign(ctx.get(), nullptr, &len, bytes(message), size_t(message.size())) <= 0)
        return std::nullopt;
    QByteArray der(int(len), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(der.data()), &len, bytes(message),
                       size_t(message.size())) <= 0)
        return std::nullopt;
    const unsigned char* p = bytes(der);
    Sig sig(d2i_ECDSA_SIG(nullptr, &p, long(len)), &ECDSA_SIG_free);
    if (!sig)
        return std::nullopt;
    QByteArray raw(2 * kCoordinate, '\0');
    auto* out = reinterpret_cast<unsigned char*>(raw.data());
    // Pads on the left to the full 32 bytes. An r that needs only 31 bytes gets a leading zero, so
    // s still starts at offset 32.
    if (BN_bn2binpad(ECDSA_SIG_get0_r(sig.get()), out, kCoordinate) != kCoordinate
        || BN_bn2binpad(ECDSA_SIG_get0_s(sig.get()), out + kCoordinate, kCoordinate) != kCoordinate)
        return std::nullopt;
    return raw;
}

bool isPublicPoint(const QByteArray& point)
{
    const PKey key = loadPublic(point);
    if (!key)
        return false;
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr), &EVP_PKEY_CTX_free);
    return ctx && EVP_PKEY_public_check(ctx.get()) == 1;
}

bool verify(const QByteArray& publicPoint, const QByteArray& message, const QByteArray& rawSignature)
{
    if (rawSignature.size() != 2 * kCoordinate)
        return false;
    const PKey key = loadPublic(publicPoint);
    if (!key)
        return false;
    Sig sig(ECDSA_SIG_new(), &ECDSA_SIG_free);
    BIGNUM* r = BN_bin2bn(bytes(rawSignature), kCoordinate, nullptr);
    BIGNUM* s = BN_bin2bn(bytes(rawSignature) + kCoordinate, kCoordinate, nullptr);
    // Once ECDSA_SIG_set0 succeeds, sig owns r and s and frees them. Until then they belong to
    // this function, so the failure path frees both; BN_free accepts null.
    if (!sig || !r || !s || !ECDSA_SIG_set0(sig.get(), r, s)) {
        BN_free(r);
        BN_free(s);
        return false;
    }
    const int len = i2d_ECDSA_SIG(sig.get(), nullptr);
    if (len <= 0)
        return false;
    QByteArray der(len, '\0');
    auto* p = reinterpret_cast<unsigned char*>(der.data());
    i2d_ECDSA_SIG(sig.get(), &p);
    MdCtx ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // EVP_DigestVerify returns 1 for a match, 0 for a mismatch and may return a negative value on
    // error, hence the comparison with 1.
    return ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) > 0
        && EVP_DigestVerify(ctx.get(), bytes(der), size_t(der.size()), bytes(message), size_t(message.size())) == 1;
}

} // namespace nv::crypto::p256
