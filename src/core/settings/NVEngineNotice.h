// The engine's numbered queue of short notices for the application (a filter
// turn-off that was set, a blocked site, a returned spend), as one list read.
// Later lists hold only the notices above the number acknowledged.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVEngineNotice {
    qint64 id = 0; // above 0
    std::optional<QDateTime> at;
    QString kind; // empty when absent
    QString text;

    bool operator==(const NVEngineNotice&) const = default;

    // None without a usable id above 0 or without a text.
    static std::optional<NVEngineNotice> fromJson(const QJsonObject& item);
};

struct NVNoticeList {
    qint64 lastID = 0;
    qint64 acked = 0;
    QList<NVEngineNotice> items; // above `acked`, ascending by id

    bool operator==(const NVNoticeList&) const = default;

    // None unless "items" is an array.
    static std::optional<NVNoticeList> fromJson(const QJsonObject& reply);
    // The highest id among the items; none when there are none.
    std::optional<qint64> highestID() const;
};

} // namespace nv
