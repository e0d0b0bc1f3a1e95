// What the rating prompter remembers between runs: when the application was
// first seen, when it last asked, and when the person last paid. Seconds
// since 1970.
#pragma once

#include <optional>

namespace nv {

class RatingMemory {
public:
    virtual ~RatingMemory() = default;
    virtual std::optional<double> installedAt() = 0;
    virtual void setInstalledAt(double at) = 0;
    virtual std::optional<double> askedAt() = 0;
    virtual void setAskedAt(double at) = 0;
    virtual std::optional<double> lastPaymentAt() = 0;
    virtual void setLastPaymentAt(double at) = 0;
};

} // namespace nv
