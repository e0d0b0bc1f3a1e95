// The terms and privacy versions the person must accept before a money
// operation can go on, as a refusal carries them.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

struct NVLegalRequired {
    std::optional<QString> terms;   // version, at most 64 characters
    std::optional<QString> privacy; // version, at most 64 characters
    std::optional<QDateTime> effectiveAt;
    std::optional<QString> summary; // at most 300 characters
    QUrl termsURL;
    QUrl privacyURL;

    // Nothing without an object holding "terms" or "privacy" as text.
    static std::optional<NVLegalRequired> fromJson(const std::optional<QJsonObject>& json);

    struct ReadLink {
        QString title;
        QUrl url;
        bool operator==(const ReadLink&) const = default;
    };

    // "terms:<v>|privacy:<v>", "-" for a version that is absent.
    QString key() const;
    QString title() const;
    QString eyebrow() const;
    // What changes and from when, in up to two sentences; empty when neither is known.
    QString changeLine() const;
    QList<ReadLink> readLinks() const;

    bool operator==(const NVLegalRequired&) const = default;
};

} // namespace nv
