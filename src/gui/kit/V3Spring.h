// The spring the third-generation screens bring their pictures in with: a
// damped spring of a response (seconds) and a damping fraction, released at
// 0 and coming to rest at 1, overshooting on the way. An entrance runs a
// linear animation over the spring's settling time and reads it through
// over().
#pragma once

namespace nv {

struct V3Spring {
    double response = 0.5;
    double damping = 0.72;

    // Where the spring is `seconds` after its release.
    double at(double seconds) const;
    // When it has come within half a percent of rest.
    double settle() const;
    int settleMs() const;
    // A linear progress from 0 to 1 over settle(), as the spring's position.
    double over(double progress) const;
};

} // namespace nv
