// What the protection page says about this computer, worked out from the
// protection state and the settings actions: whether it is protected right
// now, the check line under the engine's version, and the problems with the
// one fix each offers. Plain rules, so the page only draws them.
#pragma once

#include "core/protection/Health.h"
#include "platform/LoginItem.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct ProtectionRows {
    // What each problem's button does; none for a problem without one.
    enum class Fix { none, trustCert, openLoginItems, turnOnLogin, update };

    struct Problem {
        QString text;
        std::optional<QString> sub;
        std::optional<QString> button;
        Fix fix = Fix::none;
        bool operator==(const Problem&) const = default;
    };

    struct Inputs {
        QDateTime now;
        bool engineRunning = true;
        bool certOK = true;
        platform::LoginItem::Status loginItem = platform::LoginItem::Status::enabled;
        bool engineOutdated = false;
        bool needsOsKey = false;
        qint64 bundledVersion = 0;
        std::optional<Health> health;
        QString note;
        // The last self-test failed (kept across starts).
        bool selfTestFailed = false;
    };

    // Reports this old or older count as no report.
    static constexpr double kFreshSeconds = 150;

    // Every layer of protection works: the proxy, the system proxy settings,
    // the certificate, the firewall and its rules, and family DNS where it is on.
    static bool checksPass(const Health& health);
    static bool fresh(const Health& health, const QDateTime& now);
    // Answering, the certificate trusted, and a report younger than 150 s whose
    // checks pass: a stale or missing report is no proof. Never after a failed
    // self-test, whatever the report says.
    static bool protectedNow(const Inputs& in);
    static QString checkLine(const std::optional<Health>& health);
    static QList<Problem> problems(const Inputs& in);
};

} // namespace nv
