// The wallet's disclosure lines and the page where a refund can be asked for.
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace nv {

struct Disclosure {
    QStringList lines;
    std::optional<QUrl> refundURL;

    // From the whole account object.
    static Disclosure fromJson(const QJsonObject& json);

    bool operator==(const Disclosure&) const = default;
};

} // namespace nv
