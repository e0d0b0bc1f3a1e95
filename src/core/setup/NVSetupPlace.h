// Where the person lives, as the about-you answers hold it: a country (or not
// set, or rather not say) and a region of it (or none, or rather not say).
#pragma once

#include <QString>

namespace nv {

struct NVSetupPlace {
    struct Country {
        enum class Kind { code, notSet, ratherNotSay };
        Kind kind = Kind::notSet;
        QString code; // two-letter region code, only for `code`
        static Country of(QString code) { return {Kind::code, std::move(code)}; }
        static Country notSet() { return {}; }
        static Country ratherNotSay() { return {Kind::ratherNotSay, {}}; }
        bool operator==(const Country&) const = default;
    };
    struct Region {
        enum class Kind { code, none, ratherNotSay };
        Kind kind = Kind::none;
        QString code;
        QString name;
        static Region of(QString code, QString name) { return {Kind::code, std::move(code), std::move(name)}; }
        static Region none() { return {}; }
        static Region ratherNotSay() { return {Kind::ratherNotSay, {}, {}}; }
        bool operator==(const Region&) const = default;
    };

    Country country;
    Region region;
    bool operator==(const NVSetupPlace&) const = default;

    // The place a locale's region setting names: the code, trimmed and upper
    // case, as the country when it names a real country, else not set.
    static NVSetupPlace device(const QString& localeRegion);
};

} // namespace nv
