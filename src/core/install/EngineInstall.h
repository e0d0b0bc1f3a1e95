// Installing, updating and removing the engine: where the installer ships,
// which engine version it carries, the choices handed to it, and the requests
// that run the installer or the engine's uninstaller as root.
#pragma once

#include "core/engine/EngineResult.h"
#include "core/install/AdminRun.h"
#include "core/install/EngineAdmin.h"

#include <QMap>
#include <QString>

#include <optional>

namespace nv::Engine {

struct InstallOptions {
    bool adultFilter = false;
    bool strictNetwork = false;
    qint64 dailyLimit = 15;
    std::optional<qint64> ytLimit;
    std::optional<qint64> igLimit;
    QString apiBase;
    QString serverKeys;
    QString updateURL;
    QString testerAgreement;
    bool installConsent = false;
    std::optional<QString> osKey;
    bool operator==(const InstallOptions&) const = default;
};

enum class UninstallAction { request, status, cancel, confirm };
std::optional<UninstallAction> uninstallActionFrom(const QString& raw);
QString rawValue(UninstallAction action);

extern const QString kInstallerName;

// The folder that holds the installer script and the other resources.
QString resources();
// The engine version in the shipped installer; 0 when it cannot be read.
// Read once per process.
qint64 bundledEngineVersion();
// From now on the installer carried is the one in `folder` (a development
// build's stand-in installer, which ships nowhere), read once here.
void carryInstallerIn(const QString& folder);
qint64 engineVersionIn(const QString& installerText);
// The application runs from a place it was not installed to.
// Whether this copy runs from a read-only or removable mount (an optical or
// packed file system, or one under /media or /run/media), which stands for a
// disk image: not in place, so it cannot update itself.
bool isTranslocated();
bool isTranslocatedPath(const QString& appPath);
// The same over mountinfo text (as /proc/self/mountinfo writes it).
bool isTranslocatedPath(const QString& appPath, const QString& mountinfo);

// The environment that carries the choices to the installer.
QMap<QString, QString> installerEnv(const InstallOptions& options);
QMap<QString, QString> installerEnv(const InstallOptions& options, const QString& channel);
// The unpadded base64url form of an uncompressed P-256 public key.
bool isPaymentKey(const QString& text);

// Everything the install takes from the build and the running copy.
struct InstallSetup {
    QString bundle;    // the application folder
    QString resources; // the folder holding the installer
    AdminRun::Expected expected;
    std::optional<QString> runningTeam;
    QString identifier;
    QString channel;
    QString arch = QStringLiteral("x86_64");

    static InstallSetup current();
};

// Runs the shipped installer as root after checking the application; the
// installer's lines reach `onOutput` as they are logged. Blocks.
EngineResult install(const InstallOptions& options, const OutputHandler& onOutput);
EngineResult install(const InstallOptions& options, const OutputHandler& onOutput, const InstallSetup& setup);

// Runs the engine's uninstaller as root with one of its four actions. Blocks.
// Who must own the uninstaller and its folder for it to run: root, or in a
// dev-overrides build the user running the application.
QString uninstallerOwner();
EngineResult uninstall(UninstallAction action);
EngineResult uninstall(UninstallAction action, const QString& uninstallerPath);

} // namespace nv::Engine
