// What both growth desks are given besides their backend: the test-edition
// question (the growth features stay quiet there) and the toast centre.
// Tests give their own.
#pragma once

#include <functional>

namespace nv {

class NVToastCenter;
class ReferralDesk;

struct GrowthDeskParts {
    std::function<bool()> testEdition; // the build's own when empty
    NVToastCenter* toasts = nullptr;   // the shared centre when none
    ReferralDesk* referrals = nullptr; // the shared desk when none (the invite desk's fallback)
};

} // namespace nv
