/*
 * Checks the weekly email setting, the schedule and the report's email line, first as parsed
 * values and then through a simulated engine. Three types read similar JSON with different
 * strictness: NVWeeklyEmail is lenient, NVWeeklySchedule is strict, and NVReportEmail wraps the
 * setting and adds whether sending is active. sendsAt turns a weekday and hour into text, and
 * line() chooses the sentence for the report. In the engine test, reading and switching share one
 * op, so a canned reply there serves both.
 */
#include "core/settings/EngineWeeklyEmail.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {
QJsonObject weeklyObject(const char* json)
{
    // Invalid JSON gives an empty object, which the parsers then treat as missing fields.
    return QJsonDocument::fromJson(json).object();
}
} // namespace

TEST(NVWeeklyEmailTest, ReadsTheSetting)
{
    const NVWeeklyEmail monday{true, std::nullopt, 1, 9, std::nullopt};
    // The setting may sit under "email" or directly in the answer, and both forms must give the
    // same value.
    EXPECT_EQ(NVWeeklyEmail::fromJson(weeklyObject(R"({"ok": true, "email": {"enabled": true, "send_weekday": 1, "send_hour": 9}})")), monday);
    EXPECT_EQ(NVWeeklyEmail::fromJson(weeklyObject(R"({"ok": true, "enabled": true, "send_weekday": 1, "send_hour": 9})")), monday);
    // Without "enabled" there is no setting at all; it is not assumed to be off.
    EXPECT_FALSE(NVWeeklyEmail::fromJson(weeklyObject(R"({"ok": true, "send_weekday": 1})")));

    // Setting and schedule read numbers differently.
    const struct {
        // Held as raw JSON text, so that a quoted number, a fraction and null can be pasted into
        // the object below as they are.
        const char* weekday;
        std::optional<qint64> setting;
        std::optional<qint64> schedule;
    } weekdays[] = {
        {"0", std::nullopt, std::nullopt}, {"8", std::nullopt, std::nullopt}, {"null", std::nullopt, std::nullopt},
        {"\"3\"", 3, std::nullopt},         {"2.7", 2, std::nullopt},          {"7", 7, 7},
        {"1e300", std::nullopt, std::nullopt},
    };
    for (const auto& c : weekdays) {
        const QByteArray json = QByteArray(R"({"enabled": true, "send_hour": 5, "send_weekday": )") + c.weekday + "}";
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        // The setting takes "3" as 3 and cuts 2.7 to 2, while the schedule accepts neither. For
        // both, 0 and 8 fall outside the range 1 to 7, and the object itself still parses with
        // just the weekday left empty.
        EXPECT_EQ(NVWeeklyEmail::fromJson(o)->sendWeekday, c.setting) << c.weekday;
        EXPECT_EQ(NVWeeklySchedule::fromJson(o)->sendWeekday, c.schedule) << c.weekday;
    }
    // Hour 24 is out of range and dropped. The word "true" is accepted for enabled, since the
    // result is dereferenced here.
    EXPECT_EQ(NVWeeklyEmail::fromJson(weeklyObject(R"({"enabled": "true", "send_hour": 24})"))->sendHour, std::nullopt);

    const auto full = NVWeeklyEmail::fromJson(
        weeklyObject(R"({"enabled": "yes", "has_email": false, "send_weekday": 3, "send_hour": 0, "timezone": " Europe/Paris "})"));
    // "yes" counts as on, the time zone is trimmed, and hour 0 is a real value for midnight that
    // must not be mistaken for a missing one.
    EXPECT_EQ(full, (NVWeeklyEmail{true, false, 3, 0, QString("Europe/Paris")}));
}

TEST(NVWeeklyEmailTest, ScheduleAndReportEmail)
{
    EXPECT_FALSE(NVWeeklySchedule::fromJson(std::nullopt));
    // The schedule insists on a JSON boolean: the word "true" and the number 1 are both refused.
    EXPECT_FALSE(NVWeeklySchedule::fromJson(weeklyObject(R"({"enabled": "true"})")));
    EXPECT_FALSE(NVWeeklySchedule::fromJson(weeklyObject(R"({"enabled": 1})")));
    // When the schedule is off, the day and hour are dropped even though they were valid, but the
    // time zone stays.
    EXPECT_EQ(NVWeeklySchedule::fromJson(weeklyObject(R"({"enabled": false, "send_weekday": 2, "send_hour": 8, "timezone": "UTC"})")),
              (NVWeeklySchedule{false, std::nullopt, std::nullopt, QString("UTC")}));
    // Day and hour count as a pair. With the hour missing, weekday 2 is dropped as well.
    EXPECT_EQ(NVWeeklySchedule::fromJson(weeklyObject(R"({"enabled": true, "send_weekday": 2})")),
              (NVWeeklySchedule{true, std::nullopt, std::nullopt, std::nullopt}));
    // 8.0 is a whole number, so it passes where a fraction such as 2.7 would not.
    EXPECT_EQ(NVWeeklySchedule::fromJson(weeklyObject(R"({"enabled": true, "send_weekday": 2, "send_hour": 8.0})")),
              (NVWeeklySchedule{true, 2, 8, std::nullopt}));

    EXPECT_FALSE(NVReportEmail::fromJson(QJsonValue("x")));
    EXPECT_FALSE(NVReportEmail::fromJson(weeklyObject(R"({"sending": true})")));
    // "sending" is read from inside "email" here, and the word "no" counts as false.
    const auto report = NVReportEmail::fromJson(weeklyObject(R"({"email": {"enabled": false, "sending": "no"}})"));
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->email.enabled);
    EXPECT_EQ(report->sending, false);
    // A missing "sending" stays empty rather than becoming false, because line() gives a different
    // sentence for the two.
    EXPECT_EQ(NVReportEmail::fromJson(weeklyObject(R"({"enabled": true})"))->sending, std::nullopt);
}

TEST(NVWeeklyEmailTest, SendingTime)
{
    // Weekdays run from 1 for Monday to 7 for Sunday and hours from 0 to 23, written with two
    // digits. If either part is missing or out of range, there is no text at all.
    EXPECT_EQ(NVWeeklyEmail::sendsAt(1, 9), "Monday 09:00");
    EXPECT_EQ(NVWeeklyEmail::sendsAt(7, 0), "Sunday 00:00");
    EXPECT_EQ(NVWeeklyEmail::sendsAt(5, 23), "Friday 23:00");
    EXPECT_EQ(NVWeeklyEmail::sendsAt(7, std::nullopt), std::nullopt);
    EXPECT_EQ(NVWeeklyEmail::sendsAt(std::nullopt, 9), std::nullopt);
    EXPECT_EQ(NVWeeklyEmail::sendsAt(0, 9), std::nullopt);
    EXPECT_EQ(NVWeeklyEmail::sendsAt(1, 24), std::nullopt);
}

TEST(NVWeeklyEmailTest, ReportLine)
{
    // When the email is on, sending false wins and says it is paused, even with a valid day. When
    // it is off, a time is offered just in the row where sending is true and the weekday is valid.
    // Weekday 9 is out of range, so that row falls back to the sentence without a time, as a
    // missing weekday does.
    const struct {
        bool enabled;
        std::optional<bool> sending;
        std::optional<qint64> weekday;
        const char* line;
    } cases[] = {
        {true, false, 1, "The weekly email is paused for everyone right now."},
        {true, true, std::nullopt, "Your weekly email is on (Settings › Advanced › Weekly report)."},
        {true, std::nullopt, 9, "Your weekly email is on (Settings › Advanced › Weekly report)."},
        {true, std::nullopt, 1, "It also comes by email every Monday 09:00, in your time zone."},
        {false, false, 1, "Get it by email too: Settings › Advanced › Weekly report."},
        {false, true, std::nullopt, "Get it by email too: Settings › Advanced › Weekly report."},
        {false, true, 1, "Get it by email every Monday 09:00: Settings › Advanced › Weekly report."},
    };
    for (const auto& c : cases) {
        NVReportEmail e;
        e.email.enabled = c.enabled;
        e.email.sendWeekday = c.weekday;
        // The hour is the same for every row, so it is the weekday that decides whether a time can
        // be shown.
        e.email.sendHour = 9;
        e.sending = c.sending;
        EXPECT_EQ(e.line(), QString::fromUtf8(c.line)) << c.line;
    }
}

TEST(NVWeeklyEmailTest, ReadAndSwitchThroughTheEngine)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());

    // The read hands back a raw answer, and weeklyEmailAnswer turns it into the setting or an
    // error. setWeeklyEmail below gives the setting directly.
    const auto read = Engine::weeklyEmailAnswer(Engine::readWeeklyEmail());
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_FALSE(read.value().enabled);
    EXPECT_EQ(NVWeeklyEmail::sendsAt(read.value().sendWeekday, read.value().sendHour), "Monday 09:00");

    const auto on = Engine::setWeeklyEmail(true);
    ASSERT_TRUE(on);
    EXPECT_TRUE(on.value().enabled);
    // Reads again to show that the switch was stored in the simulated engine and not just echoed
    // in its reply.
    EXPECT_EQ(Engine::weeklyEmailAnswer(Engine::readWeeklyEmail()).value(), on.value());

    const auto requests = engine->requests();
    // The read, the switch and the second read. The list is taken before the canned replies below,
    // so their calls are not counted.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].action, "account");
    EXPECT_EQ(requests[0].op, "weekly-email");
    // Reading and switching use the same op; it is the "on" item that makes a request a change, so
    // a read must not carry it.
    EXPECT_FALSE(requests[0].items.contains("on"));
    EXPECT_EQ(requests[1].items.value("on"), "1");

    // The answer says ok but has no "enabled", so the switch can't be confirmed and is reported as
    // incomplete.
    engine->setReply("account", "weekly-email", {{"ok", true}, {"email", QJsonObject{{"send_hour", 3}}}});
    EXPECT_EQ(Engine::setWeeklyEmail(false).error(),
              (AccountError{"unexpected", "The answer about the weekly report was incomplete. Try again.", {}, {}, {}, {}}));
    engine->setReply("account", "weekly-email", {{"ok", false}, {"error", "unknown_operation"}});
    EXPECT_EQ(Engine::setWeeklyEmail(false).error().code, "engine_outdated");
    engine->setReply("account", "weekly-email", {{"ok", false}, {"error", "not_signed_in"}, {"message", "Sign in."}});
    EXPECT_EQ(Engine::setWeeklyEmail(false).error().code, "not_signed_in");

    // The list must be empty before the version drops to 34, so that the last check shows the call
    // was refused without a request.
    engine->clearRequests();
    engine.folder().version("34");
    EXPECT_EQ(Engine::setWeeklyEmail(true).error().code, "engine_outdated");
    EXPECT_TRUE(engine->requests().isEmpty());
}
