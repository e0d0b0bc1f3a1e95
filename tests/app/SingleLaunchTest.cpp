// Later launches of the program beside a running copy: what is too long to
// hand over is refused with its reason, a later launch's ask to quit waits
// for text the person has not sent, and copies started at the same moment
// end as one copy, whichever of them claims the instance first.
#include "AppProcess.h"
#include "TestPrograms.h"
#include "WiredApp.h"
#include "support/Patience.h"

#include "app/ShellWiring.h"
#include "core/support/Feedback.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVQuestionBox.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/shell/AppQuitGate.h"
#include "gui/support/FeedbackTextArea.h"
#include "gui/support/FeedbackView.h"
#include "platform/SingleInstance.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDirIterator>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QtConcurrent/QtConcurrentRun>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QProcessEnvironment homeOf(const nv::test::TempDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "NORVALE_CLAIM_DIR"})
        env.insert(QString::fromLatin1(name), home.path());
    return env;
}

// Ends a copy the test started, by force when it does not end when asked.
void end(QProcess& copy)
{
    copy.terminate();
    if (!copy.waitForFinished(nv::test::patient(5000))) {
        copy.kill();
        copy.waitForFinished(nv::test::patient(5000));
    }
}

// Whether a copy listens on a one-copy socket anywhere below `folder`, wherever its claim lies.
bool listensBelow(const QString& folder)
{
    const QString name = QStringLiteral("norvale-") + QString::number(::getuid());
    QDirIterator it(folder, {name}, QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QLocalSocket socket;
        socket.connectToServer(it.next());
        if (socket.waitForConnected(200))
            return true;
    }
    return false;
}

} // namespace

// A later launch with more than the running copy takes is refused, saying
// what was too much; nothing of it is dropped without a word.
TEST(SingleLaunchTest, WhatIsTooLongToHandOverIsRefusedWithItsReason)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54));
    ASSERT_TRUE(app.waitFor("installed true, engine 54 running", 20000)) << app.seen().constData();
    QProcess widgets;
    widgets.setProcessEnvironment(app.homeEnvironment());
    widgets.start(nv::TestPrograms::widgets(), {QStringLiteral("--add"), QStringLiteral("small")});
    ASSERT_TRUE(widgets.waitForStarted(nv::test::patient(10000)));
    ASSERT_TRUE(nv::test::waitUntil([&] { return app.askPlaced(QStringLiteral("norvale-widgets")).has_value(); }, 20000));

    QStringList many(32, QStringLiteral("--verbose"));
    many << QStringLiteral("norvale://today");
    const struct {
        QString program;
        QStringList arguments;
        const char* said;
    } cases[] = {
        {nv::TestPrograms::app(), {QStringLiteral("norvale://today#") + QString(70000, u'A')},
         "Norvale is already running, but that address is too long to open."},
        {nv::TestPrograms::app(), {QStringLiteral("--demo"), QString(5000, u'x')},
         "Norvale is already running, but what follows --demo is too long."},
        {nv::TestPrograms::app(), many, "Norvale is already running, but it takes at most 32 arguments at a time."},
        {nv::TestPrograms::widgets(), {QStringLiteral("--add"), QString(5000, u'm')},
         "Norvale's widgets are already running, but what follows --add is too long."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        QProcess later;
        later.setProcessEnvironment(app.homeEnvironment());
        later.setProcessChannelMode(QProcess::MergedChannels);
        later.start(c.program, c.arguments);
        ASSERT_TRUE(later.waitForFinished(nv::test::patient(20000)));
        const QByteArray said = later.readAll();
        EXPECT_EQ(later.exitCode(), 2) << said.constData();
        EXPECT_TRUE(said.contains(c.said)) << said.constData();
        EXPECT_FALSE(said.contains("did not answer")) << said.constData();
        EXPECT_FALSE(said.contains("holds the claim")) << said.constData();
    }
    EXPECT_TRUE(app.answersWithin(2000)) << "the running copy goes on answering";
    EXPECT_TRUE(app.running());
    EXPECT_EQ(widgets.state(), QProcess::Running);
    widgets.terminate();
    widgets.waitForFinished(nv::test::patient(5000));
}

TEST(SingleLaunchTest, CopiesStartedTogetherEndAsOne)
{
    for (int pair = 0; pair < 10; ++pair) {
        SCOPED_TRACE(pair);
        const nv::test::TempDir home;
        std::array<std::unique_ptr<QProcess>, 2> copies;
        for (auto& copy : copies) {
            copy = std::make_unique<QProcess>();
            copy->setProcessEnvironment(homeOf(home));
            copy->setProcessChannelMode(QProcess::MergedChannels);
        }
        for (auto& copy : copies)
            copy->start(nv::TestPrograms::app(), {QStringLiteral("norvale://today")});
        // One hands its address over and ends; the other runs on.
        QElapsedTimer clock;
        clock.start();
        const auto ended = [&] {
            return copies[0]->state() == QProcess::NotRunning || copies[1]->state() == QProcess::NotRunning;
        };
        while (!ended() && clock.elapsed() < 30000)
            copies[0]->waitForFinished(50) || copies[1]->waitForFinished(50);
        ASSERT_TRUE(ended());
        QProcess& gone = copies[0]->state() == QProcess::NotRunning ? *copies[0] : *copies[1];
        QProcess& running = &gone == copies[0].get() ? *copies[1] : *copies[0];
        const QByteArray said = gone.readAll();
        EXPECT_EQ(gone.exitCode(), 0) << said.constData();
        EXPECT_FALSE(said.contains("did not answer")) << said.constData();
        EXPECT_FALSE(running.waitForFinished(500)) << running.readAll().constData();
        end(running);
    }
}

// Every launch of one user finds the running copy, whatever runtime folder
// its session gave it: the first with one and a later one without, the other
// way round, the folder taken away whole while the copy runs, and a relative
// value (no place at all, so ignored), each launch in a working folder of its
// own where nothing is made. The temporary folder is the test's, and open to
// every user, as it is.
TEST(SingleLaunchTest, EveryLaunchFindsTheRunningCopyWhateverItsRuntimeFolder)
{
    enum class Runtime { own, none, gone, relative };
    const struct {
        const char* name;
        Runtime first, later;
    } cases[] = {
        {"the first with a runtime folder, the later without", Runtime::own, Runtime::none},
        {"the first without a runtime folder, the later with one", Runtime::none, Runtime::own},
        {"the runtime folder removed whole while the copy runs", Runtime::own, Runtime::gone},
        {"a relative runtime folder", Runtime::relative, Runtime::relative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nv::test::TempDir home;
        const QString runtime = home.filePath("run");
        ASSERT_TRUE(QDir().mkdir(runtime) && ::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        ASSERT_TRUE(QDir().mkdir(home.filePath("tmp")) && ::chmod(QFile::encodeName(home.filePath("tmp")).constData(), 01777) == 0);
        const auto launch = [&](Runtime kind, const QString& work) {
            auto copy = std::make_unique<QProcess>();
            QProcessEnvironment env = homeOf(home);
            env.insert("TMPDIR", home.filePath("tmp"));
            if (kind == Runtime::none)
                env.remove("XDG_RUNTIME_DIR");
            else
                env.insert("XDG_RUNTIME_DIR", kind == Runtime::relative ? QStringLiteral("run") : runtime);
            EXPECT_TRUE(QDir().mkpath(home.filePath(work)));
            copy->setWorkingDirectory(home.filePath(work));
            copy->setProcessEnvironment(env);
            copy->setProcessChannelMode(QProcess::MergedChannels);
            copy->start(nv::TestPrograms::app(), {QStringLiteral("norvale://today")});
            return copy;
        };
        const auto first = launch(c.first, "first");
        ASSERT_TRUE(nv::test::waitUntil([&] { return listensBelow(home.path()); }, 30000)) << first->readAll().constData();
        if (c.later == Runtime::gone) {
            ASSERT_TRUE(QDir(runtime).removeRecursively());
        }

        const auto later = launch(c.later, "later");
        const bool ended = later->waitForFinished(nv::test::patient(20000));
        const QByteArray said = later->readAll();
        EXPECT_TRUE(ended) << "a second copy runs: " << said.constData();
        EXPECT_EQ(later->exitCode(), 0) << said.constData();
        EXPECT_EQ(first->state(), QProcess::Running) << first->readAll().constData();
        if (c.first == Runtime::relative) {
            EXPECT_TRUE(QDir(home.filePath("first")).isEmpty()) << "nothing made in the working folder";
            EXPECT_TRUE(QDir(home.filePath("later")).isEmpty()) << "nothing made in the working folder";
        }
        end(*later);
        end(*first);
    }
}

// Another local user (or the person's own old folder) holds the claim's fixed
// place in the temporary folder: a folder of theirs, one open to all, a link,
// a file or a FIFO. The first copy says why it cannot claim there and claims
// in a folder only this user can write; a later launch hands its address to
// it, so one copy runs and no two copies save over each other's settings.
TEST(SingleLaunchTest, OneCopyRunsWhateverHoldsTheClaimsPlace)
{
    const QString uid = QString::number(::getuid());
    const struct {
        const char* name;
        std::function<bool(const QString&)> plant;
        const char* said;
    } cases[] = {
        {"another user's folder", [](const QString& at) {
             return ::geteuid() == 0 && QDir().mkdir(at) && ::chmod(QFile::encodeName(at).constData(), 0700) == 0
                 && ::chown(QFile::encodeName(at).constData(), 65534, 65534) == 0;
         }, "(it belongs to another user, uid 65534)"},
        {"another user's folder open to all", [](const QString& at) {
             return ::geteuid() == 0 && QDir().mkdir(at) && ::chown(QFile::encodeName(at).constData(), 65534, 65534) == 0
                 && ::chmod(QFile::encodeName(at).constData(), 0777) == 0;
         }, "(it belongs to another user, uid 65534)"},
        {"a link", [](const QString& at) { return QFile::link(QStringLiteral("/tmp"), at); },
         "(it is a link, never followed)"},
        {"a file", [](const QString& at) {
             QFile file(at);
             return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
         }, "(it is not a folder)"},
        {"a FIFO", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0666) == 0; },
         "(it is not a folder)"},
        {"the person's own folder open to others", [](const QString& at) {
             return QDir().mkdir(at) && ::chmod(QFile::encodeName(at).constData(), 0755) == 0;
         }, "was open to others (mode 0755); made it 0700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nv::test::TempDir home;
        const QString place = home.filePath(QStringLiteral("norvale-") + uid);
        if (!c.plant(place)) {
            EXPECT_NE(::geteuid(), 0u);
            continue;
        }
        const auto launch = [&] {
            auto copy = std::make_unique<QProcess>();
            copy->setProcessEnvironment(homeOf(home));
            copy->setProcessChannelMode(QProcess::MergedChannels);
            copy->start(nv::TestPrograms::app(), {QStringLiteral("norvale://today")});
            return copy;
        };
        const auto first = launch();
        ASSERT_TRUE(nv::test::waitUntil([&] { return listensBelow(home.path()); }, 30000)) << first->readAll().constData();
        const auto later = launch();
        const bool ended = later->waitForFinished(nv::test::patient(20000));
        const QByteArray said = later->readAll();
        EXPECT_TRUE(ended) << "a second copy runs: " << said.constData();
        EXPECT_EQ(later->exitCode(), 0) << said.constData();
        EXPECT_EQ(first->state(), QProcess::Running);
        end(*first);
        const QByteArray told = first->readAll();
        EXPECT_TRUE(told.contains(c.said)) << told.constData();
        const QFileInfo planted(place);
        if (planted.isDir() && !planted.isSymLink() && planted.ownerId() != ::getuid()) {
            EXPECT_TRUE(QDir(place).isEmpty()) << "nothing made in another user's folder";
        }
        if (!planted.isSymLink() && planted.ownerId() == ::getuid() && planted.isDir()) {
            EXPECT_EQ(planted.permissions() & 0x0077, 0) << "closed to others";
        }
    }
}

// The move to the applications folder asks the running copy to quit. With a
// suggestion half written in its sheet, the copy does not vanish with it: it
// refuses for now and asks the person, who may keep writing or quit. Any field
// the person typed in counts: the reason, the site alone (also while the other
// kind shows), the reply address alone.
TEST(SingleLaunchTest, ALaterLaunchsQuitAskWaitsForTextThatIsNotSent)
{
    nv::test::WiredApp app(QStringLiteral("quit-ask"));
    ASSERT_FALSE(nv::ShellWiring::claimInstance(app.instance, {}).has_value());
    int quits = 0;
    nv::AppQuitGate::setQuitter([&] { ++quits; });
    app.window->show();
    auto* sheet = nv::FeedbackView::openSite(app.window.get(), {}, {});
    const auto ask = [&] {
        auto answer = QtConcurrent::run([path = app.instance.socketPath()] {
            return nv::platform::SingleInstance::askToQuit(path, 5000);
        });
        EXPECT_TRUE(nv::test::waitUntil([&] { return answer.isFinished(); }, 10000));
        return answer.result();
    };
    const auto question = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("nv.quit.unsent") && w->isVisible())
                return qobject_cast<nv::NVQuestionBox*>(w);
        return static_cast<nv::NVQuestionBox*>(nullptr);
    };

    // Nothing written yet: the copy quits as asked.
    EXPECT_EQ(ask(), nv::platform::SingleInstance::QuitAnswer::agreed);
    EXPECT_EQ(quits, 1);

    using Kind = nv::Feedback::Kind;
    const struct {
        const char* name;
        Kind typedIn;
        std::function<QWidget*()> field;
        std::function<QString()> text;
        QString typed;
        Kind shown;
    } cases[] = {
        {"the suggestion", Kind::improvement, [&] { return sheet->textArea()->editor(); },
         [&] { return sheet->textArea()->text(); }, QStringLiteral("A quieter evening mode"), Kind::improvement},
        {"the site alone", Kind::site, [&] { return sheet->website()->input(); }, [&] { return sheet->website()->text(); },
         QStringLiteral("doomscroll.example"), Kind::site},
        {"the site, with the other kind showing", Kind::site, [&] { return sheet->website()->input(); },
         [&] { return sheet->website()->text(); }, QStringLiteral("doomscroll.example"), Kind::improvement},
        {"the address alone", Kind::site, [&] { return sheet->email()->input(); }, [&] { return sheet->email()->text(); },
         QStringLiteral("ada@example.org"), Kind::site},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sheet->kindBar()->setSelection(int(c.typedIn));
        QTest::keyClicks(c.field(), c.typed);
        sheet->kindBar()->setSelection(int(c.shown));
        EXPECT_EQ(ask(), nv::platform::SingleInstance::QuitAnswer::refused);
        EXPECT_EQ(quits, 1) << "not while the text is there";
        nv::NVQuestionBox* box = question();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), QStringLiteral("What you wrote here is not sent yet. It is lost when Norvale quits."));
        if (c.typedIn == Kind::improvement) {
            nv::test::WiredApp::settle();
            EXPECT_FALSE(nv::test::saveScreen(box, "quit-unsent-question").isEmpty());
            // Asked again meanwhile, the one question comes forward.
            EXPECT_EQ(ask(), nv::platform::SingleInstance::QuitAnswer::refused);
        }
        QTest::mouseClick(box->stayButton(), Qt::LeftButton);
        EXPECT_TRUE(nv::test::waitUntil([&] { return !question(); }, 2000));
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(c.text(), c.typed);
        // Taken out again, for the next field on its own.
        sheet->textArea()->setText({});
        sheet->website()->setText({});
        sheet->email()->setText({});
        EXPECT_EQ(ask(), nv::platform::SingleInstance::QuitAnswer::agreed) << "a blank sheet holds nothing";
        EXPECT_EQ(quits, 2);
        quits = 1;
    }

    QTest::keyClicks(sheet->email()->input(), QStringLiteral("ada@example.org"));
    ASSERT_EQ(ask(), nv::platform::SingleInstance::QuitAnswer::refused);
    nv::NVQuestionBox* box = question();
    ASSERT_TRUE(box);
    QTest::mouseClick(box->goButton(), Qt::LeftButton);
    EXPECT_TRUE(nv::test::waitUntil([&] { return quits == 2; }, 2000));
    nv::AppQuitGate::setQuitter({});
    sheet->close();
}
