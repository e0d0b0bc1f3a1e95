// A category's free time as the engine stores the person's choice: minutes a
// day, or off (no limit, and then no minutes).
#pragma once

#include "core/setup/NVCategoryRule.h"

#include <QJsonObject>

#include <optional>

namespace nv {

struct NVFreeTimeValue {
    std::optional<qint64> minutes; // at least 0
    bool off = false;

    bool operator==(const NVFreeTimeValue&) const = default;

    // "off" must read as a boolean; negative minutes give nothing.
    static std::optional<NVFreeTimeValue> fromJson(const QJsonObject& json);
    static NVFreeTimeValue of(const NVCategoryRule& rule);
};

} // namespace nv
