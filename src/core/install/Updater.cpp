/*
 * Runs checks and installs as two chains that share m_available and m_phase. A check fetches the
 * feed, judge() decides whether its release is offered, and finish() resets the phase. install()
 * takes the offered release through download, unpacking, verification and replacement, then starts
 * the new copy and quits. Both begin only from idle or failed, so they never overlap. Blocking
 * file work runs in the background on copied values, and its result comes back to a handler that
 * moves the phase on or calls failInstall().
 */
#include "core/install/Updater.h"

#include "core/base/Clock.h"
#include "core/base/FileRead.h"
#include "core/base/Prefs.h"
#include "core/install/BuildConfig.h"
#include "core/install/AppInstall.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/TestBuildDesk.h"
#include "core/install/EngineAdmin.h"
#include "core/install/EngineInstall.h"
#include "core/install/UpdateDownload.h"
#include "core/base/Async.h"
#include "core/engine/NVNamespace.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOperatingSystemVersion>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

namespace nv {

namespace {

// These keys name values kept between runs, so a renamed key loses what is stored. The highest
// seen version goes into verification, while the notified one only keeps a notice from repeating.
const QString kHighestSeen = QStringLiteral("nv.update.highestSeen");
const QString kNotified = QStringLiteral("nv.update.notified");
const QString kInstallID = QStringLiteral("nv.update.installID");
const QString kChannel = QStringLiteral("real");
const QString kUnreadable = QStringLiteral("The update server's answer could not be read. Nothing was installed.");
const QString kArchiveName = QStringLiteral("update.tar.gz");
constexpr qsizetype kToolErrorCut = 160;
constexpr qsizetype kUpdateRootTailCut = 240;

QString updaterLoginName()
{
    // The account database comes first; the environment variable is used only when it has no entry
    // for this user.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// An empty failure means that app and digest are filled in; with a failure both are empty.
struct Unpacked {
    QString failure;
    QString app;
    QString digest;
};

// The application folder inside an unpacked release, found by its identity.
std::optional<QString> findApp(const QString& folder, const QString& bundleID)
{
    // Only the top level is searched, in name order, so the same archive gives the same match each
    // time. The folder's own name plays no part.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        const QString path = folder + u'/' + entry;
        const auto id = AppInstall::identity(path);
        if (id && id->identifier == bundleID && AppInstall::isApp(path))
            return path;
    }
    return std::nullopt;
}

// Unpacks the checked archive into the private folder, finds the application
// and checks it. Blocks.
Unpacked unpackAndVerify(const QString& work, const UpdateManifest& m, const QString& bundleID,
                         const NVRelease::Keys& keys)
{
    const QString into = work + QStringLiteral("/unpacked");
    if (!QDir().mkpath(into) || !QFile::setPermissions(into, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {QStringLiteral("Could not open the downloaded archive. ") + QStringLiteral("No room to unpack it."), {}, {}};
    platform::ProcessRequest tar;
    tar.program = QStringLiteral("/bin/tar");
    // Modes as packed (the signed digest covers them), never the packer's owners.
    tar.arguments = {QStringLiteral("-x"), QStringLiteral("-z"), QStringLiteral("-p"), QStringLiteral("--no-same-owner"),
                     QStringLiteral("-f"), work + u'/' + kArchiveName, QStringLiteral("-C"), into};
    tar.timeoutMs = 600'000;
    const platform::ProcessResult r = platform::ProcessRunner::shared().run(tar);
    if (!r.succeeded())
        return {QStringLiteral("Could not open the downloaded archive. ")
                    + QString::fromUtf8(r.standardError).trimmed().left(kToolErrorCut),
                {}, {}};
    const auto app = findApp(into, bundleID);
    if (!app)
        return {QStringLiteral("The downloaded archive does not contain Norvale."), {}, {}};
    // Version and tree signature come from the manifest, not from the archive. The digest found
    // here travels on to swap(), which hands it to the root run together with the tree.
    const AppInstall::Checked checked = AppInstall::verify(*app, bundleID, m.version, m.treeSignature, keys);
    if (checked.failure)
        return {checked.failure->text, {}, {}};
    return {QString(), *app, checked.digest};
}

} // namespace

Updater::Setup Updater::buildSetup()
{
    Setup s;
    s.appVersion = BuildConfig::appVersion();
    s.feedURL = BuildConfig::releaseFeedURL();
    s.releaseKeysJWKS = BuildConfig::releaseKeysJWKS();
    s.installFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    s.bundleID = NVNamespace::bundleId;
    const auto os = QOperatingSystemVersion::current();
    // Set only on macOS; without a system version judge() skips the minOS test. Qt gives -1 for an
    // unknown part, so the last one is raised to at least 0.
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
    // Each empty hook gets the real action, and one given by the caller stays. swap() calls
    // userName before its background job starts but runs writable inside it, so a replacement for
    // writable must work off the main thread.
    if (!m_setup.startDetached)
        m_setup.startDetached = [](const QString& program, const QStringList& arguments) {
            return QProcess::startDetached(program, arguments);
        };
    if (!m_setup.quit)
        m_setup.quit = [] { QCoreApplication::quit(); };
    if (!m_setup.userName)
        m_setup.userName = updaterLoginName;
    if (!m_setup.writable)
        m_setup.writable = [](const QString& path) { return QFileInfo(path).isWritable(); };
}

Updater::~Updater()
{
    cleanUp();
}

bool Updater::enabled() const
{
    // updatesOffReason() alone decides this, and a manual check shows the same reason as its
    // error.
    return !BuildConfig::updatesOffReason(m_setup.feedURL, m_setup.appVersion, m_setup.releaseKeysJWKS).has_value();
}

bool Updater::mayContactServer()
{
    return mayContactServer(DemoTestBuild::testEdition(), TestBuildDesk::shared());
}

bool Updater::mayContactServer(bool testEdition, const TestBuildDesk& desk)
{
    // The test edition, a test-channel build or a demonstration of one, keeps the maker's server
    // out until its tester has accepted the current agreement, and for good once they declined it.
    if (!testEdition)
        return true;
    return !desk.declined() && !desk.needsAgreement(true);
}

QString Updater::installID() const
{
    // The device file's ID wins, then the stored one, and a new one is made only when neither is
    // well formed. check() sends this ID and judge() verifies with it, so both calls must get the
    // same value; that is why a new ID is stored at once.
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
    // The timer also marks that start() has run, so a second call does not add another schedule.
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_setup.intervalMs);
    m_timer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &Updater::scheduledRun);
    m_timer->start();
    // The repeating timer first fires after a whole interval, so the first check needs its own
    // shot.
    QTimer::singleShot(m_setup.firstCheckMs, this, &Updater::scheduledRun);
}

void Updater::scheduledRun()
{
    // Asked before beforeCheck as well, so that hook does not run either while the agreement is
    // open.
    if (!mayContactServer())
        return;
    // The hook may call this later, or not at all, in which case no check takes place. The object
    // and enabled() are therefore tested at the moment of the call, and check() asks about the
    // agreement again.
    const auto checkNow = [self = QPointer<Updater>(this)] {
        if (self && self->enabled())
            self->check(false);
    };
    if (m_setup.beforeCheck)
        m_setup.beforeCheck(checkNow);
    else
        checkNow();
}

void Updater::check(bool manual)
{
    if (!enabled()) {
        // A scheduled check stays silent when updates are off; only a person who asked is told
        // why.
        if (manual)
            setCheckError(BuildConfig::updatesOffReason(m_setup.feedURL, m_setup.appVersion, m_setup.releaseKeysJWKS)
                              .value_or(QString()));
        return;
    }
    // During a download or swap, finish() would reset the phase under the running install.
    // Starting from failed is allowed and replaces the old failure.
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
    // Tells judge() that the abort was for size, since the reply itself would only report a
    // cancelled operation. It is shared because two handlers use it after this method has
    // returned.
    auto oversized = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, oversized](qint64 received, qint64 total) {
        // An announced length stops the transfer early. Without one, total is -1 and the count of
        // received bytes sets the limit.
        if (received > kMaxFeedBytes || total > kMaxFeedBytes) {
            *oversized = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, manual, oversized] {
        reply->deleteLater();
        // judge() has many early returns and leaves the phase alone. finish() follows each of
        // them, so the phase cannot stay at checking.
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
        // A scheduled check sets an empty text, so being offline shows no error. An update found
        // earlier stays on offer.
        setCheckError(manual ? QStringLiteral("Could not reach the update server: ") + reply->errorString() : QString());
        return;
    }
    if (status == 404) {
        // Taken as no release on offer: an earlier one is withdrawn without an error.
        setAvailable(std::nullopt);
        return;
    }
    if (status < 200 || status > 299) {
        // This and an answer that is not a JSON object set an error but leave an earlier offer in
        // place.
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
    // The highest seen version read here is the one from before this answer; it is raised further
    // down, once verification has passed.
    const auto result = NVRelease::verify(doc.object(), NVRelease::keys(m_setup.releaseKeysJWKS), kChannel, Clock::now(),
                                          installID(), m_prefs->text(kHighestSeen), m_setup.allowLoopbackHTTP);
    if (!result) {
        // A failed verification withdraws an earlier offer too, unlike the unreadable answers
        // above.
        setAvailable(std::nullopt);
        setCheckError(errorText(result.error()));
        return;
    }
    const std::optional<UpdateManifest>& manifest = result.value();
    // The answer verified but holds no release for this copy, which is not an error.
    if (!manifest) {
        setAvailable(std::nullopt);
        return;
    }
    // Raised before the tests on this system, so a release that cannot run here still counts as
    // seen. It only goes up, and a missing value reads as 0. Builds are 0 on both sides, so an
    // equal version is not newer.
    if (UpdateManifest::isNewer(manifest->version, 0, m_prefs->text(kHighestSeen).value_or(QStringLiteral("0")), 0))
        m_prefs->setText(kHighestSeen, manifest->version);
    const bool runsHere = !m_setup.systemVersion || manifest->runs(*m_setup.systemVersion);
    if (!UpdateManifest::isNewer(manifest->version, 0, m_setup.appVersion, 0) || !runsHere) {
        setAvailable(std::nullopt);
        return;
    }
    setAvailable(manifest);
    const auto notified = m_prefs->text(kNotified);
    // One notice for each step up: after 2.1 was announced, finding 2.1 again stays quiet and 2.2
    // brings a new notice. The offer itself is set either way.
    if (!notified || UpdateManifest::isNewer(manifest->version, 0, *notified, 0)) {
        m_prefs->setText(kNotified, manifest->version);
        Q_EMIT noticeDue(manifest->version);
    }
}

void Updater::finish()
{
    // Set before the signals go out, so their listeners read the new time.
    m_lastChecked = Clock::now();
    setPhase(Phase{});
    Q_EMIT checked();
}

void Updater::setAvailable(std::optional<UpdateManifest> m)
{
    // The comparison covers every field of the manifest, so changed notes for the same version
    // still count as a change.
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

void Updater::install()
{
    if (!m_available)
        return;
    if (m_phase.stage != Stage::idle && m_phase.stage != Stage::failed)
        return;
    // The whole run works on this copy, so size, digest, version and signature all come from one
    // manifest.
    const UpdateManifest m = *m_available;
    // These refusals come before a working folder exists, so they set the phase directly and have
    // nothing to clear away.
    if (Engine::isTranslocatedPath(m_setup.installFolder)) {
        setPhase(Phase{Stage::failed, 0, QStringLiteral("Move Norvale into the applications folder first, then update.")});
        return;
    }
    if (m_setup.bundleID.isEmpty() || !AppInstall::isApp(m_setup.installFolder)) {
        setPhase(Phase{Stage::failed, 0, QStringLiteral("Updates only work from an installed copy, not from a build folder.")});
        return;
    }
    // A failed folder is left to the download, which then says why.
    m_work = UpdateDownload::makeWorkingFolder().value_or(QString());
    setPhase(Phase{Stage::downloading, m.size < 1 ? -1.0 : 0.0, {}});
    auto* download = new UpdateDownload(m_net, this);
    connect(download, &UpdateDownload::progress, this, [this](double fraction) {
        // Keeps a late progress signal from moving the phase back once the download stage is over.
        if (m_phase.stage == Stage::downloading)
            setPhase(Phase{Stage::downloading, fraction, {}});
    });
    connect(download, &UpdateDownload::verifying, this, [this] { setPhase(Phase{Stage::verifying, 0, {}}); });
    connect(download, &UpdateDownload::finished, this, [this, download, m](const QString& failure) {
        // Deleted later because this handler runs inside the download's own signal.
        download->deleteLater();
        if (!failure.isEmpty()) {
            failInstall(failure);
            return;
        }
        unpackAndCheck(m);
    });
    // Started only after all three signals are connected.
    download->start(m, m_work + u'/' + kArchiveName, QStringLiteral("Norvale/") + m_setup.appVersion,
                    m_setup.downloadTimeoutMs);
}

void Updater::unpackAndCheck(const UpdateManifest& m)
{
    setPhase(Phase{Stage::verifying, 0, {}});
    // The job gets copies of all it needs and touches no member from the other thread. Its handler
    // then runs with this object.
    inBackground(
        this,
        [work = m_work, m, id = m_setup.bundleID, keys = NVRelease::keys(m_setup.releaseKeysJWKS)] {
            return unpackAndVerify(work, m, id, keys);
        },
        [this, m](const Unpacked& u) {
            if (!u.failure.isEmpty()) {
                failInstall(u.failure);
                return;
            }
            swap(m, u.app, u.digest);
        });
}

void Updater::swap(const UpdateManifest& m, const QString& app, const QString& digest)
{
    setPhase(Phase{Stage::installing, 0, {}});
    const QString dest = m_setup.installFolder;
    inBackground(
        this,
        [dest, app, digest, m, id = m_setup.bundleID, keys = NVRelease::keys(m_setup.releaseKeysJWKS),
         user = m_setup.userName(), writable = m_setup.writable]() -> QString {
            // Two answers choose between three ways. With both writable, the user's own process
            // replaces the app. With only the parent folder writable, the update is refused.
            // Without a writable parent folder it goes through the administrator run, whatever the
            // app itself allows.
            const bool folderWritable = writable(QFileInfo(dest).path());
            const bool appWritable = writable(dest);
            if (folderWritable && appWritable) {
                // Gets signature and keys again, so this way does not rest on the digest found
                // while unpacking.
                const auto failure = AppInstall::replaceAsUser(dest, app, id, m.version, m.treeSignature, keys, true);
                return failure ? failure->text : QString();
            }
            if (folderWritable)
                return QStringLiteral("Norvale belongs to another account on this computer, so it can't replace itself. "
                                      "Download the update and replace the app by hand. Nothing was changed.");
            // The root run stages the very tree whose digest the release key signed.
            const QFileInfo there(dest);
            // exists() is false for a link whose target is gone, yet that link still occupies the
            // place, so it is asked for separately.
            const QString command = AppInstall::rootSwapCommand(dest, m.version, id, user, there.exists() || there.isSymLink());
            const EngineResult r = Engine::runAsAdmin(
                command, {}, std::nullopt, {AdminRun::TreeInput{QStringLiteral("NV_NEW_APP"), app, QStringLiteral("update.app"), digest}},
                {});
            if (r.ok)
                return QString();
            const QString out = r.output.trimmed();
            // An empty text would read as success in the handler below, so a failed run without
            // output gets a fixed sentence. Longer output is cut to its end.
            return out.isEmpty() ? QStringLiteral("Could not replace the app. Nothing was changed.") : out.right(kUpdateRootTailCut);
        },
        [this, dest](const QString& failure) {
            if (!failure.isEmpty()) {
                failInstall(failure);
                return;
            }
            // The new copy starts once this one has gone; the phase stays at installing.
            m_setup.startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), AppInstall::relaunchScript(dest, {})});
            // Done here because the shared updater is never destroyed, so its destructor would not
            // clear the folder at quit.
            cleanUp();
            // Until the quit, the phase at installing keeps check() and install() from starting
            // anything new.
            QTimer::singleShot(m_setup.quitDelayMs, this, [this] { m_setup.quit(); });
        });
}

void Updater::failInstall(const QString& text)
{
    // The folder goes before the phase changes. A listener that calls install() again on failed
    // then gets a new folder, which this call no longer touches.
    cleanUp();
    setPhase(Phase{Stage::failed, 0, text});
}

void Updater::cleanUp()
{
    // The test matters: QDir takes an empty path as the current directory, and removeRecursively()
    // would empty that. Clearing the path lets the failure, success and destructor ways all call
    // this without harm.
    if (!m_work.isEmpty())
        QDir(m_work).removeRecursively();
    m_work.clear();
}

QString Updater::errorText(NVReleaseError error)
{
    // Without a default case, the compiler can warn when a new error value has no text. The empty
    // text at the end would show as no error at all.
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
