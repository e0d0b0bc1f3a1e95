// The five free-time choices of a category: off, 15, 10 or 5 minutes a day, or
// blocked, with what the engine is sent for each and the title shown.
#pragma once

#include "core/setup/NVFreeTimeValue.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace nv {

struct NVCategoryChoice {
    qint64 level = 0; // 0 off, 1 to 3 minutes a day, 4 blocked
    std::optional<qint64> minutes;

    bool operator==(const NVCategoryChoice&) const = default;

    static const QList<NVCategoryChoice>& all();
    static std::optional<NVCategoryChoice> of(const NVFreeTimeValue& value);
    static NVCategoryChoice of(qint64 level);

    QMap<QString, QString> engineParams() const;
    QString title(const QString& language) const;
};

} // namespace nv
