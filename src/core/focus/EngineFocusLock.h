// The Focus Lock command: close the filtered sites and the block list until a
// clock time. The engine only ever lengthens a running lock, and its answer
// names the end that now holds. Blocks for the socket: call it off the GUI thread.
#pragma once

#include "core/engine/Engine.h"

#include <QDateTime>

namespace nv::Engine {

// "op" = "start" and "until" = the end in whole seconds since 1970, a part
// of a second counting as a whole one.
Items startFocusItems(const QDateTime& until);
// Action "focus" on YouTube's host with an 8-second timeout; the result as
// the channel gives it. An invalid end is not sent.
EngineResult startFocus(const QDateTime& until);

} // namespace nv::Engine
