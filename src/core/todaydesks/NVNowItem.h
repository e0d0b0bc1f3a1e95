// The single most urgent thing the Today page puts in front of the person,
// and the order in which the candidates win. Pure: a function of the facts
// the page gathers on each redraw.
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

namespace nv {

struct NVNowItem {
    enum class Kind { deviceOff, reopenBrowser, resting, protectionOff, finishProtection, deepFocus, notifications,
                      signIn, allGood };

    Kind kind = Kind::allGood;
    QString name;   // deviceOff: the device; reopenBrowser: the browser
    QString id;     // reopenBrowser
    QString app;    // resting
    QDateTime until; // resting

    static NVNowItem deviceOff(const QString& name) { return {Kind::deviceOff, name, {}, {}, {}}; }
    static NVNowItem reopenBrowser(const QString& id, const QString& name)
    {
        return {Kind::reopenBrowser, name, id, {}, {}};
    }
    static NVNowItem resting(const QString& app, const QDateTime& until) { return {Kind::resting, {}, {}, app, until}; }
    static NVNowItem of(Kind kind) { return {kind, {}, {}, {}, {}}; }

    bool operator==(const NVNowItem&) const = default;

    struct Browser {
        QString id;
        QString name;
        bool operator==(const Browser&) const = default;
    };
    struct Resting {
        QString app;
        QDateTime until;
        bool operator==(const Resting&) const = default;
    };

    struct Facts {
        bool protectionOff = false;
        bool certificateMissing = false;
        std::optional<QString> offDevice;
        std::optional<Browser> browserToReopen;
        bool deepFocusRunning = false;
        std::optional<Resting> resting;
        bool dayTwoOrLater = false;
        bool notificationsOff = false;
        bool signedOut = false;
        QSet<QString> hidden;
    };

    // First match wins; the first day offers neither notifications nor sign-in.
    static NVNowItem pick(const Facts& facts);
};

} // namespace nv
