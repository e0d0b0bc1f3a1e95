// The terms and privacy versions the person must accept before a money
// operation can go on, as a refusal carries them.
#pragma once

#include <QDateTime>
#include <QJsonObject>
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

    bool operator==(const NVLegalRequired&) const = default;
};

} // namespace nv
