// The state of Shorts and Reels today. Their free allowance counts in its own
// window; grants only matter once it is used up.
#pragma once

#include <QDateTime>

namespace nv {

struct VerticalsStatus {
    enum class Kind {
        available, // can be watched, not being watched: `remaining` left
        active,    // being watched now: `remaining` left, window resets at `resetAt`
        exhausted, // used up until `resetAt`
        extra,     // used up, emergency minutes or a pass keep them open for `remaining`
        paid,      // used up, paid time keeps them open for `remaining`
    };

    Kind kind = Kind::available;
    double remaining = 120;
    QDateTime resetAt;

    bool operator==(const VerticalsStatus&) const = default;

    static VerticalsStatus available(double remaining) { return {Kind::available, remaining, {}}; }
    static VerticalsStatus active(double remaining, const QDateTime& resetAt) { return {Kind::active, remaining, resetAt}; }
    static VerticalsStatus exhausted(const QDateTime& resetAt) { return {Kind::exhausted, 0, resetAt}; }
    static VerticalsStatus extra(double remaining, const QDateTime& resetAt) { return {Kind::extra, remaining, resetAt}; }
    static VerticalsStatus paid(double remaining, const QDateTime& resetAt) { return {Kind::paid, remaining, resetAt}; }
};

} // namespace nv
