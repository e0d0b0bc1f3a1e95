/*
 * Keeps two flags in one function-local static and answers a quit request from them and the
 * caller's word on whether a session runs.
 */
#include "core/focus/DeepQuitGate.h"

namespace nv::DeepQuitGate {

namespace {
struct QuitGateState {
    bool allowNext = false;
    bool systemQuitting = false;
};
QuitGateState& gate()
{
    static QuitGateState state;
    return state;
}
} // namespace

void allowNext()
{
    gate().allowNext = true;
}

bool nextAllowed()
{
    return gate().allowNext;
}

void systemQuitting()
{
    gate().systemQuitting = true;
}

void systemQuitOver()
{
    gate().systemQuitting = false;
}

Decision decide(bool sessionRunning)
{
    // Tested first, so the pass is spent even when a logout or no running session would have let
    // this quit through.
    if (gate().allowNext) {
        gate().allowNext = false;
        return Decision::quitNow;
    }
    if (gate().systemQuitting || !sessionRunning)
        return Decision::quitNow;
    return Decision::cancel;
}

void reset()
{
    gate() = {};
}

} // namespace nv::DeepQuitGate
