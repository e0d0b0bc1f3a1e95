// One device of the account as the engine's device list gives it: versions,
// last contact, and its protection, sleep and confirmation state. The sign-in
// flow gets the same list when the account is at its device limit.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct DeviceInfo {
    QString id;
    QString name = QStringLiteral("Unnamed device");
    QString platform;
    QString model;
    std::optional<QString> appVersion;
    std::optional<QString> engineVersion;
    std::optional<QDateTime> lastSeen;
    std::optional<QString> protection;
    bool thisDevice = false;
    std::optional<QDateTime> offSince;
    std::optional<bool> offConfirmed;
    std::optional<QString> reason;
    std::optional<QDateTime> lastSync;
    std::optional<bool> offline;
    std::optional<QDateTime> offlineSince;
    bool asleep = false;
    std::optional<QDateTime> asleepSince;
    bool notConfirmed = false;
    std::optional<QDateTime> notConfirmedSince;

    // None without an "id".
    static std::optional<DeviceInfo> fromJson(const QJsonObject& json);
    // The devices of an array, in order; anything that is not one is skipped.
    static QList<DeviceInfo> list(const QJsonValue& value);

    // The line under the device's name: platform, model, last seen, protection.
    QString detail() const;
    QString detail(const QTimeZone& zone) const;

    bool operator==(const DeviceInfo&) const = default;
};

} // namespace nv
