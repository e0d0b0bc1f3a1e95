// Trust in the engine's certificate authority, without which browsers refuse
// the pages the engine filters. On Linux the authority joins the system's
// store (through an administrator run) and, when certutil is there, the
// user's NSS database that Chromium-based browsers read.
#pragma once

#include "core/engine/EngineResult.h"

#include <QProcessEnvironment>
#include <QString>

#include <functional>

namespace nv::Engine {

struct TrustSetup {
    QString certificate; // the engine's authority file
    QString engineDir;   // the folder that must be root's alone, up from the file
    QString anchorFile;  // where the system store takes local authorities
    QString updateCommand;
    QString nssDatabase; // the user's NSS database folder
    QString certutil;    // empty when the tool is not installed
    QProcessEnvironment verifyEnvironment; // extra environment for the openssl check
    std::function<void(int ms)> sleep;

    static TrustSetup current();
};

// Whether the engine brought its authority's file, so there is something to trust.
bool certificateFileThere();

// Whether the system's store accepts the engine's authority.
bool certificateTrusted();
bool certificateTrusted(const TrustSetup& setup);

// Makes the system trust it; blocks while the password dialog is open.
EngineResult trustCertificate();
EngineResult trustCertificate(const TrustSetup& setup);

} // namespace nv::Engine
