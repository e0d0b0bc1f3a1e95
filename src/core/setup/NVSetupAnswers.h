// A person's setup answers: the strictness card, the gender, a level per
// category and, when given, the about-you facts. Stored as JSON on this
// machine and handed to the engine as the flat items of "setup-profile".
#pragma once

#include "core/setup/NVSetupGender.h"
#include "core/setup/NVSetupPlace.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVSetupAnswers {
    QString strictness;
    NVSetupGender gender = NVSetupGender::notSaid;
    QMap<QString, qint64> levels;
    qint64 presetVersion = 0;
    qint64 answeredAt = 0; // seconds since 1970
    std::optional<bool> aboutYou;
    std::optional<QString> ageGroup;
    std::optional<QString> country;
    std::optional<QString> region;
    std::optional<QString> regionName;
    std::optional<qint64> birthYear;
    std::optional<QString> city;
    std::optional<QString> contactPhone;
    std::optional<QStringList> clearedAboutMe;

    bool operator==(const NVSetupAnswers&) const = default;

    // The stored form: keys are the field names, absent fields left out.
    QJsonObject toJson() const;
    QByteArray encoded() const;
    // Nothing when a required field is missing or any field has the wrong type.
    static std::optional<NVSetupAnswers> fromJson(const QJsonObject& json);
    static std::optional<NVSetupAnswers> decode(const QByteArray& data);

    // The items of the engine's "setup-profile" operation (without "op").
    QMap<QString, QString> profileParams(const std::optional<QString>& displayName) const;
    // The levels as one compact JSON object, ids sorted, each level cut to 0…5.
    QString levelsJSON() const;
    // One line, single spaces, at most 40 characters (user-perceived ones).
    static QString cleanName(const QString& name);
    std::optional<NVSetupPlace> place() const;
};

} // namespace nv
