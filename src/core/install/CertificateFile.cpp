#include "core/install/CertificateFile.h"

#include "core/crypto/Crypto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>

#include <sys/stat.h>

namespace nv::CertificateFile {

namespace {

std::optional<QString> entryProblem(const QString& path, bool folder)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("%1 cannot be read").arg(path);
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("%1 is a symbolic link").arg(path);
    if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
        return QStringLiteral("%1 is not a plain %2").arg(path, folder ? QStringLiteral("folder") : QStringLiteral("file"));
    if (st.st_uid != 0)
        return QStringLiteral("%1 is not owned by root").arg(path);
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("%1 can be changed by other users").arg(path);
    return std::nullopt;
}

} // namespace

std::optional<QString> ownershipProblem(const QString& path, const QString& topFolder)
{
    if (auto problem = entryProblem(path, false))
        return problem;
    const QString top = QDir::cleanPath(topFolder);
    QString folder = QFileInfo(QDir::cleanPath(path)).path();
    // Only folders inside the top folder (and the top folder itself) count;
    // a path outside it is refused rather than half checked.
    if (folder != top && !folder.startsWith(top == u'/' ? top : top + u'/'))
        return QStringLiteral("%1 is not inside %2").arg(path, top);
    while (true) {
        if (auto problem = entryProblem(folder, true))
            return problem;
        if (folder == top)
            return std::nullopt;
        folder = QFileInfo(folder).path();
    }
}

std::optional<QByteArray> certificateDer(const QByteArray& pem)
{
    QByteArray joined;
    const QList<QByteArray> lines = QString::fromUtf8(pem).toUtf8().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith("-----"))
            continue;
        joined += line;
    }
    const auto der = crypto::fromBase64(joined);
    if (!der || der->isEmpty())
        return std::nullopt;
    if (QSslCertificate(*der, QSsl::Der).isNull())
        return std::nullopt;
    return der;
}

QByteArray pemOf(const QByteArray& der)
{
    return QSslCertificate(der, QSsl::Der).toPem();
}

} // namespace nv::CertificateFile
