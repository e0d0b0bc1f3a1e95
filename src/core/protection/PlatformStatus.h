// The state of YouTube or Instagram today, with the time left or the moment
// the site opens again.
#pragma once

#include <QDateTime>

namespace nv {

struct PlatformStatus {
    enum class Kind {
        notStarted, // no counting window today: `seconds` is the whole allowance
        running,    // a window is open: `seconds` left
        emergency,  // emergency minutes: `seconds` left
        pass,       // a pass for this site: `seconds` left
        paid,       // paid time from the wallet: `seconds` left
        extra,      // an extra grant: `seconds` left
        blocked,    // allowance used up until `resetAt`
    };

    Kind kind = Kind::notStarted;
    double seconds = 900;
    QDateTime resetAt;

    bool operator==(const PlatformStatus&) const = default;

    static PlatformStatus notStarted(double full) { return {Kind::notStarted, full, {}}; }
    static PlatformStatus running(double remaining) { return {Kind::running, remaining, {}}; }
    static PlatformStatus emergency(double remaining) { return {Kind::emergency, remaining, {}}; }
    static PlatformStatus pass(double remaining) { return {Kind::pass, remaining, {}}; }
    static PlatformStatus paid(double remaining) { return {Kind::paid, remaining, {}}; }
    static PlatformStatus extra(double remaining) { return {Kind::extra, remaining, {}}; }
    static PlatformStatus blocked(const QDateTime& resetAt) { return {Kind::blocked, 0, resetAt}; }
};

} // namespace nv
