/*
 * Checks that a setup pack from the server is taken only with a signature that fits its exact
 * bytes. packBody builds the JSON, PackServer signs it with the key in PackKeys and can also serve
 * it over HTTP, and the outcome is read from verify directly or through the callback of fetch. The
 * signature is computed over finished bytes, so a body has to be complete before it is signed.
 */
#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "core/install/NVRelease.h"
#include "core/setupdesks/NVSetupPackServer.h"
#include "tools/engine-sim/PackServer.h"
#include "tools/engine-sim/SetupEngine.h"
#include "support/Patience.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using sim::PackServer;

namespace {

const QString kPackKid = QStringLiteral("pack-key-000001");

// Entries in extra are inserted last, so they replace a default of the same name. The JSON is
// compact because the size and digest claims are held against exactly these bytes.
QByteArray packBody(const QJsonObject& extra = {})
{
    QJsonObject pack{{"pack", "de-1"}, {"status", "live"}, {"country", "DE"},
                     {"apps", QJsonArray{QJsonObject{{"id", "tiktok"}, {"name", "TikTok"}, {"category", "shorts"},
                                                     {"preTick", true}, {"domains", QJsonArray{"tiktok.com"}}}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        pack.insert(it.key(), it.value());
    return QJsonDocument(pack).toJson(QJsonDocument::Compact);
}

// A key made for the test, and the key set that pins it.
struct PackKeys {
    // Must stay above keys, whose initialiser reads it.
    QByteArray key = crypto::p256::newPrivateKey();
    QMap<QString, QByteArray> keys = NVRelease::keys(sim::SetupEngine::jwks(key, kPackKid));
};

} // namespace

TEST(NVSetupPackServerTest, ASignedPackIsAcceptedAndEveryBrokenClaimRefused)
{
    PackKeys k;
    const QByteArray body = packBody();
    // Signs whatever it is given and checks it at once, so a case differs from a good pack only in
    // the claim, country, type or body it passes. The country defaults to lower-case "de" although
    // the pack says "DE": the asked country may come in either case.
    auto verify = [&](const QByteArray& raw, const QJsonObject& claims, const QString& country = "de",
                      const QString& typ = "nv-pack") {
        return NVSetupPackServer::verify(raw, PackServer::signPack(raw, k.key, kPackKid, claims, typ), k.keys, country);
    };
    const auto pack = verify(body, {{"country", "DE"}, {"platform", "mac"}});
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->apps.size(), 1);
    EXPECT_TRUE(verify(body, {})); // claims without country or platform pass

    // The right digest in the wrong case: the claim is matched as lower-case hex text.
    const QString upper = QString::fromLatin1(crypto::sha256(body).toHex().toUpper());
    // The results are computed while the table is built, and the loop only reports them, so one
    // failure does not hide the next. The claims are stricter than the argument: country "de" is
    // refused as a claim though it is accepted as the asked country. In the case of another
    // platform the claim says "mac" and only the body says "win", so the body's own platform has
    // to be checked too.
    const struct {
        const char* what;
        std::optional<NVSetupPack> result;
    } refused[] = {
        {"wrong typ", verify(body, {}, "de", "nv-config")},
        {"upper-case digest", verify(body, {{"sha256", upper}})},
        {"other digest", verify(body, {{"sha256", QString(64, u'0')}})},
        {"size as text", verify(body, {{"size", QString::number(body.size())}})},
        {"lower-case country claim", verify(body, {{"country", "de"}})},
        {"other platform claim", verify(body, {{"platform", "win"}})},
        {"pack for another platform", verify(packBody({{"platform", "win"}}), {{"platform", "mac"}})},
        {"empty body", verify(QByteArray(), {})},
        {"no signature", NVSetupPackServer::verify(body, std::nullopt, k.keys, "DE")},
        {"no keys", NVSetupPackServer::verify(body, PackServer::signPack(body, k.key, kPackKid), {}, "DE")},
        {"wrong key", NVSetupPackServer::verify(body, PackServer::signPack(body, crypto::p256::newPrivateKey(), kPackKid),
                                                k.keys, "DE")},
        {"not a pack", verify("[1,2]", {})},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(c.result) << c.what;
}

TEST(NVSetupPackServerTest, TheBodyLimitIsExact)
{
    PackKeys k;
    // Measured with empty padding, this is the size of everything but the filler. Each x adds one
    // byte to the JSON, so kMaxBody minus this size gives the filler that lands exactly on the
    // limit; the ASSERT below guards that sum.
    QByteArray body = packBody({{"padding", ""}});
    const qsizetype pad = NVSetupPackServer::kMaxBody - body.size();
    QByteArray exact = packBody({{"padding", QString(pad, u'x')}});
    ASSERT_EQ(exact.size(), NVSetupPackServer::kMaxBody);
    EXPECT_TRUE(NVSetupPackServer::verify(exact, PackServer::signPack(exact, k.key, kPackKid), k.keys, "DE"));
    // One byte over, and signed afresh, so the size is the only thing wrong with it.
    const QByteArray over = packBody({{"padding", QString(pad + 1, u'x')}});
    EXPECT_FALSE(NVSetupPackServer::verify(over, PackServer::signPack(over, k.key, kPackKid), k.keys, "DE"));
}

TEST(NVSetupPackServerTest, FetchesOverHttpAndRefusesWhatIsNotAPack)
{
    PackKeys k;
    const QString jwks = sim::SetupEngine::jwks(k.key, kPackKid);
    PackServer server;
    ASSERT_TRUE(server.start());
    QObject context;
    // Turns the callback into a return value. An empty result means a refusal, while a reply that
    // never comes fails the wait, so the two can be told apart. The callback writes into locals of
    // this lambda, which is why it waits here before returning.
    auto fetch = [&] {
        bool done = false;
        std::optional<NVSetupPack> got;
        NVSetupPackServer::fetch("de", server.baseURL(), jwks, &context, [&](const auto& pack) {
            got = pack;
            done = true;
        });
        EXPECT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
        return got;
    };

    server.servePack(packBody(), k.key, kPackKid, {{"country", "DE"}});
    const auto pack = fetch();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->pack, "de-1");
    // Exactly one request must have arrived, otherwise index 0 below might not be the one this
    // fetch made.
    ASSERT_EQ(server.asked().size(), 1);
    // The country was passed as "de" and is sent in upper case.
    EXPECT_EQ(server.asked()[0].path, "/norvale/v1/setup/pack?country=DE&platform=mac");
    EXPECT_EQ(server.asked()[0].headers.value("accept"), "application/json");
    EXPECT_TRUE(server.asked()[0].headers.value("user-agent").startsWith("Norvale-mac/"));

    server.setReply({200, packBody(), {}}); // no signature header
    EXPECT_FALSE(fetch());
    server.servePack(packBody(), k.key, kPackKid);
    server.setReply({500, packBody(), {}});
    EXPECT_FALSE(fetch());
    // An oversize body is stopped while it arrives.
    const QByteArray big = packBody({{"padding", QString(NVSetupPackServer::kMaxBody, u'x')}});
    server.servePack(big, k.key, kPackKid);
    EXPECT_FALSE(fetch());
}
