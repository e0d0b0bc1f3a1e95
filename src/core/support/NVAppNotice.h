// One of the account's in-app notices, as the server keeps them (a support
// answer, news for the Today page).
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace nv {

struct NVAppNotice {
    static const QString kSupportReply;

    QString id;
    QString kind;
    QString title;
    QString body;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> readAt;
    std::optional<QDateTime> expiresAt;
    QMap<QString, QString> data;

    // Nothing unless "id" and "kind" read as text.
    static std::optional<NVAppNotice> fromJson(const QJsonValue& value);
    static QList<NVAppNotice> list(const QJsonValue& value);

    bool operator==(const NVAppNotice&) const = default;
};

} // namespace nv
