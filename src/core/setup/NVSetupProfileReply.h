// The engine's answer to "setup-profile": whether it kept the answers, whether
// they reached the account, and any age group the server corrected.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct NVSetupProfileReply {
    bool saved = false;
    bool sent = false;
    std::optional<QString> reason;
    std::optional<QString> message;
    // Absent: nothing corrected; present and empty: the age group was cleared.
    std::optional<QString> correctedAge;

    bool operator==(const NVSetupProfileReply&) const = default;

    static std::optional<NVSetupProfileReply> fromJson(const QJsonObject& json);
};

} // namespace nv
