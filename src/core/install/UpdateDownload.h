// Fetches a release archive into the update's private working folder, never
// reading past the size the signed manifest gives, then checks its size and
// SHA-256 digest off the GUI thread. One download per object.
#pragma once

#include "core/install/UpdateManifest.h"

#include <QFile>
#include <QObject>
#include <QPointer>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace nv {

class UpdateDownload : public QObject {
    Q_OBJECT
public:
    UpdateDownload(QNetworkAccessManager* net, QObject* parent = nullptr);
    ~UpdateDownload() override;

    // Downloads `m.url` to `file` and checks it against `m`.
    void start(const UpdateManifest& m, const QString& file, const QString& userAgent, int timeoutMs = 60'000);

    // A new owner-only folder for one update's files, in the system's temporary folder.
    static std::optional<QString> makeWorkingFolder();

    static const QString kDamaged;

Q_SIGNALS:
    // 0 to 1, or -1 while neither the server nor the manifest gives a total.
    void progress(double fraction);
    // All bytes are in: the file's size and digest are being checked.
    void verifying();
    // Empty `failure`: the file is there and matches the manifest.
    void finished(const QString& failure);

private:
    void onData();
    void onFinished();
    void fail(const QString& failure);
    void checkFile();

    QNetworkAccessManager* m_net;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    UpdateManifest m_manifest;
    qint64 m_received = 0;
    QString m_failure;
    bool m_done = false;
};

} // namespace nv
