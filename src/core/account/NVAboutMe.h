// The about-me form as typed (birth year, city, contact phone, the other-apps
// switch) and the rules that check and clean it before anything reaches the
// account: the adult years, the city's cleaning, the phone check, the items of
// a change and the one-line summary.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace nv {

struct NVAboutMe {
    std::optional<qint64> birthYear;
    QString city;
    QString phone;
    bool otherApps = false;

    bool operator==(const NVAboutMe&) const = default;

    struct PhoneCheck {
        enum class Kind { empty, valid, invalid };
        Kind kind = Kind::empty;
        QString number; // E.164, only when valid
        bool operator==(const PhoneCheck&) const = default;
    };

    static constexpr qint64 kOldestYear = 1920;
    static constexpr qint64 kCityScalars = 60;

    // Years only: a person born in Y - 18 counts as adult for all of year Y.
    static bool adult(qint64 year, const QDateTime& now);
    // The adult years, youngest first: the birth-year picker offers exactly these.
    static QList<qint64> adultYears(const QDateTime& now);
    static std::optional<QString> cleanCity(const QString& typed);
    static PhoneCheck checkPhone(const QString& typed, const QString& region);
    // The items of the facts that changed against `start`; none when the phone is invalid.
    std::optional<QMap<QString, QString>> changeParams(const NVAboutMe& start, const QString& region) const;
    static std::optional<QString> summary(std::optional<qint64> year, const std::optional<QString>& city,
                                          const std::optional<QString>& phone, const QString& language);
    // The account's own form of a phone number.
    static bool isE164(const QString& text);
};

} // namespace nv
