// One real-money top-up the server lists as one that may be given back: its
// purchase, how it is given back, the amounts the refund pays back and takes
// out, the end of its refund window and whether a request is already open.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct NVRefundTopup {
    QString purchaseID;
    QString kind = QStringLiteral("wallet");
    std::optional<QString> paid;
    qint64 refundableMinor = 0;
    std::optional<qint64> removesMinor;
    std::optional<qint64> bonusMinor;
    QString currency = QStringLiteral("INR");
    std::optional<QDateTime> until;
    std::optional<QString> openRequest;
    bool money = false;
    bool selfServe = false;

    // None when "purchase_id" is not a valid purchase id.
    static std::optional<NVRefundTopup> fromJson(const QJsonObject& json);

    // Whether the person may give it back from here at `now`.
    bool openForRefund(const QDateTime& now) const;

    bool operator==(const NVRefundTopup&) const = default;
};

// An amount of a refund line in the currency of that code (any case).
QString refundMoneyText(qint64 minor, const QString& currency);

} // namespace nv
