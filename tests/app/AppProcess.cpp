#include "AppProcess.h"
#include "TestPrograms.h"

#include "platform/SingleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

namespace nv::test {

AppProcess::AppProcess() = default;

AppProcess::~AppProcess()
{
    for (QProcess* p : {&m_app, &m_sim}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}

QString AppProcess::prefsFile() const
{
    return m_home.path() + QStringLiteral("/Norvale/Norvale/prefs.json");
}

bool AppProcess::start(int version, const QStringList& simOptions)
{
    m_sim.start(TestPrograms::engineSim(),
                QStringList{QStringLiteral("--dir"), m_engine.path(), QStringLiteral("--port"), QStringLiteral("0"),
                            QStringLiteral("--version"), QString::number(version)}
                    + simOptions);
    if (!m_sim.waitForStarted(5000) || !m_sim.waitForReadyRead(5000))
        return false;
    const auto match = QRegularExpression(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)\n"))
                           .match(QString::fromUtf8(m_sim.readLine()));
    if (!match.hasMatch())
        return false;
    m_port = match.captured(1);

    QProcessEnvironment env = homeEnvironment();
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
    m_app.waitForFinished(5000);
}

bool AppProcess::startAppAgain()
{
    m_seen.clear();
    m_app.setProcessEnvironment(m_env);
    m_app.setProcessChannelMode(QProcess::MergedChannels);
    m_app.start(m_program, {});
    return m_app.waitForStarted(10000);
}

QProcessEnvironment AppProcess::homeEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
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
    while (!seen.contains(text) && clock.elapsed() < ms && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        seen += program.readAll();
    }
    seen += program.readAll();
    return seen.contains(text);
}

bool AppProcess::answersWithin(int ms, int tries)
{
    // The socket lies in the runtime folder the program was given.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
    platform::SingleInstance peer(QStringLiteral("norvale"));
    qputenv("XDG_RUNTIME_DIR", runtime);

    for (int i = 0; i < tries; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (peer.handOver({}, ms) == platform::SingleInstance::HandOver::taken && clock.elapsed() <= ms)
            return true;
    }
    return false;
}

} // namespace nv::test
