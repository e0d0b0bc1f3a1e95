// The account's own invitation code and its web link, as the engine fetched
// them from the server, with how many people joined with the code.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

struct NVReferral {
    QString code;     // 1 to 32 characters, exactly as sent
    QUrl link;        // https only
    qint64 invited = 0;

    // Nothing without a usable code and https link; every other member is ignored.
    static std::optional<NVReferral> fromJson(const std::optional<QJsonObject>& json);

    bool operator==(const NVReferral&) const = default;
};

} // namespace nv
