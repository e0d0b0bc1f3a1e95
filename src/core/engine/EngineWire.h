// The fixed texts both ends of the engine channel must agree on: the hosts the
// engine intercepts, the command path, the proof header, and the channel tag
// with the labels derived from it. The engine stand-in uses these very values.
#pragma once

#include <QByteArray>
#include <QString>

namespace nv::EngineWire {

// The web hosts whose requests the engine answers itself.
inline const QString youtubeHost = QStringLiteral("www.youtube.com");
inline const QString instagramHost = QStringLiteral("www.instagram.com");

// Every command's path starts with this, followed by the action.
inline const QString commandPath = QStringLiteral("/__norvale/");
// The header that carries the engine's proof on a sealed answer.
inline const QByteArray proofHeader = QByteArrayLiteral("x-norvale-proof");

// Names the channel and its version; the labels below derive from it.
inline const QByteArray channelTag = QByteArrayLiteral("nvctl-v1");
inline const QByteArray sealKeyLabel = channelTag + " seal";
inline const QByteArray proofKeyLabel = channelTag + " proof";
inline const QByteArray proofPrefix = channelTag + " reply\n";

// Port and engine user when nothing overrides them.
inline constexpr quint16 defaultPort = 8080;
inline const QByteArray engineUser = QByteArrayLiteral("_norvale");

} // namespace nv::EngineWire
