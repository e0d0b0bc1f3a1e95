// The session bus is connected the first time anything asks for it, and the
// caller waits for the connection and the bus's greeting: a few milliseconds,
// more where the bus has to be found first. Start-up asks on a worker while
// the window is built, so the window's thread finds the connection made.
#pragma once

namespace nv::platform::SessionBus {

// Connects the session bus on a worker of the global pool. Call it once the
// application object exists; a later QDBusConnection::sessionBus() returns the
// same connection (or waits for this one).
void connectAhead();

} // namespace nv::platform::SessionBus
