/*
 * Drives the limit, pass and emergency calls against a simulated engine that keeps its state in
 * JSON files. Each test makes a World, calls an Engine function, then compares three views: the
 * reply, the last request the engine received, and the file it wrote. Minutes go out in the
 * request, while the files hold seconds. The World must exist before the first call, because it
 * provides the engine that the calls reach.
 */
#include "core/engine/EngineLimits.h"
#include "core/engine/EngineDeepAction.h"
#include "core/engine/EngineWire.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A missing or malformed file gives an empty object, so a lookup in it yields 0 or an absent key
// instead of an error. That is why checks for an absent "pending" stand beside checks of a daily
// value.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

struct World {
    // Must stay above world, whose initialiser uses this member's folder; members are built in the
    // order they are declared.
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    World() { world.install(engine.sim()); }
    // The const result makes [] pick the read-only overload; the other one would insert a missing
    // key.
    const QJsonObject file(const QString& name) { return readJson(engine.folder().path() + "/" + name); }
    // Needs at least one request to have arrived, as last() must not be called on an empty list.
    sim::Request last() { return engine->requests().last(); }
};

} // namespace

TEST(EngineLimitsTest, LimitItems)
{
    using Items = Engine::Items;
    // "min" is added only when the op is exactly "set" and a value is given. "cancel" drops its
    // 30, and "Set" is passed on unchanged but without its 10.
    EXPECT_EQ(Engine::appLimitParams("set", 45, "both"), (Items{{"op", "set"}, {"sector", "both"}, {"min", "45"}}));
    EXPECT_EQ(Engine::appLimitParams("cancel", 30, "yt"), (Items{{"op", "cancel"}, {"sector", "yt"}}));
    EXPECT_EQ(Engine::appLimitParams("set", std::nullopt, "ig"), (Items{{"op", "set"}, {"sector", "ig"}}));
    EXPECT_EQ(Engine::appLimitParams("Set", 10, "ig"), (Items{{"op", "Set"}, {"sector", "ig"}}));
}

TEST(EngineLimitsTest, LoweringAppliesAndARaiseWaitsForTheDayTheEngineNames)
{
    World w;
    ASSERT_TRUE(w.engine.started());

    const ControlReply lowered = Engine::setAppLimit(10, "yt");
    EXPECT_TRUE(lowered.ok());
    EXPECT_EQ(w.last().action, "limit");
    EXPECT_EQ(w.last().host, EngineWire::youtubeHost);
    EXPECT_EQ(w.last().items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "set"}, {"sector", "yt"}, {"min", "10"}}));
    // 10 minutes x 60 = 600 seconds.
    EXPECT_EQ(lowered.json["limits"]["yt"]["daily"].toInt(), 600);
    EXPECT_EQ(w.file("limits.json")["yt"]["daily"].toInt(), 600);
    EXPECT_EQ(w.file("limits.json")["ig"]["daily"].toInt(), 900);

    const ControlReply raised = Engine::setAppLimit(15, "both");
    EXPECT_TRUE(raised.ok());
    const QJsonObject yt = w.file("limits.json")["yt"].toObject();
    // The raise to 900 is only noted as pending; 600 stays in force meanwhile.
    EXPECT_EQ(yt["daily"].toInt(), 600);
    EXPECT_EQ(yt["pending"]["daily"].toInt(), 900);
    // After a random 3 to 4 days.
    const qint64 wait = qint64(yt["pending"]["at"].toDouble()) - QDateTime::currentSecsSinceEpoch();
    // Time passes between the engine's choice and this reading of the clock, which can only
    // shorten the wait. Hence 5 s of slack at the lower end and none at the upper.
    EXPECT_GE(wait, 3 * 86400 - 5);
    EXPECT_LE(wait, 4 * 86400);
    // Instagram was at 15 already: nothing waits there.
    EXPECT_FALSE(w.file("limits.json")["ig"].toObject().contains("pending"));

    const ControlReply cancelled = Engine::cancelAppLimitRaise("yt");
    EXPECT_TRUE(cancelled.ok());
    EXPECT_EQ(w.last().items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "cancel"}, {"sector", "yt"}}));
    EXPECT_FALSE(w.file("limits.json")["yt"].toObject().contains("pending"));
    EXPECT_EQ(w.file("limits.json")["yt"]["daily"].toInt(), 600);
}

TEST(EngineLimitsTest, RefusalsAndSilenceComeBackAsReplies)
{
    World w;
    const ControlReply refused = Engine::setAppLimit(0, "yt");
    EXPECT_FALSE(refused.ok());
    // The refusal travels with HTTP status 200, so ok() can't rest on the status alone.
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.errorCode(), "bad_minutes");

    w.engine->stop();
    const ControlReply silent = Engine::setAppLimit(10, "yt");
    // No answer at all equals a default-made reply, which callers can tell from a refusal by its
    // status.
    EXPECT_EQ(silent, ControlReply{});
    EXPECT_FALSE(silent.ok());
    EXPECT_FALSE(Engine::requestPass("yt").ok);
}

TEST(EngineLimitsTest, DoorsAreGrantedAndReadBackFromTheStateFile)
{
    World w;
    // The target also selects the host: "ig" goes to the Instagram one, "vert" and unknown names
    // to the YouTube one.
    const EngineResult now = Engine::requestEmergency("ig");
    EXPECT_TRUE(now.ok) << now.output.toStdString();
    EXPECT_EQ(w.last().host, EngineWire::instagramHost);
    EXPECT_EQ(w.last().items, (QMap<QString, QString>{{"fmt", "json"}, {"target", "ig"}}));
    const double until = w.file("state.json")["grants"]["ig"]["emerg_until"].toDouble();
    EXPECT_GT(until, double(QDateTime::currentSecsSinceEpoch()));
    // Emergency minutes once a day.
    EXPECT_FALSE(Engine::requestEmergency("ig").ok);

    const EngineResult later = Engine::requestPass("vert");
    EXPECT_TRUE(later.ok);
    EXPECT_EQ(w.last().host, EngineWire::youtubeHost);
    EXPECT_EQ(w.last().items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "request"}, {"target", "vert"}}));
    const QJsonObject pass = w.file("state.json")["pass"].toObject();
    EXPECT_EQ(pass["target"].toString(), "vert");
    // A pass has a start and an end, so it covers a span that begins at "at".
    EXPECT_GT(pass["until"].toDouble(), pass["at"].toDouble());
    EXPECT_EQ(w.file("state.json")["pass_log"].toArray().size(), 1);

    Engine::requestEmergency("yt-or-anything");
    EXPECT_EQ(w.last().host, EngineWire::youtubeHost);
}

TEST(EngineLimitsTest, DeepActionReplacesTheCallersOp)
{
    World w;
    // The op passed in the items would ask for "get"; the first argument must win, or the engine
    // would run another action than the one named.
    Engine::deepAction("allow-set", {{"domain", "docs.example.org"}, {"op", "get"}});
    EXPECT_EQ(w.last().action, "deep");
    EXPECT_EQ(w.last().op, "allow-set");
}
