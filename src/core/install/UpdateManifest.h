// A verified release of the application: what to download, how to check it,
// who may take it now, and the two version comparisons the update service uses.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

struct UpdateManifest {
    QString version;
    QString channel;
    QUrl url;
    QString sha256;
    qint64 size = 0;
    // The release key's ES256 signature (64 raw bytes) over the unpacked
    // application's tree digest.
    QByteArray treeSignature;
    int rolloutPercent = 0;
    QString notes;
    QString minOS = QStringLiteral("13.0");
    std::optional<QDateTime> releasedAt;
    QDateTime issuedAt;

    bool operator==(const UpdateManifest&) const = default;

    // Whether a system of this version (major, minor, patch) meets `minOS`.
    bool runs(const QList<int>& systemVersion) const;

    // Whether version `a` with build `aBuild` is later than `b` with `bBuild`.
    // Pieces compare as digit strings, so no number is too long to order.
    static bool isNewer(const QString& a, qint64 aBuild, const QString& b, qint64 bBuild);
};

} // namespace nv
