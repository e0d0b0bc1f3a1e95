// What the engine says before an account is deleted: the wallet balance in
// seconds, when it knows it.
#pragma once

#include <QJsonObject>

#include <optional>

namespace nv {

struct NVDeletionCheck {
    std::optional<qint64> walletSeconds;

    // A record for every object; nothing only when there is no object.
    static std::optional<NVDeletionCheck> fromJson(const std::optional<QJsonObject>& json);

    bool operator==(const NVDeletionCheck&) const = default;
};

} // namespace nv
