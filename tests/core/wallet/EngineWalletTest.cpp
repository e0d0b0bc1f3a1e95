/*
 * Sends wallet operations through Engine::walletAction to a simulated engine and checks both the
 * reply and what arrived at the other end. The tests build a fresh WalletWorld, whose balance
 * starts at 50000 minor units. A payment takes two calls: "intent" returns an id, and "spend"
 * hands that id back. The results are read from the reply, from the engine's request log, from the
 * world's balance and from the state.json that the world leaves in the engine's folder.
 */
#include "core/money/PaidGrants.h"
#include "core/engine/EngineOpAction.h"
#include "core/wallet/EngineWallet.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <thread>

using namespace nv;

namespace {

// The order of the members matters: world is built from the engine's folder path, so engine must
// be declared first. It is also destroyed last, after the world that was installed on it.
struct WalletWorld {
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    WalletWorld() { world.install(engine.sim()); }

    const QJsonObject state()
    {
        // A file that can't be opened gives an empty object, so a lookup such as state()["paid"]
        // is undefined and the test fails on its expectation, not on a file error.
        QFile file(engine.folder().path() + "/state.json");
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    QString intent(const QString& target, const QString& item)
    {
        // A refused reply has no intent object, and the chained lookups then end in an empty
        // string. Callers that need a real id check for that first.
        const ControlReply reply = Engine::walletAction("intent", {{"item", item}, {"target", target}});
        return reply.json["intent"]["intent_id"].toString();
    }
};

} // namespace

TEST(EngineWalletTest, TheOpItemIsTheOperations)
{
    WalletWorld w;
    // The items carry their own "op" key with another operation's name. The argument has to win,
    // or a read could go out as a payment.
    const ControlReply reply = Engine::walletAction("get", {{"op", "spend"}});
    EXPECT_TRUE(reply.ok());
    const sim::Request sent = w.engine->requests().last();
    EXPECT_EQ(sent.action, "wallet");
    EXPECT_EQ(sent.op, "get");
    EXPECT_EQ(reply.json["balance_minor"].toInt(), 50000);
}

TEST(EngineWalletTest, ASpendLowersTheBalanceAndOpensAPaidWindow)
{
    WalletWorld w;
    const QString intent = w.intent("yt", "minutes.10");
    ASSERT_FALSE(intent.isEmpty());
    const ControlReply spent = Engine::walletAction("spend", {{"intent", intent}});
    ASSERT_TRUE(spent.ok());
    // minutes.10 costs 1000 here: 50000 - 1000 = 49000. The later "get" shows that the engine kept
    // the new balance and didn't just report it once.
    EXPECT_EQ(spent.json["balance_minor"].toInt(), 49000);
    EXPECT_FALSE(spent.json["receipt"]["ref"].toString().isEmpty());
    EXPECT_EQ(Engine::walletAction("get", {}).json["balance_minor"].toInt(), 49000);

    // Windows are kept in seconds, so the millisecond clock is divided by 1000. Ten paid minutes
    // then span 600.
    const double now = double(QDateTime::currentMSecsSinceEpoch()) / 1000;
    const auto open = PaidGrants::openWindows(w.state()["paid"], now, 0);
    ASSERT_TRUE(open.contains("yt"));
    EXPECT_NEAR(open["yt"].end - open["yt"].start, 600, 0.01);
    EXPECT_EQ(open["yt"].end, spent.json["grant"]["until"].toDouble());
}

TEST(EngineWalletTest, ARefusedSpendCarriesItsExplainingFields)
{
    WalletWorld w;
    // A cap of 1500 lets the first spend of 1000 through and stops the second, which would make
    // 2000.
    w.world.setDayCap(1500);
    const QString first = w.intent("yt", "minutes.10");
    ASSERT_TRUE(Engine::walletAction("spend", {{"intent", first}}).ok());
    const QString second = w.intent("ig", "minutes.10");
    const ControlReply refused = Engine::walletAction("spend", {{"intent", second}});
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorCode(), "spend_cap_reached");
    EXPECT_EQ(refused.value("cap_minor")->toInt(), 1500);
    // The refused 1000 is not counted: spent stays at what really went through, and the balance
    // below agrees.
    EXPECT_EQ(refused.value("spent_minor")->toInt(), 1000);
    EXPECT_EQ(refused.value("period")->toString(), "day");
    EXPECT_EQ(w.world.balance(), 49000);
}

TEST(EngineWalletTest, ADoublePressSendsOnePayment)
{
    WalletWorld w;
    // Goes up with every handled payment across the whole loop, so two replies with the same n
    // must come from one request.
    int answered = 0;
    for (const QString op : {"topup", "spend", "exact", "refund"}) {
        const Engine::Items items{{"intent", "in_1"}};
        w.engine->setHandler("wallet", op, [&answered](const sim::Request&) {
            // Holds the first answer back for 400 ms. The second press starts after about 100 ms
            // and so lands while the first is still open.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return sim::Answer::ok({{"n", ++answered}});
        });
        w.engine->clearRequests();
        ControlReply a, b;
        std::thread first([&] { a = Engine::walletAction(op, items); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A second press, or a retry, while the first is still on its way.
        std::thread second([&] { b = Engine::walletAction(op, items); });
        // Both threads must have ended before a and b are read, since each thread writes one of
        // them.
        first.join();
        second.join();
        const auto sent = [&] {
            int n = 0;
            for (const sim::Request& r : w.engine->requests())
                n += r.op == op;
            return n;
        };
        EXPECT_TRUE(a.ok()) << op.toStdString();
        // Equal replies include an equal n, which shows that the second caller was given the first
        // one's answer.
        EXPECT_EQ(a, b) << op.toStdString();
        EXPECT_EQ(sent(), 1) << op.toStdString();

        // Once the first has come back, a new press is a new request.
        EXPECT_NE(Engine::walletAction(op, items), a) << op.toStdString();
        EXPECT_EQ(sent(), 2) << op.toStdString();
    }

    // Reads are never joined.
    w.engine->clearRequests();
    std::thread first([] { Engine::walletAction("get", {}); });
    std::thread second([] { Engine::walletAction("get", {}); });
    first.join();
    second.join();
    // Two reads make two requests whether or not they overlapped, so no delay is needed here.
    EXPECT_EQ(w.engine->requests().size(), 2);
}

TEST(EngineWalletTest, RefusedRepliesAreOfferedToDiagnostics)
{
    WalletWorld w;
    QStringList heard;
    // The note captures heard by reference, so it is taken off again below before heard goes out
    // of scope.
    Engine::setRefusalNote([&](const QString& action, const QString& op, const ControlReply& reply) {
        heard.append(action + "/" + op + "/" + reply.errorCode().value_or(QString()));
    });
    Engine::walletAction("get", {});
    Engine::walletAction("nonesuch", {});
    Engine::setRefusalNote({});
    // The successful "get" left no entry; a note is made for the refusal alone.
    EXPECT_EQ(heard, QStringList{"wallet/nonesuch/unknown_op"});
}
