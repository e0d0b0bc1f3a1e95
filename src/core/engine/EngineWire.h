// The fixed texts both ends of the engine channel must agree on: the hosts the
// engine intercepts, the command path, the proof header, and the channel tag
// with the labels derived from it. The engine stand-in uses these very values.
#pragma once

#include <QByteArray>
#include <QString>

namespace nv::EngineWire {

// The web hosts whose requests the engine answers itself.
extern const QString youtubeHost;
extern const QString instagramHost;

// Every command's path starts with this, followed by the action.
extern const QString commandPath;
// The header that carries the engine's proof on a sealed answer.
extern const QByteArray proofHeader;

// Names the channel and its version; the labels below derive from it.
extern const QByteArray channelTag;
extern const QByteArray sealKeyLabel;
extern const QByteArray proofKeyLabel;
extern const QByteArray proofPrefix;

// Port and engine user when nothing overrides them.
inline constexpr quint16 defaultPort = 8080;
extern const QByteArray engineUser;

} // namespace nv::EngineWire
