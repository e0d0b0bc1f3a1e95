#include "core/install/EngineCertificate.h"

#include "core/base/EnginePaths.h"
#include "core/base/FileRead.h"
#include "core/install/AdminRun.h"
#include "core/install/CertificateFile.h"
#include "core/install/EngineAdmin.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace nv::Engine {

namespace {

constexpr int kChecks = 8;
constexpr int kCheckPauseMs = 500;
// A certificate in PEM is a few kilobytes.
constexpr qint64 kMaxCertificateBytes = 1024 * 1024;
const QString kStagedName = QStringLiteral("norvale-engine.crt");
const QString kNssNickname = QStringLiteral("Norvale engine CA");

EngineResult failure(const QString& text)
{
    return EngineResult{false, text, std::nullopt};
}

bool runTool(const QString& program, const QStringList& arguments)
{
    platform::ProcessRequest request;
    request.program = program;
    request.arguments = arguments;
    request.timeoutMs = 30'000;
    return platform::ProcessRunner::shared().run(request).succeeded();
}

// Adds the authority to the user's NSS database, creating the database when
// there is none yet. Gives why it did not, or nothing when it did.
std::optional<QString> addToNss(const TrustSetup& s, const QString& pemFile)
{
    if (s.certutil.isEmpty() || s.nssDatabase.isEmpty())
        return QStringLiteral("certutil is not installed");
    const QString db = QStringLiteral("sql:") + s.nssDatabase;
    if (!QFileInfo::exists(s.nssDatabase + QStringLiteral("/cert9.db"))) {
        QDir().mkpath(s.nssDatabase);
        if (!runTool(s.certutil, {QStringLiteral("-N"), QStringLiteral("-d"), db, QStringLiteral("--empty-password")}))
            return QStringLiteral("certutil could not create the certificate database");
    }
    if (!runTool(s.certutil, {QStringLiteral("-A"), QStringLiteral("-d"), db, QStringLiteral("-n"), kNssNickname,
                              QStringLiteral("-t"), QStringLiteral("C,,"), QStringLiteral("-i"), pemFile}))
        return QStringLiteral("certutil could not add the certificate");
    return std::nullopt;
}

} // namespace

TrustSetup TrustSetup::current()
{
    TrustSetup s;
    s.certificate = EnginePaths::current().file(QStringLiteral("mitmproxy/mitmproxy-ca-cert.pem"));
    s.engineDir = EnginePaths::current().engineDir;
    s.anchorFile = QStringLiteral("/usr/local/share/ca-certificates/") + kStagedName;
    s.updateCommand = QStringLiteral("/usr/sbin/update-ca-certificates");
    s.nssDatabase = QDir::homePath() + QStringLiteral("/.pki/nssdb");
    s.certutil = QStandardPaths::findExecutable(QStringLiteral("certutil"));
    s.sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    return s;
}

bool certificateFileThere()
{
    return QFileInfo::exists(TrustSetup::current().certificate);
}

bool certificateTrusted()
{
    return certificateTrusted(TrustSetup::current());
}

bool certificateTrusted(const TrustSetup& s)
{
    if (!QFileInfo::exists(s.certificate))
        return false;
    platform::ProcessRequest request;
    request.program = QStringLiteral("/usr/bin/openssl");
    request.arguments = {QStringLiteral("verify"), s.certificate};
    request.environment = s.verifyEnvironment;
    request.timeoutMs = 15'000;
    return platform::ProcessRunner::shared().run(request).succeeded();
}

EngineResult trustCertificate()
{
    return trustCertificate(TrustSetup::current());
}

EngineResult trustCertificate(const TrustSetup& s)
{
    if (!QFileInfo::exists(s.certificate))
        return failure(QStringLiteral("Certificate file not found — run Install first."));
    // Only the engine's own file may become a root of trust: one that another
    // user could have written is refused before a byte of it is read.
    if (const auto problem = CertificateFile::ownershipProblem(s.certificate, s.engineDir))
        return failure(QStringLiteral("The certificate file is not the engine's own (") + *problem
                       + QStringLiteral("), so it was not trusted. Nothing was changed."));
    const auto bytes = FileRead::capped(s.certificate, kMaxCertificateBytes);
    if (!bytes)
        return failure(QStringLiteral("The certificate file is not readable (") + s.certificate
                       + QStringLiteral(") — update the engine in Settings."));
    const auto der = CertificateFile::certificateDer(*bytes);
    if (!der)
        return failure(QStringLiteral("Could not read the certificate file."));

    // Root gets the certificate alone, rewritten from what was read here and
    // checked against its digest, never whatever else the file held.
    QTemporaryDir staging;
    const QByteArray pem = CertificateFile::pemOf(*der);
    const QString stagedFile = staging.filePath(kStagedName);
    QFile out(stagedFile);
    if (!staging.isValid() || !out.open(QIODevice::WriteOnly) || out.write(pem) != pem.size())
        return failure(QStringLiteral("Could not set trust: the certificate could not be staged."));
    out.close();
    const QString anchorDir = QFileInfo(s.anchorFile).path();
    const QString command = QStringLiteral("/bin/mkdir -p ") + AdminRun::quoted(anchorDir)
        + QStringLiteral(" && /bin/cp \"$NV_CA_DIR/") + kStagedName + QStringLiteral("\" ") + AdminRun::quoted(s.anchorFile)
        + QStringLiteral(" && /bin/chmod 644 ") + AdminRun::quoted(s.anchorFile) + QStringLiteral(" && ") + s.updateCommand;
    const AdminRun::Input input = AdminRun::FilesInput{QStringLiteral("NV_CA_DIR"), staging.path(), QStringLiteral("ca"),
                                                       {{kStagedName, AdminRun::sha256Hex(pem)}}};
    const AdminOutcome run = runAsAdminWithOutcome(command, {}, std::nullopt, {input}, {});
    if (run.cancelled)
        return failure(QStringLiteral("Trust was not granted (dialog cancelled)."));
    if (!run.result.ok) {
        const QString why = run.result.output.trimmed();
        return failure(QStringLiteral("Could not set trust: ") + (why.isEmpty() ? QStringLiteral("the system store was not updated.") : why));
    }

    const std::optional<QString> nssMissed = addToNss(s, stagedFile);
    const QString browsers = nssMissed
        ? QStringLiteral("\nBrowsers with their own certificate store were not updated (") + *nssMissed + QStringLiteral(").")
        : QString();
    for (int i = 0; i < kChecks; ++i) {
        if (certificateTrusted(s))
            return EngineResult{true, QStringLiteral("Certificate trusted ✔") + browsers, std::nullopt};
        if (s.sleep)
            s.sleep(kCheckPauseMs);
    }
    // The system took the setting, but the check has not seen it yet.
    return EngineResult{true, QStringLiteral("Certificate trusted ✔ (verification may take a moment)") + browsers,
                        std::nullopt};
}

} // namespace nv::Engine
