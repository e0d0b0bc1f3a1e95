// The names the application and the engine's installer agree on: where the
// engine lives, its user and port, the token file, the uninstall command, the
// URL scheme and so on. Printed as JSON for tools outside the application with
// `norvale --print-namespace`; the code itself uses the same values.
#pragma once

#include <QMap>
#include <QString>

namespace nv::NVNamespace {

// Build settings: the bundle identifier and the release channel.
inline const QString bundleId = QStringLiteral("app.norvale.desktop");
#ifndef NV_CHANNEL
#define NV_CHANNEL "real"
#endif
inline const QString channel = QStringLiteral(NV_CHANNEL);

// Where the release manifest of this platform and channel lies below the
// maker's server's "/norvale" prefix.
QString updateFeedPath();

// The whole table, 15 entries, every value a text.
QMap<QString, QString> all();

// The table as one line of JSON with sorted keys and "/" written as "\/".
QByteArray json();

// When "--print-namespace" is among the arguments: prints the table and ends
// the process with status 0. Otherwise returns. Call it before anything else.
void printIfAsked(int argc, const char* const* argv);

// A regular file, not followed through a final symbolic link.
bool isRegularFile(const QString& path);

// The engine's root uninstaller script inside the engine folder.
QString uninstallScript();

} // namespace nv::NVNamespace
