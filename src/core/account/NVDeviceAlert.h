// One device's attention record from the account file: asleep, silent, not
// confirmed or off, since when and why. The account file keys them by device id.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVDeviceAlert {
    QString deviceID;
    std::optional<QString> name;
    std::optional<QString> platform;
    std::optional<QString> protection;
    std::optional<QString> reason;
    bool silent = false;
    std::optional<QString> alert;
    bool asleep = false;
    std::optional<QDateTime> asleepSince;
    std::optional<QDateTime> since;
    bool unconfirmed = false;
    std::optional<QDateTime> at;

    // The object entries of an object, sorted by device id; anything else gives none.
    static QList<NVDeviceAlert> list(const QJsonValue& value);

    bool operator==(const NVDeviceAlert&) const = default;
};

} // namespace nv
