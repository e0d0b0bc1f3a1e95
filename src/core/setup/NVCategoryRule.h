// The rule of a category's level: free, a number of opens of some minutes a
// day or a week, or blocked.
#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv {

struct NVCategoryRule {
    QString mode; // "free", "daily", "weekly", "blocked"
    std::optional<qint64> opens;   // daily and weekly only, at least 1
    std::optional<qint64> minutes; // daily and weekly only, at least 1

    bool operator==(const NVCategoryRule&) const = default;

    static std::optional<NVCategoryRule> fromJson(const QJsonValue& json);
};

} // namespace nv
