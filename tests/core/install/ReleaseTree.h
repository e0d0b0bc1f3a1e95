// An application folder as a release carries it (the program and its
// identity file), the compressed tar archive of it, and the release key's
// signature over its tree digest.
#pragma once

#include "ReleaseSigning.h"
#include "core/install/AdminRun.h"
#include "core/install/AppInstall.h"
#include "platform/ProcessRunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace nv::test {

inline const QString kBundleID = QStringLiteral("app.norvale.desktop");

// Writes an application folder at `path`; `program` is the text of its program.
inline void writeApp(const QString& path, const QString& version, const QString& identifier = kBundleID,
                     const QByteArray& program = "#!/bin/sh\necho norvale\n")
{
    QDir().mkpath(path + "/resources");
    QFile p(path + "/norvale");
    p.open(QIODevice::WriteOnly);
    p.write(program);
    p.close();
    p.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                     | QFile::ReadOther | QFile::ExeOther);
    QFile id(path + "/norvale.identity");
    id.open(QIODevice::WriteOnly);
    id.write(QStringLiteral("identifier=%1\nversion=%2\n").arg(identifier, version).toUtf8());
    QFile r(path + "/resources/languages.json");
    r.open(QIODevice::WriteOnly);
    r.write("{}");
}

inline QString versionOf(const QString& app)
{
    const auto id = AppInstall::identity(app);
    return id ? id->version : QString();
}

// The release key's signature over a folder's tree digest.
inline QByteArray treeSignature(const QString& app, const QByteArray& key)
{
    const auto digest = AdminRun::treeDigest(app);
    return digest ? *crypto::p256::sign(key, digest->toLatin1()) : QByteArray();
}

// `folder` packed as a compressed tar archive, its entries under `name`.
inline QByteArray tarOf(const QString& folder, const QString& name)
{
    platform::ProcessRequest r;
    r.program = "/bin/tar";
    r.arguments = {"-c", "-z", "-f", "-", "-C", QFileInfo(folder).path(), "--transform",
                   QStringLiteral("s,^%1,%2,").arg(QFileInfo(folder).fileName(), name), QFileInfo(folder).fileName()};
    return platform::QProcessRunner().run(r).standardOutput;
}

inline QString sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

} // namespace nv::test
