// Hashing, message authentication, authenticated encryption and random bytes.
// The one place that speaks to OpenSSL; everything else calls these.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <initializer_list>
#include <memory>
#include <optional>

namespace nv::crypto {

// Starts OpenSSL without the texts of its own error reasons: they cost half a
// MiB and no one reads them (the TLS library's texts, which Qt's errors quote,
// still load). Nor does OpenSSL tear itself down at exit, under threads still
// ending; the system takes its memory back. Only the first start counts, so
// call it before anything else here; later calls do nothing.
void startWithoutReasonTexts();
// Has a worker look up the cipher and the MAC and seed the random generator
// now: the first lookup builds OpenSSL's algorithm tables, some milliseconds
// that would otherwise fall on the first key made while the window is built.
void prefetch();

QByteArray sha256(const QByteArray& data);
QByteArray hmacSha256(const QByteArray& key, const QByteArray& data);

// Secure random bytes from the system's generator; empty if it failed.
QByteArray randomBytes(int count);

// Compares in time that does not depend on where the inputs differ.
bool constantTimeEqual(const QByteArray& a, const QByteArray& b);

struct Sealed {
    QByteArray ciphertext;
    QByteArray tag; // 16 bytes
};

// AES-256-GCM with a 32-byte key and a 12-byte nonce. Wrong sizes give nothing.
std::optional<Sealed> aesGcmSeal(const QByteArray& key, const QByteArray& nonce,
                                 const QByteArray& plaintext, const QByteArray& associatedData);
// Gives the plaintext only when the tag verifies.
std::optional<QByteArray> aesGcmOpen(const QByteArray& key, const QByteArray& nonce,
                                     const QByteArray& ciphertext, const QByteArray& tag,
                                     const QByteArray& associatedData);

// An HMAC-SHA256 key set up once. Each MAC then starts from the keyed state
// instead of hashing the key again and building a context. Copies share the
// state; safe to use from any thread.
class HmacKey {
public:
    HmacKey() = default;
    explicit HmacKey(const QByteArray& key);
    bool isValid() const { return m_state != nullptr; }
    // Empty when the key is not valid or OpenSSL fails.
    QByteArray mac(QByteArrayView data) const;
    // The MAC of the parts one after another, without joining them first.
    QByteArray mac(std::initializer_list<QByteArrayView> parts) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// An AES-256-GCM key set up once (key schedule and context); each operation
// only sets its nonce. Copies share the state; safe to use from any thread.
class GcmKey {
public:
    GcmKey() = default;
    // A key that is not 32 bytes gives an invalid GcmKey.
    explicit GcmKey(const QByteArray& key);
    bool isValid() const { return m_state != nullptr; }
    // As aesGcmSeal and aesGcmOpen with this key.
    // The ciphertext has room for the tag after it, so appending it costs
    // no copy.
    std::optional<Sealed> seal(QByteArrayView nonce, QByteArrayView plaintext, QByteArrayView associatedData) const;
    std::optional<QByteArray> open(QByteArrayView nonce, QByteArrayView ciphertext, QByteArrayView tag,
                                   QByteArrayView associatedData) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// `count` bytes from the system's generator, drawn from a small buffer that is
// refilled in blocks: a request's nonce costs no system call. Every call gets
// bytes no other call got; a forked child never sees the parent's buffer.
// Empty if the generator failed.
QByteArray freshBytes(int count);

// Base64: standard with padding, and URL-safe without padding.
QByteArray base64(const QByteArray& data);
QByteArray base64Url(const QByteArray& data);
// Strict decoders: anything outside the alphabet gives nothing.
std::optional<QByteArray> fromBase64(const QByteArray& text);
std::optional<QByteArray> fromBase64Url(const QByteArray& text);

} // namespace nv::crypto
