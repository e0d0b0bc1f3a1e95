// The rating memory in the preference store, under "nv.rating.installedAt",
// "nv.rating.askedAt" and "nv.rating.lastPaymentAt".
#pragma once

#include "core/rating/RatingMemory.h"

namespace nv {

class Prefs;

class RatingDefaults final : public RatingMemory {
public:
    explicit RatingDefaults(Prefs& prefs);

    std::optional<double> installedAt() override;
    void setInstalledAt(double at) override;
    std::optional<double> askedAt() override;
    void setAskedAt(double at) override;
    std::optional<double> lastPaymentAt() override;
    void setLastPaymentAt(double at) override;

private:
    Prefs& m_prefs;
};

} // namespace nv
