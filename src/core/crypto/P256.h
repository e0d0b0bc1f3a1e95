// ECDSA over P-256 with SHA-256: the key form payment signatures and signed
// documents use. Private keys travel as an opaque DER blob; public keys as the
// 65-byte uncompressed point (0x04, X, Y); signatures as raw r then s (64 bytes).
#pragma once

#include <QByteArray>

#include <optional>

namespace nv::crypto::p256 {

// A fresh private key as a DER blob; empty when the generator failed.
QByteArray newPrivateKey();

// The uncompressed public point of a private key blob.
std::optional<QByteArray> publicKey(const QByteArray& privateKey);

// The raw 64-byte signature over SHA-256 of `message`.
std::optional<QByteArray> sign(const QByteArray& privateKey, const QByteArray& message);

// True only when the 65 bytes are an uncompressed point on the curve.
bool isPublicPoint(const QByteArray& point);

// True only for a well-formed 64-byte signature by the key's owner.
bool verify(const QByteArray& publicPoint, const QByteArray& message, const QByteArray& rawSignature);

} // namespace nv::crypto::p256
