// One device entry of the account file, refreshed by the engine on its own:
// lighter than the device list's record, with the device's deep-focus state.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct AccountDevice {
    QString id;
    std::optional<QString> name;
    std::optional<QString> platform;
    std::optional<QString> protection;
    std::optional<QString> reason;
    std::optional<QDateTime> lastSeen;
    std::optional<QDateTime> offSince;
    std::optional<bool> offConfirmed;
    bool asleep = false;
    std::optional<QDateTime> asleepSince;
    bool notConfirmed = false;
    std::optional<QDateTime> notConfirmedSince;
    std::optional<QString> deepFocus;
    std::optional<QString> deepFocusReason;
    std::optional<QDateTime> deepFocusSince;

    static std::optional<AccountDevice> fromJson(const QJsonObject& json);
    static QList<AccountDevice> list(const QJsonValue& value);

    bool operator==(const AccountDevice&) const = default;
};

} // namespace nv
