// The account's about-me facts as the engine reported them, already cleaned:
// a birth year only when it is an adult one, a city after cleaning, a phone
// only in E.164 form, and the other-apps switch when the reply gives it.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct NVAccountAboutMe {
    bool hasProfile = false;
    std::optional<qint64> birthYear;
    std::optional<QString> city;
    std::optional<QString> phone;
    std::optional<bool> otherApps;

    bool operator==(const NVAccountAboutMe&) const = default;

    // None unless "ok" reads true and "known" is the JSON true.
    static std::optional<NVAccountAboutMe> json(const QJsonObject& reply, const QDateTime& now);
};

} // namespace nv
