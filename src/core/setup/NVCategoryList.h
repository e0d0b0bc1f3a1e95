// The engine's live category table: per category its level 0 to 5, the rule in
// force, the state of the current open, a loosening that waits, and the free
// time the person chose. Read leniently: a category that cannot be read is left
// out, and a table without any category is no table.
#pragma once

#include "core/setup/NVCategoryRule.h"
#include "core/setup/NVFreeTimeValue.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

// A loosening that waits until `at`; its level is below the category's level.
struct NVCategoryPending {
    qint64 level = 0;
    QDateTime at;
    std::optional<NVFreeTimeValue> value;
    bool operator==(const NVCategoryPending&) const = default;
};

struct NVCategoryStatus {
    QString id;
    QString name;
    qint64 level = 0;
    NVCategoryRule rule;
    std::optional<QDateTime> openUntil;
    std::optional<qint64> left;
    std::optional<QDateTime> nextAt;
    std::optional<NVCategoryPending> pending;
    std::optional<NVFreeTimeValue> sentValue;
    bool operator==(const NVCategoryStatus&) const = default;

    // The free time in force: what the person sent, else what the rule gives.
    NVFreeTimeValue currentValue() const;
};

struct NVCategoryList {
    using Names = std::function<std::optional<QString>(const QString& id)>;

    QString source = QStringLiteral("this_device");
    bool signedIn = false;
    qint64 tableVersion = 0;
    QList<NVCategoryStatus> items;
    std::optional<QDateTime> focusUntil;

    bool operator==(const NVCategoryList&) const = default;

    std::optional<NVCategoryStatus> item(const QString& id) const;

    // `names` gives a display name for a category whose reply names none.
    static std::optional<NVCategoryList> fromJson(const QJsonObject& json, const Names& names = {});
    // The ids read when the reply gives no order.
    static const QStringList& defaultOrder();
};

} // namespace nv
