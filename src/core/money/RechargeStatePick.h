// The tax state row of the top-up sheet: its label, placeholder and reason,
// the states once loaded, the one picked (only when the loaded list holds it)
// and whether loading them failed.
#pragma once

#include "core/setup/NVSetupRegions.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct RechargeStatePick {
    QString label;
    QString placeholder;
    QString why;
    std::optional<QList<NVSetupRegion>> regions; // none while not loaded
    std::optional<QString> chosen;
    bool failed = false;

    static RechargeStatePick make(const std::optional<QList<NVSetupRegion>>& regions,
                                  const std::optional<QString>& chosen, bool failed, const QString& language);
    // A state must be picked from the loaded list before paying.
    bool holdsPayment() const { return !failed && !chosen; }

    bool operator==(const RechargeStatePick&) const = default;
};

} // namespace nv
