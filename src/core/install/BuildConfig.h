// How this copy of the application was built: its version and build number,
// the maker's server and its public key sets, whether it may look for updates
// (and if not, why), and the install checks it carries. All values are build
// settings passed in by CMake.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::BuildConfig {

QString appVersion();   // "dev" when the build set none
QString buildNumber();  // "0" when the build set none
QString serverBaseURL();
QString serverKeysJWKS();
// An address on the maker's server at `path` below its "/norvale" prefix, the
// server taken from `baseURL` (its "/norvale/v1" base); empty without a server.
QString serverURL(const QString& baseURL, const QString& path);
// The signed release manifest: the namespace's feed path on the server.
QString releaseFeedURL();
QString releaseFeedURL(const QString& baseURL);
QString releaseKeysJWKS();
// The key that signs the engine's configuration file, and the one that signs setup packs.
QString configKeysJWKS();
QString packKeysJWKS();
QString signingTeam();      // empty: this build is not code-signed
// A developer build: honours the engine path overrides and may take install
// digests on the spot when it carries none.
bool devOverrides();
// The environment variables such a build takes its settings from; none in a
// release build. `norvale --print-overrides` prints them, one a line, so an
// install and the packager judge the program as it was built, not the build
// folder as it is configured now.
const QStringList& overrideVariables();
// When "--print-overrides" is among the arguments: prints them and ends the program.
void printOverridesIfAsked(int argc, const char* const* argv);

// How many entries of a key set look like usable P-256 signing keys. A sanity
// count only; any fault counts 0.
int publicKeyCount(const QString& jwks);

QString nameAndVersion(const QString& name);
QString nameAndVersion(const QString& name, const QString& version);

// Nothing when this build may check for updates; otherwise why not.
std::optional<QString> updatesOffReason();
std::optional<QString> updatesOffReason(const QString& feedURL, const QString& version, const QString& releaseKeys);

// The build can speak to the maker's server.
bool hasServer();
bool hasServer(const QString& baseURL, const QString& serverKeys);

} // namespace nv::BuildConfig
