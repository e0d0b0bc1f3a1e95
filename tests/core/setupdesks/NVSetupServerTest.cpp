// The server road to the setup facts: a setup table counts only with a
// signature that names its exact body, version and fitting layers; the query
// travels in order with "+" encoded; locations and regions read as the
// engine's replies do.
#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "core/install/NVRelease.h"
#include "core/setup/NVSetupBuiltIn.h"
#include "core/setupdesks/NVSetupServer.h"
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

const QString kServerKid = QStringLiteral("server-key-01");
// Only the country and the age group are known. The layers that fit are therefore global,
// country:IN and age:45+, and the query carries just these two facts. The plus sign in the age
// group is what puts the encoding of the query to the test.
const NVSetupAudience kAudience{QStringLiteral("IN"), {}, QStringLiteral("45+"), {}};

// Starts from the built-in table so that the content itself is valid, and only the version or the
// members in extra differ. extra goes in after the version and could replace it.
QByteArray tableBody(const QJsonObject& extra = {})
{
    QJsonObject table = QJsonDocument::fromJson(NVSetupBuiltIn::json()).object();
    table.insert("version", 7);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        table.insert(it.key(), it.value());
    return QJsonDocument(table).toJson(QJsonDocument::Compact);
}

// The members depend on each other from top to bottom: jwks is made from key, and keys is read
// back from jwks. Changing their order would use a member before it is built.
struct Keys {
    QByteArray key = crypto::p256::newPrivateKey();
    QString jwks = sim::SetupEngine::jwks(key, kServerKid);
    QMap<QString, QByteArray> keys = NVRelease::keys(jwks);
    QString sign(const QByteArray& body, const QJsonObject& claims) const
    {
        // The type has to be named here. Without it signPack uses its default, which a setup table
        // must not carry; the "wrong typ" case below relies on exactly that.
        return PackServer::signPack(body, key, kServerKid, claims, QStringLiteral("nv-setup"));
    }
};

} // namespace

TEST(NVSetupServerTest, ASignedTableIsAcceptedAndEveryBrokenClaimRefused)
{
    Keys k;
    const QByteArray body = tableBody();
    // Signs the raw bytes it is handed, so a changed body always comes with a matching signature
    // and is judged on its claims and content alone.
    const auto verify = [&](const QByteArray& raw, const QJsonObject& claims) {
        return NVSetupServer::verify(raw, k.sign(raw, claims), k.keys, kAudience);
    };
    const QJsonObject v7{{"version", 7}};
    ASSERT_TRUE(verify(body, v7));
    EXPECT_EQ(verify(body, v7)->version, 7);
    // Signed layers that fit, with body layers equal to them or absent; no signed layers, any body layers.
    EXPECT_TRUE(verify(body, {{"version", 7}, {"layers", QJsonArray{"global", "age:45+"}}}));
    const QByteArray withLayers = tableBody({{"layers", QJsonArray{"global", "country:IN"}}});
    EXPECT_TRUE(verify(withLayers, {{"version", 7}, {"layers", QJsonArray{"global", "country:IN"}}}));
    EXPECT_TRUE(verify(tableBody({{"layers", QJsonArray{"gender:m"}}}), v7));

    const QString upper = QString::fromLatin1(crypto::sha256(body).toHex().toUpper());
    // Keys() makes a new key under the same id, so the id is found and the signature itself has to
    // fail. The version claim is required and must equal the body's: 8 or 0 against a body of 7 is
    // refused, as is leaving it out, whereas layers may be left out. The size is off by a single
    // byte. The pad of 262144 characters is 256 KiB before the rest of the table is counted.
    const struct {
        const char* what;
        std::optional<NVSetupTable> result;
    } refused[] = {
        {"no signature", NVSetupServer::verify(body, std::nullopt, k.keys, kAudience)},
        {"other key set", NVSetupServer::verify(body, k.sign(body, v7), Keys().keys, kAudience)},
        {"wrong typ", NVSetupServer::verify(body, PackServer::signPack(body, k.key, kServerKid, v7), k.keys, kAudience)},
        {"upper-case digest", verify(body, {{"version", 7}, {"sha256", upper}})},
        {"size one off", verify(body, {{"version", 7}, {"size", double(body.size() + 1)}})},
        {"version 0", verify(body, {{"version", 0}})},
        {"version of another table", verify(body, {{"version", 8}})},
        {"no version", verify(body, {})},
        {"layer outside the audience", verify(body, {{"version", 7}, {"layers", QJsonArray{"country:US"}}})},
        {"body layers differ", verify(withLayers, {{"version", 7}, {"layers", QJsonArray{"global"}}})},
        {"not a table", verify("{\"version\":7}", v7)},
        {"body too large", verify(tableBody({{"pad", QString(262144, u'x')}}), v7)},
    };
    for (const auto& r : refused)
        EXPECT_FALSE(r.result) << r.what;
}

TEST(NVSetupServerTest, FetchesOverHttpWithTheQueryInOrderAndPlusEncoded)
{
    Keys k;
    PackServer server;
    ASSERT_TRUE(server.start());
    const NVSetupServer::Server at{server.baseURL(), k.jwks};
    const QByteArray body = tableBody();
    // All three replies are in place before the first request goes out, because the requests below
    // are not waited for one by one.
    server.setReply("setup", {200, body, {{"X-NV-Setup-JWS", k.sign(body, {{"version", 7}}).toLatin1()}}});
    server.setReply("location", {200, R"({"ok":true,"country":"in","region":"IN-MH"})", {}});
    server.setReply("regions", {200, R"({"regions":[{"code":"IN-MH","name":"Maharashtra"}]})", {}});

    QObject context;
    std::optional<NVSetupTable> table;
    std::optional<NVSetupLocation> location;
    std::optional<NVSetupRegions> regions;
    // Counts callbacks from three requests that may finish in any order. In each callback the
    // value is stored before the count goes up, so once the count is reached all values are in.
    int answers = 0;
    NVSetupServer::resolvedTable(at, kAudience, &context, [&](const auto& t) { table = t, ++answers; });
    NVSetupServer::location(at, &context, [&](const auto& l) { location = l, ++answers; });
    NVSetupServer::regions(at, "IN", &context, [&](const auto& r) { regions = r, ++answers; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return answers == 3; }, 5000));
    EXPECT_TRUE(table);
    // The reply says "in"; the location comes out with the country in upper case.
    EXPECT_EQ(location, (NVSetupLocation{"IN", "IN-MH"}));
    ASSERT_TRUE(regions);
    EXPECT_EQ(regions->regions.size(), 1);

    // The order of arrival is not fixed, so all paths are gathered and searched instead of being
    // read by index.
    QStringList paths;
    for (const auto& a : server.asked())
        paths << a.path;
    // A bare plus in a query is commonly read as a space, which would turn the age group into "45
    // "; %2B keeps it whole.
    EXPECT_TRUE(paths.contains("/norvale/v1/setup?country=IN&age=45%2B")) << paths.join(' ').toStdString();
    EXPECT_TRUE(server.asked().first().headers.value("user-agent").startsWith("Norvale-mac/"));

    // A status other than 200 gives nothing; so does a refused regions reply.
    server.setReply("setup", {304, body, {{"X-NV-Setup-JWS", k.sign(body, {{"version", 7}}).toLatin1()}}});
    // The first regions reply had no ok member and was accepted, so its absence does no harm; here
    // ok is false.
    server.setReply("regions", {200, R"({"ok":false,"regions":[]})", {}});
    // table and regions still hold the values of the first round. The two EXPECT_FALSE below
    // therefore pass only if the callbacks really hand over nothing and overwrite them.
    answers = 0;
    NVSetupServer::resolvedTable(at, kAudience, &context, [&](const auto& t) { table = t, ++answers; });
    NVSetupServer::regions(at, "IN", &context, [&](const auto& r) { regions = r, ++answers; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return answers == 2; }, 5000));
    EXPECT_FALSE(table);
    EXPECT_FALSE(regions);
}
