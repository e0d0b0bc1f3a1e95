// The one road to the local engine. Every feature's typed request ends in
// rawProxyGET (status and body) or control (a ready result with a user text).
// Requests travel sealed to engines above version 33 that left us a token, and
// plain, with the token and an owner check, to older ones. Every function here
// blocks for the socket: call them off the GUI thread.
//
// Engine is one namespace; the typed requests of each feature add their
// functions to it from their own files.
#pragma once

#include "core/engine/EngineChannel.h"
#include "core/engine/EngineResult.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace nv::Engine {

using Items = QMap<QString, QString>;

struct RawReply {
    qint64 status = 0;
    QByteArray body;
    bool operator==(const RawReply&) const = default;
};

// The installed engine's version from its version file (read again when the
// file changes); 0 when the file is missing or not a whole number.
qint64 installedEngineVersion();
// A version file's trimmed text as a version: an optional sign and ASCII
// digits that fit, else 0.
qint64 versionFromText(const QString& text);

// The caller's items without "t", sorted by name, behind ("fmt", "json").
EngineChannel::Items controlItems(const Items& items);

// One request on `host`; nothing when no usable answer came back (no engine,
// a stranger on the port, no parseable answer, a failed seal or proof).
std::optional<RawReply> rawProxyGET(const QString& action, const Items& items, const QString& host, int timeout);

// rawProxyGET on the platform's host ("ig" picks Instagram's, anything else
// YouTube's), read as JSON with a text for the user. A "ping" also records
// the running engine's version.
EngineResult control(const QString& action, const Items& items, const QString& platform, int timeout);
// How control reads an answer (none: nothing came back), without noting the
// running engine's version.
EngineResult controlFrom(const QString& action, const std::optional<RawReply>& raw);

// The fixed texts of control. Defined once, not in every file that includes this one,
// where each would be built again at every start.
namespace Text {
extern const QString noAnswer;
extern const QString notAuthorised;
extern const QString limitOutdated;
extern const QString done;
extern const QString failed;
QString unexpectedReply(qint64 status);
} // namespace Text

} // namespace nv::Engine
