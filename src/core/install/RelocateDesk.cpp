/*
 * Carries out the relocation offer. A look at the disk runs in the background, publish() turns it
 * into facts and an offer, and go() acts on the offer. Replacing is a chain in which each step
 * starts from the previous one's callback: check this copy, look again, quit the other copies,
 * copy, relaunch. Background work gets its values by copy, while the callbacks update the shared
 * members and emit changed(). The hooks in m_setup stand between this logic and the system, and
 * the constructor fills those left empty.
 */
#include "core/install/RelocateDesk.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/engine/NVNamespace.h"
#include "core/install/AppInstall.h"
#include "core/install/BuildConfig.h"
#include "core/install/EngineAdmin.h"
#include "core/install/UpdateManifest.h"
#include "core/l10n/NVText.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace nv {

namespace {

const QString kApp = QStringLiteral("Norvale");
constexpr qsizetype kRootTailCut = 240;
constexpr int kSocketWaitMs = 3000;

bool processAlive(qint64 pid)
{
    // Signal 0 delivers nothing and just asks whether the process can be signalled. Zero and
    // negative numbers are kept out because kill() takes them as process groups.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A process that has ended but is not yet reaped is gone for us.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // Without a readable stat file the answer from kill() stands.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    return !RelocateDesk::endedByStat(stat.read(512));
}

QString loginName()
{
    // The name comes from the user database by user id; the environment is the fallback when there
    // is no entry.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

bool RelocateDesk::endedByStat(const QByteArray& line)
{
    // The program name stands in parentheses and may itself hold a ")", so the last one is sought.
    // In "42 (a) b) Z 1" it is at index 8, and the state letter follows at 10.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line[close + 2] == 'Z';
}

RelocateDesk::Setup RelocateDesk::buildSetup()
{
    Setup s;
    s.where.self = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    s.ownFolder = QDir::homePath() + QStringLiteral("/.local/opt");
    // A copy installed in the person's own folder is in its place, as one in the shared folder is.
    const bool own = Prefs::shared().text(kFolderKey) == u"own"
        || NVRelocate::standard(s.where.self) == NVRelocate::standard(s.ownFolder + u'/' + AppInstall::kProgram);
    s.where.targetFolder = own ? s.ownFolder : QStringLiteral("/opt");
    s.where.target = s.where.targetFolder + u'/' + AppInstall::kProgram;
    s.where.bundleID = NVNamespace::bundleId;
    s.where.mine = {BuildConfig::appVersion(), NVRelocate::build(BuildConfig::buildNumber())};
    s.prefs = &Prefs::shared();
    // The id is captured by value, because the hook is called long after this local Setup has
    // gone.
    s.others = [id = s.where.bundleID] { return RelocateLook::otherInstances(id); };
    return s;
}

RelocateDesk& RelocateDesk::shared()
{
    // The parent is the application object that exists at the first call, so that call belongs
    // after its creation; the application then deletes the desk along with itself.
    static RelocateDesk* desk = new RelocateDesk(buildSetup(), QCoreApplication::instance());
    return *desk;
}

RelocateDesk::RelocateDesk(Setup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup))
{
    // From here on the hooks are called without a test, so each one needs a default. The prefs
    // pointer has none and is tested where it is used.
    if (!m_setup.startDetached)
        m_setup.startDetached = [](const QString& program, const QStringList& arguments) {
            // Starting in "/" keeps the new process from holding this copy's folder or medium as
            // its working directory.
            return QProcess::startDetached(program, arguments, QStringLiteral("/"));
        };
    if (!m_setup.quit)
        m_setup.quit = [] { QCoreApplication::quit(); };
    if (!m_setup.openFolder)
        m_setup.openFolder = [](const QString& folder) {
            QProcess::startDetached(QStringLiteral("xdg-open"), {folder}, QStringLiteral("/"));
        };
    if (!m_setup.alive)
        m_setup.alive = processAlive;
    if (!m_setup.terminate)
        m_setup.terminate = [](qint64 pid) { ::kill(pid_t(pid), SIGTERM); };
    if (!m_setup.userName)
        m_setup.userName = loginName;
    if (!m_setup.runAsAdmin)
        m_setup.runAsAdmin = [](const QString& command, const QList<AdminRun::Input>& inputs) {
            return Engine::runAsAdmin(command, {}, std::nullopt, inputs, {});
        };
    if (!m_setup.others)
        m_setup.others = [] { return QList<RelocateLook::Other>(); };
}

void RelocateDesk::setEject(bool eject)
{
    if (m_eject == eject)
        return;
    m_eject = eject;
    Q_EMIT changed();
}

void RelocateDesk::setStage(Stage stage)
{
    m_stage = std::move(stage);
    Q_EMIT changed();
}

void RelocateDesk::fail(const QString& text)
{
    setStage({Stage::Kind::failed, text});
}

RelocateLook::Where RelocateDesk::where() const
{
    RelocateLook::Where w = m_setup.where;
    // Read anew each time, since notNow() may have stored a decline after the setup was built.
    if (m_setup.prefs)
        w.declined = m_setup.prefs->text(kDeclineKey);
    return w;
}

QList<NVRelocate::Version> RelocateDesk::versions(const QList<RelocateLook::Other>& others) const
{
    QList<NVRelocate::Version> list;
    for (const auto& o : others)
        list.append(o.version);
    return list;
}

void RelocateDesk::publish(const RelocateLook::Look& look)
{
    m_facts = look.facts;
    m_volume = look.volume;
    m_original = look.original;
    // The offer is derived from the facts just stored, and one changed() then announces both
    // together.
    m_offer = NVRelocate::offer(m_facts);
    Q_EMIT changed();
}

bool RelocateDesk::mayOffer() const
{
    // Links are resolved first, so a copy started through a link is judged by where it really
    // lies. A build whose version is "dev" gets no offer.
    const QString real = QFileInfo(m_setup.where.self).canonicalFilePath();
    return m_setup.where.mine.version != u"dev" && AppInstall::isApp(m_setup.where.self)
        && NVRelocate::standard(real) != NVRelocate::standard(m_setup.where.target);
}

void RelocateDesk::checkAtLaunch()
{
    if (!mayOffer())
        return;
    // The capture list is evaluated here, before the background work begins: the other copies are
    // listed now, and the look gets plain values.
    inBackground(this, [w = where(), v = versions(m_setup.others())] { return RelocateLook::look(w, v); },
                 [this](const RelocateLook::Look& look) {
                     publish(look);
                     if (m_offer.kind != NVRelocate::Offer::Kind::none)
                         Q_EMIT showWanted();
                 });
}

void RelocateDesk::notNow()
{
    // The decline is stored for a copy lying elsewhere, the one place where the offer rules
    // consult it. From a disk image the offer returns at the next launch.
    if (m_facts.place == NVRelocate::Place::elsewhere && m_setup.prefs)
        m_setup.prefs->setText(kDeclineKey, RelocateLook::declineText(m_original, m_facts.mine.version));
    m_offer = NVRelocate::Offer{};
    m_stage = Stage{};
    Q_EMIT changed();
    Q_EMIT closeWanted();
}

void RelocateDesk::go()
{
    using K = NVRelocate::Offer::Kind;
    switch (m_offer.kind) {
    case K::replace:
    case K::move: replace(); return;
    case K::openNewer: openNewer(m_offer.installed); return;
    case K::restartInPlace:
        setStage({Stage::Kind::working, nv::tr(QStringLiteral("relocate.working.open"), kApp)});
        relaunch(std::nullopt);
        return;
    case K::byHand:
    case K::notOurs:
        m_setup.openFolder(m_setup.where.targetFolder);
        // After opening the folder this closes the offer as a refusal would, including the stored
        // decline for a copy lying elsewhere.
        notNow();
        return;
    case K::none: return;
    }
}

void RelocateDesk::useOwnFolder()
{
    // While work is under way the target must stay put, because the later steps read it again from
    // m_setup.
    if (m_setup.ownFolder.isEmpty() || m_stage.kind == Stage::Kind::working)
        return;
    QDir().mkpath(m_setup.ownFolder);
    m_setup.where.targetFolder = m_setup.ownFolder;
    m_setup.where.target = m_setup.ownFolder + u'/' + AppInstall::kProgram;
    // buildSetup() reads this choice, so the next launch measures itself against the person's own
    // folder.
    if (m_setup.prefs)
        m_setup.prefs->setText(kFolderKey, QStringLiteral("own"));
    relookThenShow();
}

void RelocateDesk::relookThenShow()
{
    inBackground(this, [w = where(), v = versions(m_setup.others())] { return RelocateLook::look(w, v); },
                 [this](const RelocateLook::Look& look) {
                     // The stage is cleared before publish(), whose changed() then shows the new
                     // offer and the idle stage at once.
                     m_stage = Stage{};
                     publish(look);
                     Q_EMIT showWanted();
                 });
}

void RelocateDesk::openNewer(bool installed)
{
    setStage({Stage::Kind::working, nv::tr(QStringLiteral("relocate.working.open"), kApp)});
    if (installed) {
        // Started once this copy is gone, so it becomes the running copy.
        if (AppInstall::isApp(m_setup.where.target)) {
            relaunch(std::nullopt);
            return;
        }
        // The installed copy has vanished since the last look, so the offer is worked out again.
        relookThenShow();
        return;
    }
    // The newer running copy is brought forward through its socket; only its
    // answer lets this copy go, else the offer is shown again as it now stands.
    std::optional<NVRelocate::Version> newest;
    // The copies are listed afresh, since the one that led to this offer may have ended by now.
    // The highest version above this one wins.
    for (const auto& o : m_setup.others()) {
        if (UpdateManifest::isNewer(o.version.version, o.version.build, m_facts.mine.version, m_facts.mine.build)
            && (!newest || UpdateManifest::isNewer(o.version.version, o.version.build, newest->version, newest->build)))
            newest = o.version;
    }
    if (!newest || m_setup.socketPath.isEmpty()) {
        relookThenShow();
        return;
    }
    // The hand-over may wait up to three seconds for an answer, so it runs in the background.
    inBackground(
        this,
        [path = m_setup.socketPath] {
            return platform::SingleInstance::handOverTo(path, {}, kSocketWaitMs)
                == platform::SingleInstance::HandOver::taken;
        },
        [this](bool answered) {
            if (answered)
                QTimer::singleShot(m_setup.quitDelayMs, this, [this] { m_setup.quit(); });
            else
                relookThenShow();
        });
}

void RelocateDesk::replace()
{
    // Moving and replacing differ in the words shown; the steps are the same.
    const bool moving = m_offer.kind == NVRelocate::Offer::Kind::move;
    setStage({Stage::Kind::working,
              nv::tr(moving ? QStringLiteral("relocate.working.move") : QStringLiteral("relocate.working.replace"), kApp)});
    inBackground(
        this, [self = m_setup.where.self, id = m_setup.where.bundleID, v = m_setup.where.mine.version] {
            // This copy is checked before anything is quit or changed. The digest from the check
            // travels down the chain, and copy() requires the new tree to match it.
            return AppInstall::checkOwn(self, id, v);
        },
        [this](const AppInstall::Checked& checked) {
            if (checked.failure) {
                fail(checked.failure->text);
                return;
            }
            // One list serves both the fresh facts and the quitting, so the copies that were
            // judged are the ones that get ended.
            const QList<RelocateLook::Other> others = m_setup.others();
            inBackground(
                this, [w = where(), v = versions(others)] { return RelocateLook::look(w, v); },
                [this, others, digest = checked.digest](const RelocateLook::Look& look) {
                    // The launch's volume and real path stay; only the facts are fresh.
                    m_facts = look.facts;
                    m_offer = NVRelocate::offer(m_facts);
                    // The situation may have changed during the check, for example by a newer copy
                    // starting. The new offer is then shown and nothing is copied.
                    if (!m_offer.copies()) {
                        m_stage = Stage{};
                        Q_EMIT changed();
                        return;
                    }
                    Q_EMIT changed();
                    const QString target = NVRelocate::standard(m_setup.where.target);
                    // Noted before the others quit, because afterwards nothing tells which path
                    // they ran from; copy() needs it to restart that copy on failure.
                    bool fromTarget = false;
                    for (const auto& o : others)
                        fromTarget = fromTarget || NVRelocate::standard(o.app) == target;
                    quitOthers(others, [this, digest, fromTarget](bool quit) {
                        if (!quit) {
                            fail(nv::tr(QStringLiteral("relocate.fail.quit"), kApp));
                            return;
                        }
                        copy(digest, fromTarget);
                    });
                });
        });
}

void RelocateDesk::quitOthers(const QList<RelocateLook::Other>& others, std::function<void(bool)> done)
{
    if (others.isEmpty()) {
        done(true);
        return;
    }
    // The process numbers are kept for both waits, so a copy started later is neither waited for
    // nor ended.
    QList<qint64> pids;
    for (const auto& o : others)
        pids.append(o.pid);
    inBackground(
        this,
        [path = m_setup.socketPath] {
            return path.isEmpty() ? platform::SingleInstance::QuitAnswer::noAnswer
                                  : platform::SingleInstance::askToQuit(path, kSocketWaitMs);
        },
        [this, pids, done](platform::SingleInstance::QuitAnswer) {
            // Whatever the answer, even a refusal during Deep Focus: every copy
            // still there after the wait is ended. The session is the engine's
            // and the new copy takes it up.
            waitGone(pids, m_setup.askWaitMs, [this, pids, done](bool gone) {
                if (gone) {
                    done(true);
                    return;
                }
                // The second stage: whoever is still alive after the polite wait gets the
                // terminate hook, SIGTERM by default. If one outlasts the second wait too,
                // done(false) stops the replacement before any copying.
                for (const qint64 pid : pids) {
                    if (m_setup.alive(pid))
                        m_setup.terminate(pid);
                }
                waitGone(pids, m_setup.forceWaitMs, done);
            });
        });
}

void RelocateDesk::waitGone(QList<qint64> pids, int ms, std::function<void(bool)> done)
{
    const auto allGone = [this, pids] {
        return std::none_of(pids.begin(), pids.end(), [this](qint64 pid) { return m_setup.alive(pid); });
    };
    // When all are gone already, done runs before this method returns, so callers must not rely on
    // a later call.
    if (allGone()) {
        done(true);
        return;
    }
    auto* timer = new QTimer(this);
    timer->setInterval(m_setup.pollMs);
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + ms;
    connect(timer, &QTimer::timeout, this, [timer, deadline, allGone, done] {
        // The processes are checked before the deadline, so copies that ended just in time still
        // count as gone. The deadline is noticed on a tick, so the wait can run past it by about
        // one interval.
        const bool gone = allGone();
        if (!gone && QDateTime::currentMSecsSinceEpoch() < deadline)
            return;
        timer->deleteLater();
        // The timer is stopped before done runs, because done may start a second wait or a long
        // chain and must not be called twice.
        timer->stop();
        done(gone);
    });
    timer->start();
}

void RelocateDesk::copy(const QString& digest, bool runningFromTarget)
{
    const RelocateLook::Where w = m_setup.where;
    // A folder this user can write is changed directly; otherwise the swap goes through the
    // administrator hook.
    const bool asUser = m_facts.folderWritable;
    inBackground(
        this,
        [w, asUser, digest, user = m_setup.userName(), admin = m_setup.runAsAdmin]() -> QString {
            if (asUser) {
                const auto failure = AppInstall::replaceAsUser(
                    w.target, w.self, w.bundleID,
                    [&](const QString& staged) {
                        // The staged copy is checked again, not just the source, since the source
                        // could change between the first check and the copying.
                        AppInstall::Checked c = AppInstall::checkOwn(staged, w.bundleID, w.mine.version);
                        // The copy that goes in must be the tree that was checked.
                        if (!c.failure && c.digest != digest)
                            c.failure = AppInstall::Failure{
                                QStringLiteral("The copied app differs from this one. Nothing was changed.")};
                        return c;
                    },
                    false);
                return failure ? failure->text : QString();
            }
            const QFileInfo there(w.target);
            const QString command =
                AppInstall::rootSwapCommand(w.target, w.mine.version, w.bundleID, user, there.exists() || there.isSymLink());
            const EngineResult r = admin(
                command, {AdminRun::TreeInput{QStringLiteral("NV_NEW_APP"), w.self, QStringLiteral("update.app"), digest}});
            if (r.ok)
                return QString();
            const QString out = r.output.trimmed();
            // The end of the output is kept, at most 240 characters, as the last lines usually
            // tell why a command stopped.
            return out.isEmpty() ? QStringLiteral("Could not replace the app. Nothing was changed.") : out.right(kRootTailCut);
        },
        [this, runningFromTarget](const QString& failure) {
            // An empty text means success on both paths, which is why a silent administrator
            // failure is given words of its own above.
            if (!failure.isEmpty()) {
                // The copy that ran from the target path was quit for nothing: bring it back.
                if (runningFromTarget)
                    m_setup.startDetached(m_setup.where.target + u'/' + AppInstall::kProgram, {});
                fail(failure);
                return;
            }
            setStage({Stage::Kind::working, nv::tr(QStringLiteral("relocate.working.open"), kApp)});
            // The volume is released just when this copy came from a disk image and the person
            // left ejecting on; otherwise relaunch() gets nothing to eject.
            const bool ejecting = m_facts.place == NVRelocate::Place::diskImage && m_eject;
            relaunch(ejecting ? m_volume : std::nullopt);
        });
}

void RelocateDesk::relaunch(const std::optional<QString>& eject)
{
    QString script = AppInstall::relaunchScript(m_setup.where.target, {});
    // The medium is let go once this copy, which ran from it, is gone.
    if (eject)
        script = RelocateLook::releaseLater(*eject, 2) + script;
    // The shell is detached so that it outlives this process, which quits a moment later; the
    // script has to be running before that.
    m_setup.startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    QTimer::singleShot(m_setup.quitDelayMs, this, [this] { m_setup.quit(); });
}

} // namespace nv
