/*
 * Supplies the default readers for both clocks; steadySeconds() keeps the fractions, so 1500 ms
 * reads as 1.5.
 */
#include "core/wallet/SpendClock.h"

#include "core/base/Clock.h"

#include <chrono>

namespace nv {

double SpendClock::steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SpendClock SpendClock::system()
{
    return {[] { return Clock::now(); }, steadySeconds};
}

} // namespace nv
