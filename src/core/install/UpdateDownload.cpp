/*
 * Streams an archive to disk, counting bytes against the signed size, then hashes the closed file
 * in the background. start() leads through onData() and onFinished() to checkFile(), and every
 * failure on the way goes through fail(), which drops the reply and deletes the partial file. Both
 * endings set m_done, so callbacks that arrive late do nothing and the outcome is reported once.
 */
#include "core/install/UpdateDownload.h"

#include "core/base/Async.h"

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

namespace nv {

const QString UpdateDownload::kDamaged =
    QStringLiteral("The download was damaged or changed (checksum mismatch). Nothing was installed.");

UpdateDownload::UpdateDownload(QNetworkAccessManager* net, QObject* parent) : QObject(parent), m_net(net) {}

UpdateDownload::~UpdateDownload()
{
    // The network manager owns the reply and may outlive this object, so an unfinished transfer is
    // stopped here.
    if (m_reply)
        m_reply->abort();
}

std::optional<QString> UpdateDownload::makeWorkingFolder()
{
    const QString path = QDir::temp().filePath(QStringLiteral("norvale-update-")
                                               + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!QDir().mkpath(path))
        return std::nullopt;
    // Owner only: nothing else on this machine may swap the archive between check and use.
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        // A folder whose rights could not be narrowed is removed, not handed out.
        QDir(path).removeRecursively();
        return std::nullopt;
    }
    return path;
}

void UpdateDownload::start(const UpdateManifest& m, const QString& file, const QString& userAgent, int timeoutMs)
{
    m_manifest = m;
    m_file.setFileName(file);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The text is taken now, while the file still holds this error. The QPointer covers an
        // object that is gone when the call runs.
        const QString why = m_file.errorString();
        onMain([self = QPointer<UpdateDownload>(this), why] {
            if (self)
                self->fail(QStringLiteral("Could not save the download (%1). Nothing was installed.").arg(why));
        });
        return;
    }
    QNetworkRequest request{m.url};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    m_reply = m_net->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownload::onData);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (m_done)
            return;
        // A server that announces more than the signed size is not sending this release.
        if (total > m_manifest.size) {
            fail(kDamaged);
            return;
        }
        // The server's total is used when it gives one, otherwise the signed size: 5 MB received
        // of a signed 20 MB gives 0.25.
        const qint64 whole = total > 0 ? total : m_manifest.size;
        Q_EMIT progress(whole > 0 ? double(received) / double(whole) : -1.0);
    });
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::onFinished);
}

void UpdateDownload::onData()
{
    // Reached from readyRead and once more from onFinished(). An aborted reply is closed and has
    // nothing to read.
    if (m_done || !m_reply || !m_reply->isOpen())
        return;
    const QByteArray chunk = m_reply->readAll();
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return; // an error page, judged when the answer ends
    // Counted before the write, so no byte past the signed size reaches the disk: with a size of
    // 1000 and 900 received, a chunk of 200 fails here unwritten.
    m_received += chunk.size();
    if (m_received > m_manifest.size) {
        fail(kDamaged);
        return;
    }
    if (m_file.write(chunk) != chunk.size())
        fail(QStringLiteral("Could not save the download (%1). Nothing was installed.").arg(m_file.errorString()));
}

void UpdateDownload::onFinished()
{
    if (m_done || !m_reply)
        return;
    // Takes what arrived after the last readyRead, so the length comparison below counts every
    // byte. This read can fail too, hence the second look at m_done.
    onData();
    if (m_done)
        return;
    QNetworkReply* reply = m_reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A transfer timeout ends the reply with this error. It is tested first so that it is not
    // reported as a cut-off download.
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        fail(QStringLiteral("The download server stopped answering. Nothing was installed."));
        return;
    }
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        fail(QStringLiteral("The download server answered HTTP %1.").arg(status.toInt()));
        return;
    }
    // A connection that closed early may or may not be reported as an error.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // With 1000 bytes announced and 600 received, this is true even when the reply reports no
    // error.
    const bool short_ = announced.isValid() && announced.toLongLong() > m_received;
    if (status.isValid() && (reply->error() == QNetworkReply::RemoteHostClosedError || short_)) {
        fail(QStringLiteral("The download was cut off before it was complete. Nothing was installed."));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    // From here on the reply is no longer needed, and fail() finds none to abort.
    m_reply->deleteLater();
    m_reply = nullptr;
    checkFile();
}

void UpdateDownload::checkFile()
{
    // Closing writes out what is still buffered. The background job opens the file anew by its
    // path and must see all of it.
    m_file.close();
    Q_EMIT verifying();
    const QString path = m_file.fileName();
    inBackground(
        this,
        [path] {
            QFile f(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
                return std::pair<QString, qint64>{QString(), -1};
            return std::pair<QString, qint64>{QString::fromLatin1(hash.result().toHex()), f.size()};
        },
        [this](const std::pair<QString, qint64>& got) {
            // The digest is compared as lower-case hex text, so the manifest must carry that form.
            // A file that could not be read arrives as an empty digest with size -1.
            if (got.first != m_manifest.sha256 || got.second != m_manifest.size)
                fail(kDamaged);
            else {
                m_done = true;
                Q_EMIT finished(QString());
            }
        });
}

void UpdateDownload::fail(const QString& failure)
{
    if (m_done)
        return;
    m_done = true;
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        // Disconnected first, because abort() emits finished() and would call onFinished() from
        // inside this method.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_file.close();
    // Removed before the signal goes out, so a listener never finds a partial archive.
    m_file.remove();
    Q_EMIT finished(failure);
}

} // namespace nv
