// The stand-in as the maker's server in the run script's world: the engine
// holds the server's public key set in its folder (as an installed engine
// does), and the server answers the wallet's checkout page and takes
// feedback; the rest goes on to the replies the server was given.
#pragma once

#include "tools/engine-sim/PackServer.h"

namespace nv::sim::MakerServer {

// Writes `keySet` as the engine folder's server-keys.json, for this user alone.
bool writeKeys(const QString& dir, const QByteArray& keySet, QString* error);

// The feedback a server took, one compact JSON item a line, in the engine folder.
inline const QString kFeedbackFile = QStringLiteral("feedback-received.jsonl");
// While this file lies in the engine folder the server is down for feedback (HTTP 503).
inline const QString kFeedbackDownFile = QStringLiteral("feedback-down");

// The checkout page below "checkout/": a page that says nothing is charged;
// and "/norvale/feedback", which keeps each item it takes in `dir`.
void serve(PackServer& server, const QString& dir);

} // namespace nv::sim::MakerServer
