// A spend the wallet server gave back (to the wallet or the payment method),
// or put under review, from the account file's "spend_returns" list.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVSpendReturn {
    QString intentID;
    QString item;
    qint64 amountMinor = 0;
    QString currency = QStringLiteral("INR");
    QString to = QStringLiteral("wallet");
    QString status = QStringLiteral("returned");
    std::optional<QDateTime> at;

    // The identity under which a return is told once: intent and status.
    QString id() const { return intentID + u':' + status; }

    // The objects of an array that carry "intent_id", in order.
    static QList<NVSpendReturn> list(const QJsonValue& value);

    bool operator==(const NVSpendReturn&) const = default;
};

} // namespace nv
