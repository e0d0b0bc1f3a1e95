#include "core/install/BuildConfig.h"

#include "core/base/StartFlag.h"
#include "core/engine/NVNamespace.h"
#include "core/install/BuildValues.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace nv::BuildConfig {

namespace {
QString orDefault(const char* value, const char* fallback)
{
    const QString text = QString::fromUtf8(value).trimmed();
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

// A development build may be pointed at another server when it starts, as the
// tests point it at the engine stand-in's; a release build never is.
std::optional<QString> serverOverride(const char* name, bool isFile)
{
#ifdef NV_DEV_OVERRIDES
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    const QString value = qEnvironmentVariable(name);
    if (!isFile || value.isEmpty())
        return value;
    QFile file(value);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(64 * 1024));
#else
    Q_UNUSED(name)
    Q_UNUSED(isFile)
    return std::nullopt;
#endif
}
} // namespace

QString appVersion() { return orDefault(build::kAppVersion, "dev"); }
QString buildNumber() { return orDefault(build::kBuildNumber, "0"); }

QString serverBaseURL()
{
    static const QString url =
        serverOverride("NORVALE_SERVER_BASE_URL", false).value_or(QString::fromUtf8(build::kServerBaseURL));
    return url;
}

QString serverKeysJWKS()
{
    static const QString keys =
        serverOverride("NORVALE_SERVER_KEYS_FILE", true).value_or(QString::fromUtf8(build::kServerKeysJWKS));
    return keys;
}

QString serverURL(const QString& baseURL, const QString& path)
{
    if (baseURL.isEmpty())
        return QString();
    return QUrl(baseURL).resolved(QUrl(QStringLiteral("/norvale") + path)).toString();
}

QString releaseFeedURL() { return releaseFeedURL(serverBaseURL()); }
QString releaseFeedURL(const QString& baseURL) { return serverURL(baseURL, NVNamespace::updateFeedPath()); }
QString releaseKeysJWKS() { return QString::fromUtf8(build::kReleaseKeysJWKS); }
QString configKeysJWKS() { return QString::fromUtf8(build::kConfigKeysJWKS); }
QString packKeysJWKS() { return QString::fromUtf8(build::kPackKeysJWKS); }
QString signingTeam() { return QString::fromUtf8(build::kSigningTeam); }

bool devOverrides()
{
#ifdef NV_DEV_OVERRIDES
    return true;
#else
    return false;
#endif
}

const QStringList& overrideVariables()
{
    static const QStringList names =
#ifdef NV_DEV_OVERRIDES
        {QStringLiteral("NORVALE_ENGINE_DIR"),         QStringLiteral("NORVALE_ENGINE_PORT"),
         QStringLiteral("NORVALE_INSTALLER"),          QStringLiteral("NORVALE_SERVER_BASE_URL"),
         QStringLiteral("NORVALE_SERVER_KEYS_FILE"),   QStringLiteral("NORVALE_SERVER_ROUND_SECONDS"),
         QStringLiteral("NORVALE_GATE_SECONDS"),       QStringLiteral("NORVALE_LAYOUT_FLAGS"),
         QStringLiteral("NORVALE_GRAB"),               QStringLiteral("NORVALE_CLAIM_DIR")};
#else
        QStringList();
#endif
    return names;
}

void printOverridesIfAsked(int argc, const char* const* argv)
{
    if (!StartFlag::given(argc, argv, "--print-overrides"))
        return;
    for (const QString& name : overrideVariables())
        std::printf("%s\n", qPrintable(name));
    std::fflush(stdout);
    std::exit(0);
}

int publicKeyCount(const QString& jwks)
{
    const QByteArray text = jwks.trimmed().toUtf8();
    if (text.isEmpty())
        return 0;
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isObject() || !doc.object().value(QStringLiteral("keys")).isArray())
        return 0;
    int count = 0;
    for (const QJsonValue& entry : doc.object().value(QStringLiteral("keys")).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject key = entry.toObject();
        if (key.value(QStringLiteral("kty")) == QStringLiteral("EC")
            && key.value(QStringLiteral("crv")) == QStringLiteral("P-256")
            && key.value(QStringLiteral("kid")).isString() && key.value(QStringLiteral("x")).isString()
            && key.value(QStringLiteral("y")).isString() && !key.contains(QStringLiteral("d")))
            ++count;
    }
    return count;
}

QString nameAndVersion(const QString& name)
{
    return nameAndVersion(name, appVersion());
}

QString nameAndVersion(const QString& name, const QString& version)
{
    return version == QStringLiteral("dev") ? name : name + u' ' + version;
}

std::optional<QString> updatesOffReason()
{
    return updatesOffReason(releaseFeedURL(), appVersion(), releaseKeysJWKS());
}

std::optional<QString> updatesOffReason(const QString& feedURL, const QString& version, const QString& releaseKeys)
{
    const int keys = publicKeyCount(releaseKeys);
    if (!feedURL.isEmpty() && version != QStringLiteral("dev") && keys > 0)
        return std::nullopt;
    if (feedURL.isEmpty() || keys == 0)
        return QStringLiteral("Updates are not available in this build.");
    return QStringLiteral("Update checks are off in development builds.");
}

bool hasServer()
{
    return hasServer(serverBaseURL(), serverKeysJWKS());
}

bool hasServer(const QString& baseURL, const QString& serverKeys)
{
    return !baseURL.isEmpty() && publicKeyCount(serverKeys) > 0;
}

} // namespace nv::BuildConfig
