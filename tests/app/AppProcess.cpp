#include "AppProcess.h"
#include "TestPrograms.h"
#include "XServer.h"

#include "support/Patience.h"

#include "core/crypto/P256.h"
#include "platform/SingleInstance.h"
#include "tools/engine-sim/SetupEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

#include <signal.h>

namespace nv::test {

AppProcess::AppProcess() = default;

AppProcess::~AppProcess()
{
    for (QProcess* p : {&m_app, &m_sim}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(patient(5000))) {
            p->kill();
            p->waitForFinished(patient(5000));
        }
    }
}

QString AppProcess::prefsFile() const
{
    return m_home.path() + QStringLiteral("/Norvale/Norvale/prefs.json");
}

bool AppProcess::start(int version, const QStringList& simOptions)
{
    QStringList options{QStringLiteral("--dir"), m_engine.path(), QStringLiteral("--port"), QStringLiteral("0"),
                        QStringLiteral("--version"), QString::number(version)};
    const QString keysFile = m_home.path() + QStringLiteral("/server-keys.json");
    if (m_server) {
        QFile keys(keysFile);
        if (!keys.open(QIODevice::WriteOnly)
            || keys.write(sim::SetupEngine::jwks(crypto::p256::newPrivateKey(), QStringLiteral("test-server")).toUtf8()) < 0)
            return false;
        options << QStringLiteral("--server-port") << QStringLiteral("0") << QStringLiteral("--server-keys") << keysFile;
    }
    m_sim.start(TestPrograms::engineSim(), options + simOptions);
    if (!m_sim.waitForStarted(patient(5000)))
        return false;
    const auto line = [this] {
        while (!m_sim.canReadLine() && m_sim.waitForReadyRead(patient(5000))) {
        }
        return QString::fromUtf8(m_sim.readLine());
    };
    const auto match = QRegularExpression(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)\n")).match(line());
    if (!match.hasMatch())
        return false;
    m_port = match.captured(1);

    QProcessEnvironment env = homeEnvironment();
    if (m_server) {
        const auto server = QRegularExpression(QStringLiteral("^server at (\\S+)\n")).match(line());
        if (!server.hasMatch())
            return false;
        env.insert(QStringLiteral("NORVALE_SERVER_BASE_URL"), server.captured(1));
        env.insert(QStringLiteral("NORVALE_SERVER_KEYS_FILE"), keysFile);
    }
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("nv.guard.debug=true;nv.focus.debug=true"));
    env.insert(QStringLiteral("NORVALE_ENGINE_DIR"), m_engine.path());
    env.insert(QStringLiteral("NORVALE_ENGINE_PORT"), match.captured(1));
    for (const QString& name : m_extraEnv.keys())
        env.insert(name, m_extraEnv.value(name));
    m_env = env;
    return startAppAgain();
}

void AppProcess::killApp()
{
    m_app.kill();
    m_app.waitForFinished(patient(5000));
}

void AppProcess::signalApp(int signal)
{
    if (m_app.state() == QProcess::Running)
        ::kill(pid_t(m_app.processId()), signal);
}

bool AppProcess::startAppAgain()
{
    m_seen.clear();
    m_focus.clear();
    m_app.setProcessEnvironment(m_env);
    m_app.setProcessChannelMode(QProcess::MergedChannels);
    m_app.start(m_program, m_arguments);
    m_started = m_app.waitForStarted(patient(10000));
    return m_started;
}

QProcessEnvironment AppProcess::homeEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    env.insert(QStringLiteral("NORVALE_CLAIM_DIR"), m_home.path());
    // What the program leaves in its temporary folder, also when it is killed, goes with the home.
    env.insert(QStringLiteral("TMPDIR"), m_home.path());
    XServer::withoutSessionBus(env, m_home.path());
    return env;
}

bool AppProcess::waitFor(const QByteArray& text, int ms)
{
    return waitFor(m_app, m_seen, text, ms);
}

bool AppProcess::waitFor(QProcess& program, QByteArray& seen, const QByteArray& text, int ms)
{
    QElapsedTimer clock;
    clock.start();
    const int patience = patient(ms);
    while (!seen.contains(text) && clock.elapsed() < patience && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        seen += program.readAll();
    }
    seen += program.readAll();
    if (seen.contains(text))
        return true;
    if (program.state() == QProcess::NotRunning)
        reportEnd(program, seen, "\"" + text + "\"");
    else if (ms >= 10000) // a long wait is for what must come; a short one may be a look that finds nothing
        reportStuck(program, "\"" + text + "\"");
    return false;
}

void AppProcess::reportStuck(const QProcess& program, const QByteArray& waitedFor)
{
    // A program that runs but never gets there: where each of its threads is, when gdb is at hand.
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    const QByteArray name = QFile::encodeName(QFileInfo(program.program()).fileName());
    if (gdb.isEmpty() || program.processId() <= 0) {
        std::fprintf(stderr, "%s still runs, but did not print %s in time\n", name.constData(), waitedFor.constData());
        return;
    }
    QProcess trace;
    trace.setProcessChannelMode(QProcess::MergedChannels);
    trace.start(gdb, {QStringLiteral("-p"), QString::number(program.processId()), QStringLiteral("-batch"),
                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
    trace.waitForFinished(60000);
    std::fprintf(stderr, "%s still runs, but did not print %s in time; its threads:\n%s\n", name.constData(),
                 waitedFor.constData(), trace.readAll().constData());
}

void AppProcess::reportEnd(const QProcess& program, const QByteArray& seen, const QByteArray& waitedFor)
{
    // A program that died is not a wait that ran out: say how it ended and what it said last.
    const QByteArray name = QFile::encodeName(QFileInfo(program.program()).fileName());
    const QByteArray how = program.exitStatus() == QProcess::CrashExit
        ? QByteArrayLiteral("died of a signal")
        : "exited with status " + QByteArray::number(program.exitCode());
    QList<QByteArray> lines = seen.trimmed().split('\n');
    if (lines.size() > 40)
        lines = lines.mid(lines.size() - 40);
    std::fprintf(stderr, "%s %s while the test waited for %s; the end of what it printed:\n%s\n", name.constData(),
                 how.constData(), waitedFor.constData(), lines.join('\n').constData());
}

namespace {
// A peer on the program's single-instance socket, which lies in the claim's folder it was given.
std::unique_ptr<platform::SingleInstance> peerIn(const QString& claimDir, const QString& name = QStringLiteral("norvale"))
{
    const QByteArray claim = qgetenv("NORVALE_CLAIM_DIR");
    qputenv("NORVALE_CLAIM_DIR", QFile::encodeName(claimDir));
    auto peer = std::make_unique<platform::SingleInstance>(name);
    qputenv("NORVALE_CLAIM_DIR", claim);
    return peer;
}
} // namespace

void AppProcess::showOn(XServer& x, const QString& rules)
{
    m_ended = std::make_shared<const std::function<bool()>>([this] {
        // waitForFinished(0) takes in an end that no event has told yet.
        if (!m_started || (m_app.state() != QProcess::NotRunning && !m_app.waitForFinished(0)))
            return false;
        m_seen += m_app.readAll();
        reportEnd(m_app, m_seen, QByteArrayLiteral("its window"));
        return true;
    });
    x.watch(m_ended);
    setAppEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    setAppEnv(QStringLiteral("DISPLAY"), x.display());
    setAppEnv(QStringLiteral("QT_LOGGING_RULES"), rules);
}

bool AppProcess::tabTo(XServer& x, const QByteArray& name, QByteArray* line)
{
    return tabUntil(x, "focus " + name + " |", line);
}

namespace {
const QByteArray kMoved = "nv.keys: focus ";
}

void AppProcess::readFocus()
{
    m_seen += m_app.readAll();
    const qsizetype at = m_seen.lastIndexOf(kMoved);
    if (at < 0)
        return;
    const qsizetype from = at + kMoved.indexOf("focus ");
    const qsizetype end = m_seen.indexOf('\n', from);
    m_focus = m_seen.mid(from, end < 0 ? -1 : end - from);
}

void AppProcess::readAllTold()
{
    // Everything the program printed before it answers an ask on its socket is in the pipe by then.
    if (platform::SingleInstance::askPlaced(peerIn(m_home.path())->socketPath(), patient(5000)))
        while (m_app.waitForReadyRead(50))
            m_seen += m_app.readAll();
}

void AppProcess::clearSeen()
{
    readFocus();
    m_seen.clear();
}

bool AppProcess::focusOn(const QByteArray& wanted, int ms, QByteArray* line)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        readAllTold();
        readFocus();
        if (m_focus.contains(wanted)) {
            if (line)
                *line = m_focus.mid(m_focus.indexOf(wanted));
            return true;
        }
        if (!running()) {
            reportEnd(m_app, m_seen, "the focus on \"" + wanted + "\"");
            return false;
        }
        if (clock.elapsed() >= patient(ms))
            return false;
        m_app.waitForReadyRead(100);
    }
}

bool AppProcess::tabUntil(XServer& x, const QByteArray& wanted, QByteArray* line)
{
    if (focusOn(wanted, 0, line))
        return true;
    for (int i = 0; i < 40; ++i) {
        clearSeen();
        if (!x.key({QStringLiteral("Tab")}))
            return false;
        // Each stop is judged once the key's whole focus walk is told: the
        // program answers an ask on its socket only after the key that moved
        // the focus, and what it printed meanwhile is in the pipe by then.
        if (waitFor(kMoved, 1500))
            readAllTold();
        if (m_seen.contains(wanted)) {
            if (line) {
                const qsizetype at = m_seen.indexOf(wanted);
                *line = m_seen.mid(at, m_seen.indexOf('\n', at) - at);
            }
            return true;
        }
    }
    return false;
}

bool AppProcess::answersWithin(int ms, int tries)
{
    const auto peer = peerIn(m_home.path());
    for (int i = 0; i < tries; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (peer->handOver({}, patient(ms)) == platform::SingleInstance::HandOver::taken && clock.elapsed() <= patient(ms))
            return true;
    }
    return false;
}

bool AppProcess::handOver(const QStringList& arguments, int ms)
{
    return peerIn(m_home.path())->handOver(arguments, patient(ms)) == platform::SingleInstance::HandOver::taken;
}

qint64 AppProcess::askToQuit(const QString& name)
{
    qint64 holder = 0;
    platform::SingleInstance::askToQuit(peerIn(m_home.path(), name)->socketPath(), patient(3000), &holder);
    return holder;
}

std::optional<QStringList> AppProcess::askPlaced(const QString& name, int ms)
{
    return platform::SingleInstance::askPlaced(peerIn(m_home.path(), name)->socketPath(), ms);
}

std::optional<int> AppProcess::waitForExit(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (m_app.state() != QProcess::NotRunning && clock.elapsed() < patient(ms)) {
        m_app.waitForReadyRead(100);
        m_seen += m_app.readAll();
    }
    m_seen += m_app.readAll();
    if (m_app.state() == QProcess::NotRunning && m_app.exitStatus() == QProcess::CrashExit)
        reportEnd(m_app, m_seen, QByteArrayLiteral("it to end by itself"));
    if (m_app.state() != QProcess::NotRunning || m_app.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_app.exitCode();
}

} // namespace nv::test
