// norvale-engine-sim: runs the engine stand-in until it is told to stop.
// Prints "listening on 127.0.0.1:<port>" once it accepts connections, and
// "server at <address>" next when it plays the maker's server too.
#include "tools/engine-sim/AboutMeReplies.h"
#include "tools/engine-sim/AccountReplies.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/EngineSim.h"
#include "tools/engine-sim/FactsEngine.h"
#include "tools/engine-sim/FeatureEngine.h"
#include "tools/engine-sim/GrowthEngine.h"
#include "tools/engine-sim/HelpEngine.h"
#include "tools/engine-sim/MakerServer.h"
#include "tools/engine-sim/PackServer.h"
#include "tools/engine-sim/SelfTestEngine.h"
#include "tools/engine-sim/SetupEngine.h"
#include "tools/engine-sim/ShieldEngine.h"
#include "tools/engine-sim/SimUninstaller.h"
#include "tools/engine-sim/SimGate.h"
#include "tools/engine-sim/SimInstaller.h"
#include "tools/engine-sim/StatsEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "tools/engine-sim/StudyEngine.h"
#include "tools/engine-sim/TopupEngine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <ctime>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norvale-engine-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in for the Norvale filtering engine's control channel."));
    parser.addHelpOption();
    const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("Engine folder to write version and app-token into."), QStringLiteral("folder"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Engine version to report."), QStringLiteral("number"), QStringLiteral("45"));
    const QCommandLineOption replies(QStringLiteral("replies"), QStringLiteral("JSON file of replies by \"action\" or \"action/op\"."), QStringLiteral("file"));
    const QCommandLineOption chunked(QStringLiteral("chunked"), QStringLiteral("Send answers with chunked transfer coding."));
    const QCommandLineOption notInstalled(QStringLiteral("not-installed"),
                                          QStringLiteral("Start as if the engine were not installed yet (the first run shows)."));
    const QCommandLineOption installerVersion(
        QStringLiteral("installer-version"),
        QStringLiteral("Engine version the installer it hands over carries (default: --version); once that installer has run, "
                       "the stand-in answers as that version."),
        QStringLiteral("number"));
    const QCommandLineOption gate(QStringLiteral("update-gate"),
                                  QStringLiteral("The update gate to answer: \"required\", \"notes\" (release notes to show) or a JSON file of its members."),
                                  QStringLiteral("gate"));
    const QCommandLineOption studyRefusal(QStringLiteral("study-refusal"),
                                          QStringLiteral("Refuse every study operation with this code (unknown_op, signed_out, exam_locked)."),
                                          QStringLiteral("code"));
    const QCommandLineOption slowMode(QStringLiteral("deep-slow-mode"),
                                      QStringLiteral("The slow exit of Deep Focus sessions: \"off\", \"auto\" (the default) or \"on\"."),
                                      QStringLiteral("mode"));
    const QCommandLineOption topupSheet(QStringLiteral("prompt-sheet"),
                                        QStringLiteral("The server's prompt asks for its top-up suggestion sheet."));
    const QCommandLineOption keepBanner(QStringLiteral("keep-banner"),
                                        QStringLiteral("The server's prompt asks for the keep banner on the Today page."));
    const QCommandLineOption passSeconds(QStringLiteral("pass-seconds"),
                                         QStringLiteral("Scrolling passes bought last this many seconds instead of their minutes."),
                                         QStringLiteral("seconds"));
    const QCommandLineOption deepSeconds(QStringLiteral("deep-seconds"),
                                         QStringLiteral("Deep Focus sessions started last this many seconds instead of their minutes."),
                                         QStringLiteral("seconds"));
    const QCommandLineOption signedOut(QStringLiteral("signed-out"),
                                       QStringLiteral("The day starts signed out; the sign-in codes sent are printed."));
    const QCommandLineOption noEmail(QStringLiteral("no-email"),
                                     QStringLiteral("The account has a phone number and no e-mail address yet."));
    const QCommandLineOption serverPort(QStringLiteral("server-port"),
                                        QStringLiteral("Also play the maker's server on this port of 127.0.0.1 (0: any free one)."),
                                        QStringLiteral("port"));
    const QCommandLineOption serverKeys(QStringLiteral("server-keys"),
                                        QStringLiteral("The server's public key set (JSON Web Key Set), which the engine holds too."),
                                        QStringLiteral("file"));
    const QCommandLineOption usedUp(QStringLiteral("used-up"),
                                    QStringLiteral("The day starts with this site's daily minutes used up (yt or ig)."),
                                    QStringLiteral("site"));
    parser.addOptions({dir, port, version, installerVersion, replies, chunked, notInstalled, gate, studyRefusal, slowMode,
                       topupSheet, keepBanner, passSeconds, deepSeconds, signedOut, noEmail, serverPort, serverKeys, usedUp});
    parser.process(app);

    const QString usedUpSite = parser.value(usedUp);
    if (parser.isSet(usedUp) && usedUpSite != u"yt" && usedUpSite != u"ig") {
        std::fprintf(stderr, "norvale-engine-sim: --used-up takes yt or ig\n");
        return 2;
    }

    bool portOk = false;
    bool versionOk = false;
    const uint portValue = parser.value(port).toUInt(&portOk);
    const qint64 versionValue = parser.value(version).toLongLong(&versionOk);
    bool carriedOk = true;
    const qint64 carriedVersion =
        parser.isSet(installerVersion) ? parser.value(installerVersion).toLongLong(&carriedOk) : versionValue;
    if (!portOk || portValue > 65535 || !versionOk || !carriedOk) {
        std::fprintf(stderr, "norvale-engine-sim: --port takes 0 to 65535, --version and --installer-version a whole number\n");
        return 2;
    }

    nv::sim::EngineSim::Options options;
    options.dir = parser.value(dir);
    options.port = quint16(portValue);
    options.version = versionValue;
    nv::sim::EngineSim sim(options);
    // Stateful feature replies first, so a --replies file can still override them.
    nv::sim::FeatureEngine features(sim);
    features.setDir(options.dir);
    // One account: the world's account.json follows the account operations.
    nv::sim::SimWorld world(options.dir);
    nv::sim::AccountStart account;
    // A first run is a new person's, who has not signed in yet.
    account.linked = !parser.isSet(signedOut) && !parser.isSet(notInstalled);
    if (!parser.isSet(noEmail))
        account.email = QStringLiteral("s***@example.com");
    else
        account.email.clear();
    account.linkChanged = [&world](bool linked, const QString& email) { world.setLinked(linked, email); };
    // No mail goes out: the code shows where the person started the stand-in.
    account.codeSent = [](const QString& to, const QString& code) {
        std::fprintf(stderr, "norvale-engine-sim: the sign-in code for %s is %s\n", qPrintable(to), qPrintable(code));
    };
    world.setStarterAccount(account.linked, account.email);
    nv::sim::installAccountReplies(sim, account);
    nv::sim::installAboutMeReplies(sim);
    nv::sim::DeskEngine desks(sim);
    nv::sim::HelpEngine help(sim, desks);
    nv::sim::SetupEngine setup(sim);
    nv::sim::FactsEngine facts(sim);
    nv::sim::StatsEngine stats(sim);
    stats.setWeeklyEmail([&features] { return features.weeklyEmail(); });
    // An engine installed now has counted nothing before today; its
    // statistics and its state file's history tell the same days.
    const std::optional<QDate> firstDay =
        parser.isSet(notInstalled) ? std::optional<QDate>(QDate::currentDate()) : std::nullopt;
    stats.setFirstDay(firstDay);
    nv::sim::GrowthEngine growth(sim);
    nv::sim::installShieldReplies(sim, options.dir);
    // The removal steps run its own uninstaller in a dev-overrides build.
    if (!options.dir.isEmpty())
        nv::sim::writeUninstaller(options.dir);
    // The self-test's probe and the diagnostics reports, written to a file.
    nv::sim::SelfTestEngine selfTest(sim, options.dir);
    nv::sim::StudyEngine study(sim, options.dir);
    // A window of the plan closes what it names while it is on.
    world.followStudy(&study);
    if (parser.isSet(studyRefusal))
        study.setRefusal(parser.value(studyRefusal));
    // Limits, doors, the wallet and deep focus remember what was asked too.
    world.install(sim);
    // Today's figures are the day's use.
    stats.setTodayMinutes([&world] { return world.usedToday() / 60; });
    if (parser.isSet(slowMode))
        world.setDeepSlowMode(parser.value(slowMode));
    world.setPromptSheet(parser.isSet(topupSheet));
    world.setPromptBanner(parser.isSet(keepBanner));
    // A number of seconds up to a day, else the stand-in will not start.
    const auto readSeconds = [&parser](const QCommandLineOption& option, double& seconds) {
        bool secondsOk = false;
        seconds = parser.value(option).toDouble(&secondsOk);
        if (secondsOk && seconds > 0 && seconds <= 86400)
            return true;
        std::fprintf(stderr, "norvale-engine-sim: --%s wants a number of seconds up to a day\n",
                     qPrintable(option.names().constFirst()));
        return false;
    };
    double seconds = 0;
    if (parser.isSet(passSeconds)) {
        if (!readSeconds(passSeconds, seconds))
            return 2;
        world.setPassSeconds(seconds);
    }
    if (parser.isSet(deepSeconds)) {
        if (!readSeconds(deepSeconds, seconds))
            return 2;
        world.setDeepSeconds(seconds);
    }
    // Top-up refusals, the wallet's state question and top-up refunds, in front of the world's wallet.
    nv::sim::TopupEngine topups(sim, world);
    // An installed engine with a day under way, for trying the application by hand.
    const auto startDay = [&] {
        world.setWalletPage(true);
        world.writeStarterDay();
        world.setStory(firstDay);
        // A site already used up gives its doors and the wallet's spending something to open.
        if (!usedUpSite.isEmpty())
            world.useUp(usedUpSite);
        // A top-up's page counts as paid a few seconds after it opened, and some top-ups may be given back.
        topups.setPayAfter(8);
        topups.writeStarterList(double(QDateTime::currentSecsSinceEpoch()));
        // Something for the Today page's notices and one support answer to be notified of.
        const double t = double(QDateTime::currentSecsSinceEpoch());
        help.setNotices(QJsonArray{
            QJsonObject{{QStringLiteral("id"), QStringLiteral("nt_welcome")},
                        {QStringLiteral("kind"), QStringLiteral("news")},
                        {QStringLiteral("title"), QStringLiteral("Quieter evenings")},
                        {QStringLiteral("body"), QStringLiteral("Study windows can now keep sites closed after 9 pm.")},
                        {QStringLiteral("created_at"), t - 3600}},
            QJsonObject{{QStringLiteral("id"), QStringLiteral("nt_answer")},
                        {QStringLiteral("kind"), QStringLiteral("support.reply")},
                        {QStringLiteral("title"), QStringLiteral("NV-4100")},
                        {QStringLiteral("body"), QStringLiteral("Support answered your question about refunds.")},
                        {QStringLiteral("created_at"), t - 600}}});
        help.setTickets(QJsonArray{QJsonObject{
            {QStringLiteral("id"), QStringLiteral("tk_0")},
            {QStringLiteral("ref"), QStringLiteral("NV-4100")},
            {QStringLiteral("topic"), QStringLiteral("refund")},
            {QStringLiteral("created_at"), t - 86400},
            {QStringLiteral("messages"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("m0")}, {QStringLiteral("from"), QStringLiteral("you")},
                                    {QStringLiteral("text"), QStringLiteral("Can I get yesterday's top-up back?")},
                                    {QStringLiteral("at"), t - 86400}},
                        QJsonObject{{QStringLiteral("id"), QStringLiteral("m1")}, {QStringLiteral("from"), QStringLiteral("support")},
                                    {QStringLiteral("text"), QStringLiteral("Yes: it is on its way back to your card.")},
                                    {QStringLiteral("at"), t - 600}}}}}});
    };
    QString error;
    // Not installed yet: the day begins once the installer it hands over has run.
    const bool waitsForInstall = !options.dir.isEmpty() && parser.isSet(notInstalled);
    // Its password-dialog stand-in also runs the removal steps' uninstaller, so it is there either way.
    if (!options.dir.isEmpty() && !nv::sim::SimInstaller::write(options.dir, carriedVersion, &error)) {
        std::fprintf(stderr, "norvale-engine-sim: %s\n", qPrintable(error));
        return 1;
    }
    if (!options.dir.isEmpty() && !parser.isSet(notInstalled))
        startDay();
    if (parser.isSet(gate)) {
        const std::optional<QJsonObject> members = nv::sim::SimGate::members(parser.value(gate), &error);
        if (!members) {
            std::fprintf(stderr, "norvale-engine-sim: %s\n", qPrintable(error));
            return 2;
        }
        // A file is read again at every request, so the gate can change while the stand-in runs.
        if (parser.value(gate) == u"required" || parser.value(gate) == u"notes")
            features.setUpdateGate(*members);
        else
            features.setUpdateGateFile(parser.value(gate));
    }
    if (parser.isSet(replies)) {
        QFile file(parser.value(replies));
        if (!file.open(QIODevice::ReadOnly) || !sim.loadReplies(file.readAll(), &error)) {
            std::fprintf(stderr, "norvale-engine-sim: %s\n", qPrintable(error.isEmpty() ? file.errorString() : error));
            return 2;
        }
    }
    sim.setChunked(parser.isSet(chunked));

    // The maker's server runs on a thread of its own, through its event loop.
    QThread serverThread;
    nv::sim::PackServer* server = nullptr;
    const auto stopServer = [&] {
        if (!server)
            return;
        // The server lives on its thread; it goes there too.
        QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    };
    if (parser.isSet(serverPort)) {
        const uint serverPortValue = parser.value(serverPort).toUInt(&portOk);
        QFile keysFile(parser.value(serverKeys));
        if (!portOk || serverPortValue > 65535 || !keysFile.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "norvale-engine-sim: --server-port takes 0 to 65535, with --server-keys naming "
                                 "a readable file\n");
            return 2;
        }
        const QByteArray keySet = keysFile.readAll();
        if (!options.dir.isEmpty() && !nv::sim::MakerServer::writeKeys(options.dir, keySet, &error)) {
            std::fprintf(stderr, "norvale-engine-sim: %s\n", qPrintable(error));
            return 1;
        }
        server = new nv::sim::PackServer;
        server->moveToThread(&serverThread);
        serverThread.start();
        bool listening = false;
        QMetaObject::invokeMethod(
            server,
            [&] {
                listening = server->start(quint16(serverPortValue));
                nv::sim::MakerServer::serve(*server, options.dir);
            },
            Qt::BlockingQueuedConnection);
        if (!listening) {
            std::fprintf(stderr, "norvale-engine-sim: port %u of 127.0.0.1 is taken, so the server cannot answer there\n",
                         serverPortValue);
            stopServer();
            return 1;
        }
        world.setCheckoutBase(server->baseURL() + QStringLiteral("/checkout/"));
    }

    // The server thread inherits this mask, so only the wait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (!sim.start(&error)) {
        std::fprintf(stderr, "norvale-engine-sim: %s\n", qPrintable(error));
        stopServer();
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u\n", unsigned(sim.port()));
    if (server)
        std::printf("server at %s\n", qPrintable(server->baseURL()));
    std::fflush(stdout);

    if (waitsForInstall)
        std::printf("installer in %s\n", qPrintable(nv::sim::SimInstaller::folder(options.dir)));
    std::fflush(stdout);
    bool dayStarted = !waitsForInstall;
    const timespec tick{0, 250'000'000};
    // An installed engine checks its own health every half minute or so.
    constexpr int kHealthTicks = 120;
    int ticks = 0;
    while (sigtimedwait(&stopSignals, nullptr, &tick) < 0) {
        if (dayStarted && ++ticks % kHealthTicks == 0)
            world.checkHealthAgain();
        // A window of the plan opens or ends as the clock goes on.
        if (dayStarted)
            world.scheduleChanged();
        if (options.dir.isEmpty() || !nv::sim::SimInstaller::ran(options.dir))
            continue;
        // The engine now is the one the installer carried.
        if (!sim.setVersion(carriedVersion))
            std::fprintf(stderr, "norvale-engine-sim: cannot write the version into %s\n", qPrintable(options.dir));
        world.checkHealthAgain();
        if (!dayStarted) {
            world.setDailyLimits(nv::sim::SimInstaller::limits(options.dir));
            startDay();
            dayStarted = true;
            std::printf("installed\n");
        } else {
            std::printf("updated to %lld\n", static_cast<long long>(carriedVersion));
        }
        std::fflush(stdout);
        // Read once: the next run, an update, is seen again.
        nv::sim::SimInstaller::forgetRun(options.dir);
    }
    sim.stop();
    stopServer();
    return 0;
}
