// SHA-256 digests fixed when the application was built, of what the engine
// install copies into root-owned places: the shipped fonts and licences, the
// installer script and the proxy helper tree per architecture. A changed copy
// of the application cannot change them without changing the program itself.
#pragma once

#include <QMap>
#include <QString>

namespace nv::BakedDigests {

// File name in the Fonts folder -> 64 lower-case hex.
const QMap<QString, QString>& fonts();
// Architecture ("x86_64") -> tree digest of the proxy helper application.
const QMap<QString, QString>& mitmproxy();
// The installer script's digest; empty in a build that ships no installer.
QString installer();

namespace data {
struct Entry {
    const char* key;
    const char* value;
};
// Written by the build; each list ends with a null entry.
extern const Entry kFonts[];
extern const Entry kMitmproxy[];
extern const char* const kInstaller;
} // namespace data

} // namespace nv::BakedDigests
