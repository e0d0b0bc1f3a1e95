/*
 * Runs the control and raw GET calls against a simulated engine on a local port and checks what
 * went over the wire as well as what came back. The version given to the simulator decides the
 * form of the request: sealed at 34 and 45, plain with the token at 33. The plain cases also
 * install a fake TCP table that names the port's owner, because a request in clear depends on it.
 * Ping answers move the version held by the shared RunningEngine, so the tests that read it first
 * set it or send a ping.
 */
#include "core/base/Clock.h"
#include "core/engine/Engine.h"
#include "core/engine/RunningEngine.h"
#include "support/FakeTcpTable.h"
#include "support/LogLines.h"
#include "support/SimEngine.h"

#include <QJsonDocument>
#include <QMutex>

#include <gtest/gtest.h>

using namespace nv;
using sim::Answer;

namespace {


const Engine::Items kLimitItems = {{"op", "set"}, {"min", "30"}, {"sector", "yt"}};
// The pairs expected for kLimitItems: fmt=json leads, and the items follow in key order, so op
// comes after min although it is written first above.
const EngineChannel::Items kLimitPairs = {{"fmt", "json"}, {"min", "30"}, {"op", "set"}, {"sector", "yt"}};

} // namespace

TEST(EngineTest, ParametersAreSortedBehindFmtWithoutTheToken)
{
    Engine::Items items = kLimitItems;
    // A caller's own t is dropped, so the result equals the pairs of the same items without it.
    items.insert("t", "mine");
    EXPECT_EQ(Engine::controlItems(items), kLimitPairs);
    // A caller's fmt is neither dropped nor merged: the fixed fmt=json leads and fmt=xml follows
    // in its sorted place after a, so the key occurs twice.
    EXPECT_EQ(Engine::controlItems({{"fmt", "xml"}, {"a", "1"}}),
              (EngineChannel::Items{{"fmt", "json"}, {"a", "1"}, {"fmt", "xml"}}));
}

TEST(EngineTest, InstalledVersionFromTheVersionFile)
{
    test::EngineFolder folder;
    folder.makeCurrent();
    // No version file has been written yet, and that reads as 0.
    EXPECT_EQ(Engine::installedEngineVersion(), 0);
    // White space around the number is trimmed and a sign is accepted, so " 42\n" gives 42 and
    // "+7" gives 7. Text that is not one whole number gives 0, and so does the long run of nines,
    // which does not fit a qint64.
    const struct {
        QByteArray text;
        qint64 version;
    } cases[] = {{"", 0}, {"abc", 0}, {" 42\n", 42}, {"-3", -3}, {"+7", 7}, {"4 2", 0}, {"12.0", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        folder.file("version", c.text);
        EXPECT_EQ(Engine::installedEngineVersion(), c.version) << c.text.toStdString();
    }
}

TEST(EngineTest, SealedRoundTripAtVersion34)
{
    test::SimEngine engine(34);
    engine->setReply("limit", "set", {{"ok", true}, {"limits", QJsonObject{}}});
    // The clock is read in whole seconds before the call and again after it, so the request's ts
    // has to lie between the two readings, both ends included.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const EngineResult result = Engine::control("limit", kLimitItems, "yt", 8);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.output, "Done.");
    ASSERT_TRUE(result.reply);
    EXPECT_EQ(result.reply->status, 200);

    const auto requests = engine->requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].sealed);
    EXPECT_EQ(requests[0].action, "limit");
    EXPECT_EQ(requests[0].host, "www.youtube.com");
    EXPECT_EQ(requests[0].pairs, kLimitPairs);
    EXPECT_GE(requests[0].ts, before);
    EXPECT_LE(requests[0].ts, QDateTime::currentSecsSinceEpoch());
    // Nothing of the parameters or the token travels in clear.
    const QByteArray wire = engine->received().first();
    EXPECT_FALSE(wire.contains("sector")) << wire.toStdString();
    EXPECT_FALSE(wire.contains(engine->token().toUtf8()));
}

TEST(EngineTest, PlainRequestWithTheTokenLastAtVersion33)
{
    test::SimEngine engine(33);
    // At version 33 the request goes in clear, so the owner of the port counts. User id 0 is root;
    // the same setup with 501 in a later test sends nothing.
    test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 0));
    engine->setReply("limit", "set", {{"ok", true}, {"limits", QJsonObject{}}});
    Engine::Items items = kLimitItems;
    // The caller's t must not reach the wire: the engine's own token takes its place, behind the
    // sorted pairs.
    items.insert("t", "not-the-token");
    EXPECT_TRUE(Engine::control("limit", items, "yt", 8).ok);

    const auto requests = engine->requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests[0].sealed);
    EXPECT_EQ(requests[0].pairs, (kLimitPairs + EngineChannel::Items{{"t", engine->token()}}));
}

TEST(EngineTest, WithoutATokenTheRequestGoesPlainAndIsRefused)
{
    // A token file with nothing but white space counts as no token, just like a missing file. The
    // empty entry selects the branch that removes the file.
    for (const QByteArray& token : {QByteArray(" \n\t "), QByteArray()}) {
        test::SimEngine engine(45);
        test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 0));
        if (token.isEmpty())
            engine.folder().remove("app-token");
        else
            engine.folder().file("app-token", token);
        const EngineResult result = Engine::control("limit", kLimitItems, "yt", 8);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.output, "Not authorised (app token missing — update the engine in Settings).");
        EXPECT_EQ(result.reply, std::nullopt);
        // The request still goes out once, in clear and with no t pair, and the caller gets a text
        // of its own with no reply attached.
        ASSERT_EQ(engine->received().size(), 1);
        EXPECT_FALSE(engine->received().first().contains("sv=1"));
        EXPECT_FALSE(engine->received().first().contains("&t="));
    }
}

TEST(EngineTest, AnAnswerWithoutAValidProofIsDropped)
{
    for (const auto proof : {sim::EngineSim::Proof::Missing, sim::EngineSim::Proof::Wrong}) {
        test::SimEngine engine(45);
        engine->setProof(proof);
        test::LogLines log("norvale.engine");
        const EngineResult result = Engine::control("ping", {}, "yt", 8);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.output, "The engine did not answer. Is Norvale running?");
        // The raw call drops the answer as well, but shows it as nullopt instead of a text. Each
        // of the two calls logs its own line, hence the two lines expected below.
        EXPECT_EQ(Engine::rawProxyGET("ping", {}, "www.youtube.com", 8), std::nullopt);
        ASSERT_EQ(log.lines().size(), 2);
        EXPECT_EQ(log.lines().first(), "Norvale: something other than the engine is answering on 127.0.0.1:"
                      + QString::number(engine->port()) + " (noProof); nothing was sent to it in clear and its answer is ignored.");
    }
}

TEST(EngineTest, AStrangerOnThePortIsLoggedAndGetsNothing)
{
    test::SimEngine engine(33);
    test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 501));
    test::LogLines log("norvale.engine");
    EXPECT_EQ(Engine::control("ping", {}, "yt", 8).output, "The engine did not answer. Is Norvale running?");
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().contains("(notRoot(501))"));
    // Wait for the simulator to see the connection before reading what it received. A connection
    // was made but carried no bytes, so the list holds one empty entry and is not itself empty.
    engine->waitForConnections(1, 5000);
    EXPECT_EQ(engine->received(), QList<QByteArray>{QByteArray()});
}

TEST(EngineTest, ChunkedAnswersAreUndoneBeforeTheProofCheck)
{
    test::SimEngine engine(45);
    engine->setChunked(true);
    engine->setReply("wallet", "get", {{"ok", true}, {"wallet", QJsonObject{{"balance", 1250}, {"currency", "EUR"}}}});
    const auto raw = Engine::rawProxyGET("wallet", {{"op", "get"}}, "www.youtube.com", 35);
    // An answer whose proof does not hold comes back as nullopt, so a value here means the proof
    // was checked against the joined body and not against the chunks.
    ASSERT_TRUE(raw);
    EXPECT_EQ(QJsonDocument::fromJson(raw->body).object().value("wallet").toObject().value("balance"), 1250);
    EXPECT_GT(raw->body.size(), 16); // more than one chunk
}

TEST(EngineTest, HostFollowsThePlatform)
{
    test::SimEngine engine(45);
    Engine::control("ping", {}, "ig", 8);
    // The platform is matched with its case: "ig" goes to the Instagram host, while "IG" falls
    // back to the YouTube host just as "yt" does.
    Engine::control("ping", {}, "IG", 8);
    Engine::control("ping", {}, "yt", 8);
    const auto requests = engine->requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].host, "www.instagram.com");
    EXPECT_EQ(requests[1].host, "www.youtube.com");
    EXPECT_EQ(requests[2].host, "www.youtube.com");
}

TEST(EngineTest, ResultTextsAndStrictOk)
{
    test::SimEngine engine(45);
    // The result's ok accepts a JSON true or the number 1; the text "true" and the number 2 fail.
    // A message becomes the output of a success even beside an error, a text error becomes the
    // output of a failure, and an error that is an object falls back to "Failed."
    const struct {
        QJsonObject reply;
        bool ok;
        QString output;
        bool hasReply;
    } cases[] = {
        {{{"ok", "true"}}, false, "Failed.", true},
        {{{"ok", 1}}, true, "Done.", true},
        {{{"ok", 2}}, false, "Failed.", true},
        {{{"ok", true}, {"message", "Saved."}, {"error", "x"}}, true, "Saved.", true},
        {{{"ok", false}, {"error", "rate_limited"}}, false, "rate_limited", true},
        {{{"ok", false}, {"error", QJsonObject{{"code", "x"}}}}, false, "Failed.", true},
    };
    for (const auto& c : cases) {
        engine->setReply("pass", "", c.reply);
        const EngineResult result = Engine::control("pass", {{"op", "request"}}, "yt", 8);
        EXPECT_EQ(result.ok, c.ok) << QJsonDocument(c.reply).toJson().toStdString();
        EXPECT_EQ(result.output, c.output);
        EXPECT_EQ(result.reply.has_value(), c.hasReply);
    }
    // The reply itself still reads "ok" leniently.
    engine->setReply("pass", "", {{"ok", "true"}});
    EXPECT_TRUE(Engine::control("pass", {}, "yt", 8).reply->ok());

    const EngineResult unknown = Engine::control("nope", {}, "yt", 8);
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.reply->errorCode(), "unknown_op");
}

TEST(EngineTest, AnOlderEngineCannotChangeTheLimit)
{
    test::SimEngine engine(45);
    // Setting the limit needs more than ok: without a limits entry a plain success is turned into
    // a failure with its own text, and its reply is dropped. The empty object fails too, and for
    // that one nothing but the failure is checked.
    for (const QJsonObject& reply : {QJsonObject{{"ok", true}}, QJsonObject{}}) {
        engine->setReply("limit", "set", reply);
        const EngineResult result = Engine::control("limit", kLimitItems, "yt", 8);
        EXPECT_FALSE(result.ok);
        if (!reply.isEmpty()) {
            EXPECT_EQ(result.output,
                      "The engine on this computer is older than the app and can't change the limit yet — update it in Settings.");
            EXPECT_EQ(result.reply, std::nullopt);
        }
    }
    // The limits key only has to be present. Even a null value is enough for the change to count.
    engine->setReply("limit", "set", {{"ok", true}, {"limits", QJsonValue::Null}});
    EXPECT_TRUE(Engine::control("limit", kLimitItems, "yt", 8).ok);
}

TEST(EngineTest, NonJsonAnswers)
{
    test::SimEngine engine(45);
    engine->setHandler("ping", "", [](const sim::Request&) { return Answer{200, {}, QByteArray("pong")}; });
    engine->setHandler("pass", "", [](const sim::Request&) { return Answer{502, {}, QByteArray("<html>")}; });
    // A version is put in place first, so the nullopt checked after the ping shows that an
    // unreadable answer clears it, even though the result itself is ok.
    RunningEngine::shared().setVersion(40);

    const EngineResult ping = Engine::control("ping", {}, "yt", 8);
    // Without JSON to read, the ping answered with 200 still counts as ok and the pass answered
    // with 502 does not. Both texts carry the HTTP status, and no reply is attached to the ping.
    EXPECT_TRUE(ping.ok);
    EXPECT_EQ(ping.output, "Unexpected reply from the engine (HTTP 200).");
    EXPECT_EQ(ping.reply, std::nullopt);
    EXPECT_EQ(RunningEngine::shared().version(), std::nullopt);

    const EngineResult pass = Engine::control("pass", {}, "yt", 8);
    EXPECT_FALSE(pass.ok);
    EXPECT_EQ(pass.output, "Unexpected reply from the engine (HTTP 502).");
}

TEST(EngineTest, RunningVersionFollowsThePings)
{
    test::SimEngine engine(45);
    EXPECT_TRUE(Engine::control("ping", {}, "yt", 8).ok);
    EXPECT_EQ(RunningEngine::shared().version(), 45);

    // A version is taken when the status is 200, ok reads as true (the text "yes" is enough) and
    // the version is whole and at least 1. Spaces and tabs around a text are accepted, a newline
    // is not. 44.0 counts as whole, while 44.5 and 1e30 give no version.
    const struct {
        QJsonObject reply;
        int status;
        std::optional<qint64> version;
    } cases[] = {
        {{{"ok", true}, {"version", " 44\t"}}, 200, 44},
        {{{"ok", "yes"}, {"version", 44}}, 200, 44},
        {{{"ok", true}, {"version", 44.0}}, 200, 44},
        {{{"ok", true}, {"version", 0}}, 200, std::nullopt},
        {{{"ok", true}, {"version", "44\n"}}, 200, std::nullopt},
        {{{"ok", true}, {"version", 44.5}}, 200, std::nullopt},
        {{{"ok", true}, {"version", 1e30}}, 200, std::nullopt},
        {{{"ok", false}, {"version", 44}}, 200, std::nullopt},
        {{{"ok", true}, {"version", 44}}, 500, std::nullopt},
        {{{"ok", true}}, 200, std::nullopt},
    };
    for (const auto& c : cases) {
        // No row expects 7, so a ping that left the old version standing would fail its row. An
        // unusable answer has to clear the version, not keep it.
        RunningEngine::shared().setVersion(7);
        engine->setReply("ping", "", c.reply, c.status);
        Engine::control("ping", {}, "yt", 8);
        EXPECT_EQ(RunningEngine::shared().version(), c.version) << QJsonDocument(c.reply).toJson().toStdString();
    }

    // Only a ping moves it.
    engine->setReply("ping", "", {{"ok", true}, {"version", 50}});
    Engine::control("ping", {}, "yt", 8);
    Engine::control("pass", {}, "yt", 8);
    EXPECT_EQ(RunningEngine::shared().version(), 50);

    engine->stop();
    // A ping that gets no answer clears the version too, so the 50 from the last good ping does
    // not outlive the stopped engine.
    EXPECT_FALSE(Engine::control("ping", {}, "yt", 8).ok);
    EXPECT_EQ(RunningEngine::shared().version(), std::nullopt);
}
