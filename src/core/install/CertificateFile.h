// The engine's certificate authority file, read before the system is asked to
// trust it: the file and its folders must be root's alone, and its text must
// hold one certificate.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nv::CertificateFile {

// Why the file cannot be trusted as the engine's, or nothing when it can: the
// file and every folder above it up to `topFolder` must be owned by root, must
// not be symbolic links and must not be writable by group or others.
std::optional<QString> ownershipProblem(const QString& path, const QString& topFolder);

// The DER bytes inside PEM text: the lines that are not marker lines, joined
// and read as strict base64. Nothing when that is not base64 or not a
// certificate.
std::optional<QByteArray> certificateDer(const QByteArray& pem);

// The certificate again as clean PEM (no key, no other text).
QByteArray pemOf(const QByteArray& der);

} // namespace nv::CertificateFile
