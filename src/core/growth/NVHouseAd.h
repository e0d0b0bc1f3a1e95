// One house ad: a small card that points to another application of the
// maker. Read leniently from the server's list; its link always passes the
// link rule and its picture address the picture rule (NVHouseAds).
#pragma once

#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

namespace NVHouseAds {
struct Hosts;
}

struct NVHouseAd {
    static constexpr qsizetype kMaxId = 64, kMaxTitle = 80, kMaxText = 200;
    static constexpr qint64 kMaxAge = 120;

    QString id;    // the key of its picture and of the hide list
    QString title;
    QString text;  // may be empty
    std::optional<QUrl> image;
    QUrl link;
    std::optional<qint64> minAge; // 0 to 120

    // Nothing without an id, a title and a link that may be opened.
    static std::optional<NVHouseAd> fromJson(const QJsonValue& json, const NVHouseAds::Hosts& hosts);

    bool operator==(const NVHouseAd&) const = default;
};

} // namespace nv
