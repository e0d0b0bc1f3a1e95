// How far the wall clock now runs ahead of the engine's trusted time, from
// the engine's clock ledger and the running kernel's boot values, so that
// setting the clock forward never shortens a removal wait. Only reads.
#pragma once

#include "core/base/EnginePaths.h"

#include <QString>

#include <optional>

namespace nv::RemovalClock {

struct Ledger {
    QString bootID;
    double bootTime = 0;
    double skew = 0;
    bool operator==(const Ledger&) const = default;
};

// One line: boot identifier, boot time (whole, not negative), skew (whole,
// signed), separated by spaces, tabs or line feeds; further fields ignored.
std::optional<Ledger> parse(const QString& text);

// The rule, with the running kernel's values given.
double liveSkew(const std::optional<Ledger>& ledger, const std::optional<QString>& bootID,
                const std::optional<double>& bootMoment);
// The engine folder's clock-ledger against this boot. `now` plays no part;
// it is taken for the callers' sake.
double liveSkew(double now, const EnginePaths& paths = EnginePaths::current());

} // namespace nv::RemovalClock
