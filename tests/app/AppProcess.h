// The engine stand-in and Norvale started as scripts/run.sh starts them, with
// a home folder of their own, for tests that watch the running program.
#pragma once

#include "TestPrograms.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace nv::test {

class XServer;

class AppProcess {
public:
    AppProcess();
    ~AppProcess();

    // Set before start(): a further variable in Norvale's environment.
    void setAppEnv(const QString& name, const QString& value) { m_extraEnv.insert(name, value); }
    // Set before start(): Norvale draws on `x`'s display and logs under `rules`
    // (the focus log and the window's own lines unless told).
    void showOn(XServer& x, const QString& rules = QStringLiteral("nv.keys.debug=true;nv.window.info=true"));
    // Set before start(): another copy of Norvale to run (one beside resources of the test's own).
    void setAppProgram(const QString& program) { m_program = program; }
    // Set before start(): the stand-in also plays the maker's server, with a key
    // pair of the test's own, and Norvale is pointed at it as scripts/run.sh's build is.
    void setServer(bool server) { m_server = server; }
    // Set before start(): what Norvale is started with.
    void setAppArguments(const QStringList& arguments) { m_arguments = arguments; }
    // Starts the stand-in (engine `version`, with `simOptions`) and then Norvale on it; false when either did not start.
    bool start(int version = 54, const QStringList& simOptions = {});
    // Ends Norvale at once with SIGKILL, as a crash would, leaving the stand-in running.
    void killApp();
    // Sends Norvale `signal` (SIGTERM: the desktop session ends), leaving the stand-in running.
    void signalApp(int signal);
    // Starts Norvale again in the same home against the same stand-in.
    bool startAppAgain();
    // Waits until Norvale has printed `text`, up to `ms`.
    bool waitFor(const QByteArray& text, int ms = 10000);
    // Reads what `program` prints into `seen` until it holds `text`, up to `ms`.
    static bool waitFor(QProcess& program, QByteArray& seen, const QByteArray& text, int ms);
    // The environment of a program of this home: its own home, data, settings and runtime folders, offscreen.
    QProcessEnvironment homeEnvironment() const;
    // Tabs on `x` until the focus log (nv.keys) names `name`, as a person tabs
    // until the ring is on it; the log line is kept in `line` when given.
    bool tabTo(XServer& x, const QByteArray& name, QByteArray* line = nullptr);
    // The same until the focus log prints `wanted` (a part of a line: "| Improve Norvale").
    // No key is pressed when the focus is there already: a sheet may put it on
    // its one button itself, and Tab then moves nothing.
    bool tabUntil(XServer& x, const QByteArray& wanted, QByteArray* line = nullptr);
    // Whether the focus is on `wanted` (a part of its log line), or comes there within `ms` without a key.
    bool focusOn(const QByteArray& wanted, int ms = 0, QByteArray* line = nullptr);
    // Forgets what was printed so far, so the next wait sees only what follows
    // (but for where the focus is).
    void clearSeen();
    const QByteArray& seen() const { return m_seen; }
    bool running() const { return m_app.state() == QProcess::Running; }
    // Whether the window's event loop takes a message on the single-instance
    // socket and answers it within `ms`, as a second launch would see it. A
    // busy machine may stall one try; a frozen window fails every try.
    bool answersWithin(int ms, int tries = 5);
    // Hands `arguments` to the running program as a second launch would; true once it took them.
    bool handOver(const QStringList& arguments, int ms = 5000);
    // Asks the program listening as `name` in this home (a program Norvale
    // started: "norvale-widgets") to quit, as a log-out would; the id of the
    // process that answered, or 0 when none did.
    qint64 askToQuit(const QString& name);
    // What the program listening as `name` in this home says it has placed; nothing while none answers.
    std::optional<QStringList> askPlaced(const QString& name, int ms = 1000);
    // Waits until Norvale has ended by itself, and gives its exit code; none when it still runs.
    std::optional<int> waitForExit(int ms);

    QString engineDir() const { return m_engine.path(); }
    QString enginePort() const { return m_port; }
    QString home() const { return m_home.path(); }
    // Where Norvale keeps its preferences in this home.
    QString prefsFile() const;

    // Says on the test's error output that `program` has ended (how, and the end
    // of what it printed in `seen`) while the test waited for `waitedFor`.
    static void reportEnd(const QProcess& program, const QByteArray& seen, const QByteArray& waitedFor);
    // Says that `program` still runs but did not do `waitedFor` in time, and where its threads are.
    static void reportStuck(const QProcess& program, const QByteArray& waitedFor);

private:
    TempDir m_engine;
    TempDir m_home;
    QProcess m_sim;
    QProcess m_app;
    QByteArray m_seen;
    // The last focus log line read, "focus <name> | <said>", kept across clearSeen().
    QByteArray m_focus;
    void readFocus();
    // Reads all the program printed before this moment.
    void readAllTold();
    QString m_port;
    QProcessEnvironment m_env;
    QProcessEnvironment m_extraEnv;
    QString m_program = TestPrograms::app();
    bool m_server = false;
    bool m_started = false;
    // Tells the display Norvale is shown on that it has ended, for its waits for a window.
    std::shared_ptr<const std::function<bool()>> m_ended;
    QStringList m_arguments;
};

} // namespace nv::test
