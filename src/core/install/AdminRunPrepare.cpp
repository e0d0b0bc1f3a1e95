// Staging an engine install, and the local checks it rests on.
#include "core/install/AdminRun.h"

#include "core/base/FileRead.h"
#include "core/crypto/Crypto.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace nv::AdminRun {

namespace {

const QString kNoChecks = QStringLiteral(
    "This build of Norvale does not carry its install checks, so it will not install. Download it again.");
const QString kChanged = QStringLiteral(
    "This copy of Norvale was changed after it was built, so it will not install. Download it again.");
const QString kUnreadableInstaller = QStringLiteral("Could not read the installer inside the app.");

bool isDigest(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    return re.match(text).hasMatch();
}

bool isTeam(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("\\A[A-Z0-9]{10}\\z"));
    return re.match(text).hasMatch();
}

std::optional<QByteArray> readFile(const QString& path)
{
    // The installer's resources run to some megabytes.
    return FileRead::capped(path, 256 * 1024 * 1024);
}

// Proves that the bundle is the build signed by `team`. Linux has no
// code-signing service, so a team named here can never be proven and the
// install is refused; Linux builds carry no team and rest on built-in digests.
bool signedByTeam(const QString& /*bundle*/, const QString& /*team*/, const QString& /*identifier*/)
{
    return false;
}

QMap<QString, QString> fontsToStage(const QString& folder, const Expected& expected, bool builtIn)
{
    QMap<QString, QString> fonts;
    if (builtIn) {
        for (auto it = expected.fonts.cbegin(); it != expected.fonts.cend(); ++it) {
            if (isFont(it.key()) && isDigest(it.value()))
                fonts.insert(it.key(), it.value());
        }
        return fonts;
    }
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QFileInfo info(folder + u'/' + name);
        if (!isFont(name) || info.isSymLink() || !info.isFile())
            continue;
        if (const auto bytes = readFile(info.filePath()))
            fonts.insert(name, sha256Hex(*bytes));
    }
    return fonts;
}

} // namespace

Prepared prepareInstall(const QString& bundle, const QString& resources, const QString& installerName,
                        const QString& arch, const Expected& expected,
                        const std::optional<QString>& runningTeam, const QString& identifier)
{
    Prepared out;
    const bool builtIn = isDigest(expected.installerDigest);
    const QString team = !expected.team.isEmpty() ? expected.team : runningTeam.value_or(QString());
    if (!team.isEmpty()) {
        if (!isTeam(team) || !builtIn) {
            out.failure = kNoChecks;
            return out;
        }
        if (!signedByTeam(bundle, team, identifier)) {
            out.failure = kChanged;
            return out;
        }
    } else if (!builtIn && !expected.mayComputeDigests) {
        // Digests taken now would only prove that root copies whatever the
        // user-writable bundle holds at this moment.
        out.failure = kNoChecks;
        return out;
    }

    const QString installer = resources + u'/' + installerName;
    QString digest = expected.installerDigest;
    if (!builtIn) {
        const auto bytes = readFile(installer);
        if (!bytes) {
            out.failure = kUnreadableInstaller;
            return out;
        }
        digest = sha256Hex(*bytes);
    }

    const QString fontFolder = resources + QStringLiteral("/Fonts");
    const QMap<QString, QString> fonts = fontsToStage(fontFolder, expected, builtIn);
    if (!fonts.isEmpty())
        out.inputs << FilesInput{QStringLiteral("FONTS_DIR"), fontFolder, QStringLiteral("fonts"), fonts};

    const QString app = bundle + QStringLiteral("/Contents/Helpers/mitmproxy/") + arch + QStringLiteral("/mitmproxy.app");
    const QFileInfo program(app + QStringLiteral("/Contents/MacOS/mitmdump"));
    if (program.isFile() && program.isExecutable()) {
        std::optional<QString> treeDigestValue;
        if (builtIn) {
            if (expected.mitmproxy.contains(arch))
                treeDigestValue = expected.mitmproxy.value(arch);
        } else {
            treeDigestValue = treeDigest(app);
        }
        // The digest (the script's output, or the build's) goes into the root script as
        // data: only 64 lower-case hex digits pass, so it can never be code there.
        if (treeDigestValue && isDigest(*treeDigestValue))
            out.inputs << TreeInput{QStringLiteral("MITM_BUNDLE"), app, QStringLiteral("mitmproxy.app"), *treeDigestValue};
    }

    out.verified = Verified{installer, digest};
    return out;
}

std::optional<QString> runningTeamID()
{
    return std::nullopt;
}

std::optional<QString> treeDigest(const QString& path, const RootScriptDialect& dialect)
{
    platform::ProcessRequest request;
    // env -i: the digest must not depend on the caller's environment.
    request.program = QStringLiteral("/usr/bin/env");
    request.arguments = {QStringLiteral("-i"), QStringLiteral("PATH=") + QLatin1String(kRootPath),
                         QStringLiteral("LANG=") + dialect.lang,
                         QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                         dialect.treeFunction + QStringLiteral("\nnv_tree \"$1\""), QStringLiteral("sh"), path};
    const platform::ProcessResult result = platform::ProcessRunner::shared().run(request);
    if (!result.succeeded())
        return std::nullopt;
    const QString text = QString::fromUtf8(result.standardOutput).trimmed();
    if (!isDigest(text))
        return std::nullopt;
    return text;
}

bool isFont(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("\\A[A-Za-z0-9][A-Za-z0-9._-]*\\z"));
    if (!re.match(name).hasMatch())
        return false;
    return name.endsWith(QStringLiteral(".ttf")) || name.endsWith(QStringLiteral(".woff2"))
        || (name.startsWith(QStringLiteral("OFL")) && name.endsWith(QStringLiteral(".txt")));
}

QString sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(crypto::sha256(data).toHex());
}

} // namespace nv::AdminRun
