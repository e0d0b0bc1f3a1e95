// The engine's verdict on this application version: whether it must be
// updated, may be, or is fine; which version is ready and where; what is new
// since earlier versions; and the layout flags the server sends with it.
#pragma once

#include "core/design/NVLayoutFlags.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

struct NVWhatsNew {
    QString id;    // at most 64 characters
    QString title; // at most 120
    QString body;  // at most 2,000; empty when missing
    std::optional<QString> fromVersion; // versions: at most 64 characters, else none

    bool operator==(const NVWhatsNew&) const = default;

    // The entries of a "whats_new" value: objects with an id and a title, the
    // first of each id, in order, fifty at most.
    static QList<NVWhatsNew> list(const QJsonValue& value);
};

struct NVUpdateGate {
    enum class Status { required, available, none };

    Status status = Status::none;
    std::optional<QString> version;
    std::optional<QString> minVersion;
    std::optional<QUrl> url; // https only
    QList<NVWhatsNew> whatsNew;
    std::optional<QString> appVersion;
    bool known = false;
    NVLayoutFlagSet flags;

    bool operator==(const NVUpdateGate&) const = default;

    // The gate before any answer.
    static NVUpdateGate none();
    // Never fails: an empty object gives status none, known, nothing else.
    static NVUpdateGate fromJson(const QJsonObject& reply);

    // The entries whose id is not among `shown`, in order.
    QList<NVWhatsNew> unseen(const QSet<QString>& shown) const;

    static QString rawValue(Status status);
    // Exact, case-sensitive; any other text gives none.
    static std::optional<Status> statusFromRaw(const QString& raw);
};

} // namespace nv
