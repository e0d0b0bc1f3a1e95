// The answer to a request to quit while Deep Focus may run: refused during a
// session, unless the system itself is ending the person's session (logout,
// restart, shutdown) or the one-shot pass was given for the next quit (the
// relocation and the updater, which quit to start a new copy). GUI thread only.
#pragma once

namespace nv::DeepQuitGate {

enum class Decision { quitNow, cancel };

// Lets the next quit through once.
void allowNext();
bool nextAllowed();
// The desktop asks the application to save and go: the quit of that logout
// goes through. A logout can still be cancelled, so the pass lasts only
// until systemQuitOver().
void systemQuitting();
void systemQuitOver();
// Uses up the one-shot pass when it lets a quit through.
Decision decide(bool sessionRunning);
// Back to the start, for tests.
void reset();

} // namespace nv::DeepQuitGate
