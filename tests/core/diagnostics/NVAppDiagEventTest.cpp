/*
 * Covers the path of a diagnostic event: params() validates and encodes it, the engine call sends
 * it, and AppDiagnostics decides whether it may go at all. Sending needs consent and room under a
 * cap of 30 events in 60 seconds, and delivery happens on the background pool. AppDiagnostics is
 * one shared object, so the tests that send events reset it first, and later take out the recorder
 * and clock that refer to their local variables. A marker on disk tells the next launch whether
 * the last run quit.
 */
#include "core/diagnostics/AppDiagnostics.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/diagnostics/EngineDiag.h"
#include "core/diagnostics/NVAppDiagEvent.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Builds an event that passes validation as it stands, so a test that changes one field knows that
// field caused a refusal.
NVAppDiagEvent event(const QString& name = QStringLiteral("app.error"))
{
    NVAppDiagEvent e;
    e.kind = NVAppDiagEvent::Kind::error;
    e.name = name;
    e.level = NVAppDiagEvent::Level::warn;
    return e;
}

// Undoes the two layers of the "a" parameter, URL-safe Base64 around JSON; text that is not a JSON
// object comes back as an empty object.
QJsonObject decodeAttrs(const QString& a)
{
    return QJsonDocument::fromJson(QByteArray::fromBase64(a.toLatin1(), QByteArray::Base64UrlEncoding)).object();
}

// Collects what the sender hands on, from the thread pool.
struct Sink {
    QMutex lock;
    QList<NVAppDiagEvent> events;
    // The recorder keeps a pointer to this sink, so it must be taken out of the shared
    // AppDiagnostics before the sink goes out of scope.
    AppDiagnostics::Recorder recorder()
    {
        return [this](const NVAppDiagEvent& e) {
            QMutexLocker locker(&lock);
            events.append(e);
            return true;
        };
    }
    qsizetype count()
    {
        // Wait before taking the lock: a worker needs the same lock to append, so waiting while
        // holding it would never end.
        nv::backgroundPool().waitForDone();
        QMutexLocker locker(&lock);
        return events.size();
    }
};

} // namespace

TEST(NVAppDiagEventTest, NamesComponentsAndDurations)
{
    EXPECT_TRUE(event().params());
    for (const QString& bad : {QStringLiteral("App.error"), QStringLiteral("app error"), QString(81, u'a'), QString()})
        EXPECT_FALSE(event(bad).params()) << qPrintable(bad);
    EXPECT_TRUE(event(QString(80, u'a')).params());

    auto e = event();
    e.component = QStringLiteral("app.engine");
    EXPECT_EQ(e.params()->value(QStringLiteral("component")), u"app.engine");
    // One character over the limit refuses the whole event; the component is not merely left out.
    e.component = QString(41, u'a');
    EXPECT_FALSE(e.params());

    // Gives the encoded duration, or nothing when params() refuses the event. Halves round up, so
    // 12.5 becomes "13", while negative and non-finite values are refused, as is 1e19, which does
    // not fit a signed 64-bit integer.
    const auto ms = [](double v) {
        auto e = event();
        e.ms = v;
        const auto p = e.params();
        return p ? std::optional(p->value(QStringLiteral("ms"))) : std::nullopt;
    };
    EXPECT_EQ(ms(12.5), u"13");
    EXPECT_EQ(ms(12.49), u"12");
    EXPECT_EQ(ms(0), u"0");
    EXPECT_FALSE(ms(-1));
    EXPECT_FALSE(ms(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ms(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(ms(1e19));

    auto m = event();
    m.msg = QString(600, u'x');
    EXPECT_EQ(m.params()->value(QStringLiteral("msg")).size(), 500);
    m.msg = QString();
    EXPECT_FALSE(m.params()->contains(QStringLiteral("msg")));
    // A cut never splits a character made of several code points.
    m.msg = QString(499, u'x') + QStringLiteral("👍🏽");
    // The emoji with its skin tone takes four UTF-16 units, so the string is 503 units long. It
    // counts as one character, making 500 in all, and nothing is cut.
    EXPECT_EQ(m.params()->value(QStringLiteral("msg")), m.msg);
    const auto p = event().params();
    EXPECT_EQ(p->value(QStringLiteral("kind")), u"error");
    EXPECT_EQ(p->value(QStringLiteral("level")), u"warn");
}

TEST(NVAppDiagEventTest, Attributes)
{
    auto e = event();
    // The email key must be missing from the decoded result, which shows that unlisted attributes
    // are dropped without refusing the event.
    e.attrs = QJsonObject{{"error_code", "bad/code?"}, {"count", 3}, {"email", "a@b.c"}};
    const QString a = e.params()->value(QStringLiteral("a"));
    EXPECT_FALSE(a.contains(u'+') || a.contains(u'/') || a.contains(u'='));
    EXPECT_EQ(decodeAttrs(a), (QJsonObject{{"error_code", "bad/code?"}, {"count", 3}}));
    // Sorted keys and an escaped slash, as the engine's writer does.
    EXPECT_EQ(QByteArray::fromBase64(a.toLatin1(), QByteArray::Base64UrlEncoding),
              QByteArray(R"({"count":3,"error_code":"bad\/code?"})"));

    // A known key is not enough: a boolean count and an array screen are dropped too. With nothing
    // left, "a" is omitted instead of carrying an empty object.
    e.attrs = QJsonObject{{"count", true}, {"screen", QJsonArray{1}}, {"name", "x"}};
    EXPECT_FALSE(e.params()->contains(QStringLiteral("a")));
    // Oversized attributes cost the event its "a" parameter, but the event itself still goes.
    e.attrs = QJsonObject{{"route", QString(3000, u'r')}};
    ASSERT_TRUE(e.params());
    EXPECT_FALSE(e.params()->contains(QStringLiteral("a")));
}

TEST(NVAppDiagEventTest, Routes)
{
    EXPECT_EQ(NVAppDiagEvent::route(QStringLiteral("account"), QStringLiteral("otp-send")), u"/account/otp-send");
    EXPECT_EQ(NVAppDiagEvent::route(QStringLiteral("account"), QString()), u"/account");
    EXPECT_FALSE(NVAppDiagEvent::route(QStringLiteral("acc ount"), QString()));
    EXPECT_FALSE(NVAppDiagEvent::route(QStringLiteral("account?"), QString()));
    EXPECT_FALSE(NVAppDiagEvent::route(QStringLiteral("account"), QStringLiteral("/x")));
    // In a regular expression "$" also matches before a final newline, so this case needs its own
    // check.
    EXPECT_FALSE(NVAppDiagEvent::route(QStringLiteral("account\n"), QString()));
    // The leading slash counts towards the length: 79 letters make a route of 80 characters, which
    // passes, and 80 letters make 81.
    EXPECT_FALSE(NVAppDiagEvent::route(QString(80, u'a'), QString()));
    EXPECT_TRUE(NVAppDiagEvent::route(QString(79, u'a'), QString()));
}

TEST(EngineDiagTest, RecordsThroughTheEngine)
{
    test::SimEngine engine;
    engine->setReply(QStringLiteral("diag"), QStringLiteral("app"), {{"ok", true}, {"recorded", true}});
    auto e = event();
    e.attrs = QJsonObject{{"count", 2}};
    EXPECT_TRUE(Engine::recordAppEvent(e));
    const auto sent = engine->requests().last();
    EXPECT_EQ(sent.action, u"diag");
    EXPECT_EQ(sent.items.value(QStringLiteral("op")), u"app");
    EXPECT_EQ(sent.items.value(QStringLiteral("name")), u"app.error");
    EXPECT_TRUE(sent.items.contains(QStringLiteral("a")));

    // A reply with ok but without recorded means the event was not stored, so the call must return
    // false.
    engine->setReply(QStringLiteral("diag"), QStringLiteral("app"), {{"ok", true}});
    EXPECT_FALSE(Engine::recordAppEvent(e));
    EXPECT_FALSE(Engine::recordAppEvent(event(QStringLiteral("Bad"))));

    engine.folder().version(QStringLiteral("34"));
    // Cleared after the version change, so that an empty list proves the refused call sent no
    // request.
    engine->clearRequests();
    EXPECT_FALSE(Engine::recordAppEvent(e));
    EXPECT_TRUE(engine->requests().isEmpty());
}

TEST(AppDiagnosticsTest, ConsentCapAndCrashReport)
{
    AppDiagnostics& d = AppDiagnostics::shared();
    d.reset();
    Sink sink;
    double now = 1000;
    d.setRecorder(sink.recorder());
    d.setNow([&now] { return now; });

    // An event sent before consent is dropped, not queued: the count is still 0 after consent is
    // given below.
    d.send(event());
    EXPECT_EQ(sink.count(), 0); // not allowed yet
    d.setAllowed(true);
    d.send(event(QStringLiteral("Bad name")));
    EXPECT_EQ(sink.count(), 0);
    // The badly named event used no place under the cap, so the first 30 of these 35 pass and the
    // other five are lost.
    for (int i = 0; i < 35; ++i)
        d.send(event());
    EXPECT_EQ(sink.count(), 30);
    // At 1059 the sends made at 1000 are 59 seconds old and still count. At 1060 they are 60
    // seconds old and leave the window, so one more event passes.
    now += 59;
    d.send(event());
    EXPECT_EQ(sink.count(), 30);
    now += 1;
    d.send(event());
    EXPECT_EQ(sink.count(), 31);

    // A crash of the previous run waits for consent, then goes once.
    d.reset();
    // reset() has withdrawn consent but kept the recorder, which is why the crash report can still
    // reach the same sink once consent returns.
    now += 100;
    d.previousRunCrashed();
    EXPECT_EQ(sink.count(), 31);
    d.setAllowed(true);
    EXPECT_EQ(sink.count(), 32);
    // Switching consent off and on again must not repeat the report.
    d.setAllowed(false);
    d.setAllowed(true);
    EXPECT_EQ(sink.count(), 32);
    {
        QMutexLocker locker(&sink.lock);
        const NVAppDiagEvent crash = sink.events.last();
        EXPECT_EQ(crash.name, u"app.crash");
        EXPECT_EQ(crash.msg, u"The previous run ended without quitting.");
        EXPECT_EQ(crash.attrs.value(QStringLiteral("count")).toInt(), 1);
    }

    d.reset();
    d.setRecorder({});
    d.setNow({});
}

TEST(AppDiagnosticsTest, AClockSetBackDoesNotSilenceTheCap)
{
    AppDiagnostics& d = AppDiagnostics::shared();
    d.reset();
    Sink sink;
    d.setRecorder(sink.recorder());
    d.setAllowed(true);
    double now = 10'000;
    d.setNow([&now] { return now; });
    for (int i = 0; i < 30; ++i)
        d.send(event());
    ASSERT_EQ(sink.count(), 30);
    // The clock falls from 10,000 to 6,400, which gives the earlier sends an age of -3600. Testing
    // only for an age under 60 seconds would block sending for over an hour.
    now -= 3600;
    d.send(event());
    EXPECT_EQ(sink.count(), 31) << "an hour back, the earlier sends no longer hold the cap";

    // By default the cap does not read the time of day at all.
    d.reset();
    d.setAllowed(true);
    d.setNow({});
    Clock::setSource([] { return QDateTime::fromSecsSinceEpoch(1'800'000'000); });
    for (int i = 0; i < 30; ++i)
        d.send(event());
    // 31 events from before plus 30 new ones; the reset emptied the window but left the recorder
    // in place.
    ASSERT_EQ(sink.count(), 61);
    Clock::setSource([] { return QDateTime::fromSecsSinceEpoch(1'800'000'000 + 120); });
    d.send(event());
    EXPECT_EQ(sink.count(), 61) << "two minutes of wall clock are not two minutes";
    Clock::reset();
    d.reset();
    d.setRecorder({});
}

TEST(AppDiagnosticsTest, RunMarker)
{
    test::TempDir dir;
    AppDiagnostics& d = AppDiagnostics::shared();
    d.setMarkerFile(dir.filePath(QStringLiteral("app/run.marker")));
    EXPECT_FALSE(d.checkAndMarkRun());
    // The first call found no marker and left one behind, so the second takes it for a run that
    // never ended; markQuit() removes it again.
    EXPECT_TRUE(d.checkAndMarkRun()); // this run never quit
    d.markQuit();
    EXPECT_FALSE(d.checkAndMarkRun());
    d.markQuit();
    d.setMarkerFile({});
    EXPECT_TRUE(d.takeScreenTiming(QStringLiteral("today")));
    EXPECT_FALSE(d.takeScreenTiming(QStringLiteral("today")));
    d.reset();
}

// The marker is written off the launching thread; a quit that follows at once still
// finds it there to remove, so the next launch reports no crash.
TEST(AppDiagnosticsTest, AQuitRightAfterTheLaunchLeavesNoMarker)
{
    test::TempDir dir;
    AppDiagnostics& d = AppDiagnostics::shared();
    const QString marker = dir.filePath(QStringLiteral("run.marker"));
    d.setMarkerFile(marker);
    // Whether the write or the removal comes first depends on thread timing, so the pair is
    // repeated. A write landing late would show as a leftover file or as a crash in the next
    // round.
    for (int run = 0; run < 50; ++run) {
        ASSERT_FALSE(d.checkAndMarkRun()) << "run " << run;
        d.markQuit();
        ASSERT_FALSE(QFileInfo::exists(marker)) << "run " << run;
    }
    d.setMarkerFile({});
    d.reset();
}

TEST(AppDiagnosticsTest, ErrorEventsForTechnicalCodesOnly)
{
    EXPECT_EQ(AppDiagnostics::technicalCodes().size(), 13);
    for (const QString& code : AppDiagnostics::technicalCodes()) {
        const auto e = AppDiagnostics::errorEvent(QStringLiteral("account"), QStringLiteral("devices"), code);
        ASSERT_TRUE(e) << qPrintable(code);
        EXPECT_EQ(e->name, u"app.error");
        EXPECT_EQ(e->component, u"app.engine");
        EXPECT_EQ(e->level, code == u"offline" ? NVAppDiagEvent::Level::warn : NVAppDiagEvent::Level::error);
        EXPECT_EQ(e->attrs, (QJsonObject{{"error_code", code}, {"route", "/account/devices"}}));
        EXPECT_TRUE(e->params());
    }
    // A wrong code typed by the user is not a technical failure and yields no event.
    EXPECT_FALSE(AppDiagnostics::errorEvent(QStringLiteral("account"), QStringLiteral("otp-verify"), QStringLiteral("bad_code")));
    // The space makes the route invalid, so the event is still built but carries no route
    // attribute.
    EXPECT_FALSE(AppDiagnostics::errorEvent(QStringLiteral("bad action"), {}, QStringLiteral("offline"))->attrs.contains(QStringLiteral("route")));
}
