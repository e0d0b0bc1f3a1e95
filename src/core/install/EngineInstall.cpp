#include "core/install/EngineInstall.h"
#include "core/install/RelocateLook.h"

#include "core/base/FileRead.h"
#include "core/base/ProgramFile.h"
#include "core/base/Resources.h"
#include "core/engine/NVNamespace.h"
#include "core/install/BakedDigests.h"
#include "core/install/BuildConfig.h"
#include "core/install/NVInstallConsent.h"
#include "core/install/NVTesterAgreement.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

#include <pwd.h>
#include <unistd.h>

// The installer's name is the one the resource lookup finds.
const QString nv::Engine::kInstallerName = QLatin1String(nv::Resources::kInstallerName);

namespace nv::Engine {

namespace {
const QString kEnginePrefix = QStringLiteral("ENGINE_VERSION=");

bool isStepLimit(qint64 v) { return v == 5 || v == 10 || v == 15; }

} // namespace

std::optional<UninstallAction> uninstallActionFrom(const QString& raw)
{
    for (UninstallAction a : {UninstallAction::request, UninstallAction::status, UninstallAction::cancel,
                              UninstallAction::confirm}) {
        if (rawValue(a) == raw)
            return a;
    }
    return std::nullopt;
}

QString rawValue(UninstallAction action)
{
    switch (action) {
    case UninstallAction::request: return QString();
    case UninstallAction::status: return QStringLiteral("status");
    case UninstallAction::cancel: return QStringLiteral("cancel");
    case UninstallAction::confirm: return QStringLiteral("confirm");
    }
    return QString();
}

QString resources()
{
    return Resources::folder();
}

qint64 engineVersionIn(const QString& installerText)
{
    const QStringList lines = installerText.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (!line.startsWith(kEnginePrefix))
            continue;
        const QStringList pieces = line.mid(kEnginePrefix.size()).split(u' ', Qt::SkipEmptyParts);
        if (pieces.isEmpty())
            return 0;
        bool ok = false;
        const qint64 version = pieces.first().toLongLong(&ok, 10);
        return ok ? version : 0;
    }
    return 0;
}

namespace {

qint64 versionOfInstallerIn(const QString& folder)
{
    const auto script = FileRead::capped(folder + u'/' + kInstallerName, 16 * 1024 * 1024);
    return script ? engineVersionIn(QString::fromUtf8(*script)) : 0;
}

// Below zero: none carried from elsewhere.
std::atomic<qint64> g_carriedElsewhere{-1};

} // namespace

qint64 bundledEngineVersion()
{
    if (const qint64 carried = g_carriedElsewhere.load(); carried >= 0)
        return carried;
    static const qint64 version = versionOfInstallerIn(resources());
    return version;
}

void carryInstallerIn(const QString& folder)
{
    g_carriedElsewhere = versionOfInstallerIn(folder);
}

bool isTranslocatedPath(const QString& appPath, const QString& mountinfo)
{
    return RelocateLook::diskImageMount(appPath, RelocateLook::imageMounts(mountinfo)).has_value();
}

bool isTranslocatedPath(const QString& appPath)
{
    const auto mountinfo = FileRead::capped(QStringLiteral("/proc/self/mountinfo"), 4 * 1024 * 1024);
    return isTranslocatedPath(appPath, mountinfo ? QString::fromUtf8(*mountinfo) : QString());
}

bool isTranslocated()
{
    return isTranslocatedPath(ProgramFile::folder());
}

bool isPaymentKey(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\A[A-Za-z0-9_-]+\\z"));
    return text.size() == 87 && text.startsWith(u'B') && re.match(text).hasMatch();
}

QMap<QString, QString> installerEnv(const InstallOptions& options)
{
    return installerEnv(options, NVNamespace::channel);
}

QMap<QString, QString> installerEnv(const InstallOptions& o, const QString& channel)
{
    const qint64 daily = isStepLimit(o.dailyLimit) ? o.dailyLimit : 15;
    QMap<QString, QString> env;
    env.insert(QStringLiteral("FAMILY_DNS"), o.adultFilter ? QStringLiteral("on") : QStringLiteral("off"));
    env.insert(QStringLiteral("STRICT_NET"), o.strictNetwork ? QStringLiteral("on") : QStringLiteral("off"));
    env.insert(QStringLiteral("DAILY_LIMIT"), QString::number(daily));
    env.insert(QStringLiteral("INSTALL_WIDGET"), QStringLiteral("no"));
    if (o.ytLimit && isStepLimit(*o.ytLimit) && *o.ytLimit <= daily)
        env.insert(QStringLiteral("DAILY_LIMIT_YT"), QString::number(*o.ytLimit));
    if (o.igLimit && isStepLimit(*o.igLimit) && *o.igLimit <= daily)
        env.insert(QStringLiteral("DAILY_LIMIT_IG"), QString::number(*o.igLimit));
    if (!o.apiBase.isEmpty())
        env.insert(QStringLiteral("NV_API_BASE"), o.apiBase);
    if (!o.serverKeys.trimmed().isEmpty())
        env.insert(QStringLiteral("NV_SERVER_KEYS"), o.serverKeys);
    if (!o.updateURL.isEmpty())
        env.insert(QStringLiteral("UPDATE_URL"), o.updateURL);
    const bool testEdition = channel == QStringLiteral("test");
    if (testEdition && NVTesterAgreement::isVersion(o.testerAgreement))
        env.insert(QStringLiteral("NV_TESTER_AGREEMENT"), o.testerAgreement);
    if (o.installConsent && !testEdition) {
        const QMap<QString, QString>& consent = NVInstallConsent::installerEnv();
        for (auto it = consent.cbegin(); it != consent.cend(); ++it)
            env.insert(it.key(), it.value());
    }
    if (o.osKey && isPaymentKey(*o.osKey))
        env.insert(QStringLiteral("NV_OS_KEY"), *o.osKey);
    return env;
}

InstallSetup InstallSetup::current()
{
    InstallSetup s;
    s.bundle = ProgramFile::folder();
    s.resources = Engine::resources();
    s.expected.team = BuildConfig::signingTeam();
    s.expected.installerDigest = BakedDigests::installer();
    s.expected.fonts = BakedDigests::fonts();
    s.expected.mitmproxy = BakedDigests::mitmproxy();
    s.expected.mayComputeDigests = BuildConfig::devOverrides();
    s.runningTeam = AdminRun::runningTeamID();
    s.identifier = NVNamespace::bundleId;
    s.channel = NVNamespace::channel;
    return s;
}

EngineResult install(const InstallOptions& options, const OutputHandler& onOutput)
{
    return install(options, onOutput, InstallSetup::current());
}

EngineResult install(const InstallOptions& options, const OutputHandler& onOutput, const InstallSetup& setup)
{
    // No payment key is made here: this system has no hardware key store, so
    // the key stays absent unless the caller brings one.
    if (!QFileInfo::exists(setup.resources + u'/' + kInstallerName))
        return EngineResult{false, QStringLiteral("Installer script missing from the app bundle."), std::nullopt};
    const QMap<QString, QString> env = installerEnv(options, setup.channel);
    const AdminRun::Prepared prepared = AdminRun::prepareInstall(setup.bundle, setup.resources, kInstallerName, setup.arch,
                                                                 setup.expected, setup.runningTeam, setup.identifier);
    if (!prepared.ready())
        return EngineResult{false, *prepared.failure, std::nullopt};
    return runAsAdmin(QStringLiteral("/bin/bash \"$NV_RUN_FILE\""), env, prepared.verified, prepared.inputs, onOutput);
}

QString uninstallerOwner()
{
    // A dev-overrides build drives the stand-in, whose folder belongs to whoever started it.
    if (BuildConfig::devOverrides()) {
        if (const passwd* pw = ::getpwuid(::geteuid()))
            return QString::fromLocal8Bit(pw->pw_name);
    }
    return QStringLiteral("root");
}

EngineResult uninstall(UninstallAction action)
{
    return uninstall(action, NVNamespace::uninstallScript());
}

EngineResult uninstall(UninstallAction action, const QString& uninstallerPath)
{
    if (!QFileInfo::exists(uninstallerPath))
        return EngineResult{false, QStringLiteral("Norvale is not installed."), std::nullopt};
    QStringList args;
    if (action == UninstallAction::status || action == UninstallAction::cancel)
        args << rawValue(action);
    QMap<QString, QString> env;
    if (action == UninstallAction::confirm)
        env.insert(QStringLiteral("NORVALE_CONFIRM"), QStringLiteral("UNINSTALL"));
    return runAsAdmin(AdminRun::rootScript(uninstallerPath, args, uninstallerOwner()), env, std::nullopt, {},
                      [](const QString&) {});
}

} // namespace nv::Engine
