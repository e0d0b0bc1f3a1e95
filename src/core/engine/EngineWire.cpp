/*
 * Defines the channel's fixed texts, with the three labels built from the tag when the program
 * starts.
 */
#include "core/engine/EngineWire.h"

namespace nv::EngineWire {

const QString youtubeHost = QStringLiteral("www.youtube.com");
const QString instagramHost = QStringLiteral("www.instagram.com");
const QString commandPath = QStringLiteral("/__norvale/");
const QByteArray proofHeader = QByteArrayLiteral("x-norvale-proof");
// Must stay above the labels: variables in one file are initialised from top to bottom, and
// "nvctl-v1 seal" needs the tag ready.
const QByteArray channelTag = QByteArrayLiteral("nvctl-v1");
const QByteArray sealKeyLabel = channelTag + " seal";
const QByteArray proofKeyLabel = channelTag + " proof";
const QByteArray proofPrefix = channelTag + " reply\n";
const QByteArray engineUser = QByteArrayLiteral("_norvale");

} // namespace nv::EngineWire
