// The stand-in as the maker's server in the run script's world: the engine
// holds the server's public key set in its folder (as an installed engine
// does), and the server answers the wallet's checkout page; the rest goes on
// to the replies the server was given.
#pragma once

#include "tools/engine-sim/PackServer.h"

namespace nv::sim::MakerServer {

// Writes `keySet` as the engine folder's server-keys.json, for this user alone.
bool writeKeys(const QString& dir, const QByteArray& keySet, QString* error);

// The checkout page below "checkout/": a page that says nothing is charged.
void serve(PackServer& server);

} // namespace nv::sim::MakerServer
