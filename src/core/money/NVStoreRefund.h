// An app store through which the person also bought top-ups: those are given
// back by the store, so the refunds section shows its three steps and, when
// known, the store's own refund page.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace nv {

struct NVStoreRefund {
    QString store; // "apple" or "google"
    std::optional<QUrl> url;

    // None unless "store" is exactly "apple" or "google".
    static std::optional<NVStoreRefund> fromJson(const QJsonObject& json);
    // The catalog keys of steps 1, 2 and 3.
    QStringList stepKeys() const;

    bool operator==(const NVStoreRefund&) const = default;
};

} // namespace nv
