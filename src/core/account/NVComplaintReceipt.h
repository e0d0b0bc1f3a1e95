// What the server gives back for a complaint it took, and the account's
// earlier complaints as one line each.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace nv {

struct NVComplaintReceipt {
    QString ticket;
    std::optional<QDateTime> receivedAt;
    std::optional<QDateTime> replyBy;
    std::optional<QString> acknowledgement;
    std::optional<QString> categoryLabel;
    std::optional<QString> text;
    std::optional<QString> name;
    std::optional<QString> reference;
    std::optional<QString> contactMasked;
    std::optional<QString> ackSentTo;

    // Nothing without a "ticket" that reads as text.
    static std::optional<NVComplaintReceipt> fromJson(const QJsonObject& json);
    // What was recorded, label and value, for the fields present.
    QList<QPair<QString, QString>> copyLines() const;

    bool operator==(const NVComplaintReceipt&) const = default;
};

struct NVComplaintSummary {
    QString id;
    std::optional<QDateTime> receivedAt;
    QString status;
    std::optional<QDateTime> replyBy;
    std::optional<QDateTime> resolvedAt;

    static std::optional<NVComplaintSummary> fromJson(const QJsonValue& value);
    static QList<NVComplaintSummary> list(const QJsonValue& value);
    QString line() const;

    bool operator==(const NVComplaintSummary&) const = default;
};

} // namespace nv
