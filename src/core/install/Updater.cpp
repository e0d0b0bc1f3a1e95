#include "core/install/Updater.h"

#include "core/base/Clock.h"
#include "core/base/FileRead.h"
#include "core/base/Prefs.h"
#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOperatingSystemVersion>
#include <QUuid>

namespace nv {

namespace {

const QString kHighestSeen = QStringLiteral("nv.update.highestSeen");
const QString kNotified = QStringLiteral("nv.update.notified");
const QString kInstallID = QStringLiteral("nv.update.installID");
const QString kChannel = QStringLiteral("real");
const QString kUnreadable = QStringLiteral("The update server's answer could not be read. Nothing was installed.");

} // namespace

Updater::Setup Updater::buildSetup()
{
    Setup s;
    s.appVersion = BuildConfig::appVersion();
    s.feedURL = BuildConfig::releaseFeedURL();
    s.releaseKeysJWKS = BuildConfig::releaseKeysJWKS();
    const auto os = QOperatingSystemVersion::current();
    if (os.type() == QOperatingSystemVersion::MacOS)
        s.systemVersion = QList<int>{os.majorVersion(), os.minorVersion(), std::max(0, os.microVersion())};
    return s;
}

Updater& Updater::shared()
{
    static Updater* updater = new Updater(buildSetup(), &Prefs::shared());
    return *updater;
}

Updater::Updater(Setup setup, Prefs* prefs, QObject* parent)
    : QObject(parent), m_setup(std::move(setup)), m_prefs(prefs), m_net(new QNetworkAccessManager(this))
{
}

Updater::~Updater() = default;

bool Updater::enabled() const
{
    return !BuildConfig::updatesOffReason(m_setup.feedURL, m_setup.appVersion, m_setup.releaseKeysJWKS).has_value();
}

bool Updater::mayContactServer()
{
    // This build has no test edition, so a demonstration of one keeps the server out.
    return !DemoTestBuild::state().has_value();
}

QString Updater::installID() const
{
    if (const auto bytes = FileRead::capped(m_setup.deviceIDFile, 256)) {
        const QString id = QString::fromUtf8(*bytes).trimmed();
        if (NVRelease::isInstallID(id))
            return id;
    }
    if (const auto stored = m_prefs->text(kInstallID); stored && NVRelease::isInstallID(*stored))
        return *stored;
    const QString made = QUuid::createUuid().toString(QUuid::Id128).toLower();
    m_prefs->setText(kInstallID, made);
    return made;
}

void Updater::start()
{
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_setup.intervalMs);
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &Updater::scheduledRun);
    m_timer->start();
    QTimer::singleShot(m_setup.firstCheckMs, this, &Updater::scheduledRun);
}

void Updater::scheduledRun()
{
    if (mayContactServer() && enabled())
        check(false);
}

void Updater::check(bool manual)
{
    if (!enabled()) {
        if (manual)
            setCheckError(BuildConfig::updatesOffReason(m_setup.feedURL, m_setup.appVersion, m_setup.releaseKeysJWKS)
                              .value_or(QString()));
        return;
    }
    if (m_phase.stage != Stage::idle && m_phase.stage != Stage::failed)
        return;
    if (!mayContactServer())
        return;
    setPhase(Phase{Stage::checking, 0, {}});
    setCheckError(QString());

    QNetworkRequest request{QUrl(m_setup.feedURL)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(m_setup.timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString(QStringLiteral("Norvale/") + m_setup.appVersion));
    request.setRawHeader("NV-Install", installID().toUtf8());
    QNetworkReply* reply = m_net->get(request);
    auto oversized = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, oversized](qint64 received, qint64 total) {
        if (received > kMaxFeedBytes || total > kMaxFeedBytes) {
            *oversized = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, manual, oversized] {
        reply->deleteLater();
        judge(reply, manual, *oversized);
        finish();
    });
}

void Updater::judge(QNetworkReply* reply, bool manual, bool oversized)
{
    if (oversized) {
        setCheckError(errorText(NVReleaseError::badManifest));
        return;
    }
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.isValid() ? statusValue.toInt() : 0;
    // An HTTP error status still carries an answer worth judging; anything else never reached the server.
    if (status == 0 || (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)) {
        setCheckError(manual ? QStringLiteral("Could not reach the update server: ") + reply->errorString() : QString());
        return;
    }
    if (status == 404) {
        setAvailable(std::nullopt);
        return;
    }
    if (status < 200 || status > 299) {
        setCheckError(QStringLiteral("The update server answered HTTP %1.").arg(status));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        setCheckError(kUnreadable);
        return;
    }
    if (!doc.isObject()) {
        setCheckError(errorText(NVReleaseError::badManifest));
        return;
    }
    const auto result = NVRelease::verify(doc.object(), NVRelease::keys(m_setup.releaseKeysJWKS), kChannel, Clock::now(),
                                          installID(), m_prefs->text(kHighestSeen), false);
    if (!result) {
        setAvailable(std::nullopt);
        setCheckError(errorText(result.error()));
        return;
    }
    const std::optional<UpdateManifest>& manifest = result.value();
    if (!manifest) {
        setAvailable(std::nullopt);
        return;
    }
    if (UpdateManifest::isNewer(manifest->version, 0, m_prefs->text(kHighestSeen).value_or(QStringLiteral("0")), 0))
        m_prefs->setText(kHighestSeen, manifest->version);
    const bool runsHere = !m_setup.systemVersion || manifest->runs(*m_setup.systemVersion);
    if (!UpdateManifest::isNewer(manifest->version, 0, m_setup.appVersion, 0) || !runsHere) {
        setAvailable(std::nullopt);
        return;
    }
    setAvailable(manifest);
    const auto notified = m_prefs->text(kNotified);
    if (!notified || UpdateManifest::isNewer(manifest->version, 0, *notified, 0)) {
        m_prefs->setText(kNotified, manifest->version);
        Q_EMIT noticeDue(manifest->version);
    }
}

void Updater::finish()
{
    m_lastChecked = Clock::now();
    setPhase(Phase{});
    Q_EMIT checked();
}

void Updater::setAvailable(std::optional<UpdateManifest> m)
{
    if (m == m_available)
        return;
    m_available = std::move(m);
    Q_EMIT availableChanged();
}

void Updater::setCheckError(const QString& text)
{
    if (text == m_checkError)
        return;
    m_checkError = text;
    Q_EMIT checkErrorChanged();
}

void Updater::setPhase(Phase p)
{
    if (p == m_phase)
        return;
    m_phase = std::move(p);
    Q_EMIT phaseChanged();
}

QString Updater::errorText(NVReleaseError error)
{
    switch (error) {
    case NVReleaseError::badManifest:
        return QStringLiteral("The update information from the server is not valid. Nothing was installed.");
    case NVReleaseError::badSignature:
        return QStringLiteral("The update information is not signed by Orvanta's release key. Nothing was installed.");
    case NVReleaseError::wrongPlatform:
    case NVReleaseError::wrongChannel:
        return QStringLiteral("The server offered an update for another app. Nothing was installed.");
    case NVReleaseError::stale:
    case NVReleaseError::notNewer:
        return QStringLiteral("The server offered an older release. Nothing was installed.");
    }
    return {};
}

} // namespace nv
