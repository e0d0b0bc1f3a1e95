// One device of the user's account as the settings pages, the sidebar and
// the menu-bar panel list it, with times already on this machine's clock.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVDevice {
    QString id;
    QString name;
    bool isThisDevice = false;
    std::optional<bool> protectionOn;
    std::optional<QDateTime> offSince;
    std::optional<bool> offConfirmed;
    std::optional<QString> reason;
    bool asleep = false;
    std::optional<QDateTime> asleepSince;
    bool notConfirmed = false;
    std::optional<QDateTime> notConfirmedSince;
    std::optional<QString> deepFocus;
    std::optional<QString> deepFocusReason;
    std::optional<QDateTime> deepFocusSince;
    // The platform the account names ("ios", "android", "linux"…), when it does.
    std::optional<QString> platform;
    bool operator==(const NVDevice&) const = default;

    // Another device, awake, that reports its protection off (known false) with
    // the off state confirmed or not stated: the one rule every warning uses.
    bool offElsewhere() const
    {
        return !isThisDevice && !asleep && protectionOn == std::optional<bool>(false) && offConfirmed.value_or(true);
    }

    // The device every warning names: the first, in the list's order, that is off elsewhere.
    static std::optional<NVDevice> firstOffElsewhere(const QList<NVDevice>& devices)
    {
        for (const NVDevice& d : devices)
            if (d.offElsewhere())
                return d;
        return std::nullopt;
    }
};

// The signed-in account in the sidebar.
struct NVMember {
    QString name;
    QString initials;
    bool operator==(const NVMember&) const = default;
};

} // namespace nv
