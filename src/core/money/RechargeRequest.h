// The top-up a top-up sheet is opened for: a priced top-up item and its price.
#pragma once

#include <QString>

namespace nv {

struct RechargeRequest {
    QString item;
    qint64 minor = 0;

    const QString& id() const { return item; }
    bool operator==(const RechargeRequest&) const = default;
};

} // namespace nv
