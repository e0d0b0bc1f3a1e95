// The house ads from list to card: the list's sources in order, its caps and
// switch, the link and picture rules and the cache names; then the desk
// against a fake engine and a loopback HTTP server standing in for the
// maker's hosts (version gate, spacing, caps at the limit and one byte over,
// content types, a redirect off the picture hosts, the cache, the hide list);
// and which ad fits the person.
#include "core/growth/HouseAdsDesk.h"
#include "core/growth/NVHouseAdPick.h"
#include "core/growth/NVHouseAds.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "support/EngineFolder.h"
#include "support/HttpStub.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The hosts of a build whose store has an application scheme, as the rules allow.
NVHouseAds::Hosts storeHosts()
{
    NVHouseAds::Hosts h;
    h.storeWebHost = "apps.apple.com";
    h.storeScheme = "macappstore";
    h.imageHosts = {"api.norvale.app", "norvale.app"};
    h.pageHosts = {"norvale.app", "www.norvale.app", "api.norvale.app", "apps.apple.com", "play.google.com"};
    return h;
}

QJsonObject adsJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QJsonObject ad(const QString& id, qint64 minAge = -1)
{
    QJsonObject a{{"id", id}, {"title", QString("Title " + id)}, {"url", QString("https://norvale.app/" + id)}};
    if (minAge >= 0)
        a.insert("min_age", minAge);
    return a;
}

} // namespace

TEST(HouseAdsTest, ListSwitchAndSources)
{
    const auto h = storeHosts();
    EXPECT_TRUE(NVHouseAds::list(adsJson(R"({"enabled":false,"items":[{"id":"a","title":"A","url":"https://norvale.app/a"}]})"), h).isEmpty());
    EXPECT_TRUE(NVHouseAds::list(adsJson(R"({"enabled":0,"items":[{"id":"a","title":"A","url":"https://norvale.app/a"}]})"), h).isEmpty());
    EXPECT_EQ(NVHouseAds::list(adsJson(R"({"enabled":"no","items":[{"id":"a","title":"A","url":"https://norvale.app/a"}]})"), h).size(), 1);
    EXPECT_EQ(NVHouseAds::list(adsJson(R"({"ads":[{"id":"a","title":"A","url":"https://norvale.app/a"}]})"), h).size(), 1);
    EXPECT_EQ(NVHouseAds::list(adsJson(R"({"items":"x","ads":[{"id":"a","title":"A","url":"https://norvale.app/a"}]})"), h).size(), 1);

    QJsonArray seven;
    for (int i = 0; i < 7; ++i) {
        if (i == 1)
            seven.append(QJsonObject{{"id", "bad"}});
        seven.append(ad(QString::number(i)));
    }
    const auto five = NVHouseAds::list({{"items", seven}}, h);
    ASSERT_EQ(five.size(), 5);
    EXPECT_EQ(five[4].id, "4");

    const struct {
        const char* json;
        const char* link; // empty: no ad
    } links[] = {
        {R"({"id":"a","title":"A","mac_app_store_id":"123456"})", "macappstore://apps.apple.com/app/id123456"},
        {R"({"id":"a","title":"A","mac_app_store_id":"12a","url":"https://norvale.app/x"})", "https://norvale.app/x"},
        {R"({"id":"a","title":"A","app_store_id":123456})", ""},
        {R"({"id":"a","title":"A","link":{"url":"https://apps.apple.com/app/x/id1?l=en"}})", "macappstore://apps.apple.com/app/x/id1?l=en"},
        {R"({"id":"a","title":"A","link":"https://www.norvale.app:8443/p"})", "https://www.norvale.app:8443/p"},
        {R"({"id":"a","title":"A","url":"https://me@norvale.app/p"})", ""},
        {R"({"id":"a","title":"A","url":"http://norvale.app/p"})", ""},
        {R"({"id":"a","title":"A","url":"https://evil.example/p"})", ""},
        {R"({"id":"a","title":"   ","name":"N","url":"https://norvale.app/p"})", "https://norvale.app/p"},
        {R"({"id":"a","title":" ","name":"\t","url":"https://norvale.app/p"})", ""},
        {R"({"id":5,"title":"A","url":"https://norvale.app/p"})", ""},
    };
    for (const auto& c : links) {
        const auto read = NVHouseAd::fromJson(adsJson(c.json), h);
        ASSERT_EQ(read.has_value(), *c.link != 0) << c.json;
        if (read) {
            EXPECT_EQ(read->link.toString(), QString::fromLatin1(c.link)) << c.json;
        }
    }

    // Linux has no store application: a bare store id gives no link, store web links stay https.
    NVHouseAds::Hosts linux = h;
    linux.storeScheme.clear();
    EXPECT_FALSE(NVHouseAd::fromJson(adsJson(R"({"id":"a","title":"A","mac_app_store_id":"123456"})"), linux));
    EXPECT_EQ(NVHouseAd::fromJson(adsJson(R"({"id":"a","title":"A","url":"https://apps.apple.com/app/id1"})"), linux)->link.scheme(), "https");
}

TEST(HouseAdsTest, FieldsPicturesAgesAndCacheNames)
{
    const auto h = storeHosts();
    QJsonObject a = ad("x");
    a["id"] = QString(70, u'i');
    a["title"] = QString(90, u't');
    a["body"] = QString(210, u'b');
    auto read = NVHouseAd::fromJson(a, h);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id.size(), 64);
    EXPECT_EQ(read->title.size(), 80);
    EXPECT_EQ(read->text.size(), 200);

    for (const auto& [image, kept] : {std::pair{"https://norvale.app/p.png", true}, {"https://www.norvale.app/p.png", false},
                                      {"https://u@norvale.app/p.png", false}, {"https://norvale.app:444/p.png", false},
                                      {"http://norvale.app/p.png", false}}) {
        QJsonObject withPicture = ad("p");
        withPicture["image_url"] = image;
        EXPECT_EQ(NVHouseAd::fromJson(withPicture, h)->image.has_value(), kept) << image;
    }
    const std::pair<QJsonValue, std::optional<qint64>> ages[] = {
        {120, 120}, {121, std::nullopt}, {-1, std::nullopt}, {"13", std::nullopt}, {12.5, std::nullopt}, {0, 0}};
    for (const auto& [value, age] : ages) {
        QJsonObject withAge = ad("a");
        withAge["min_age"] = value;
        EXPECT_EQ(NVHouseAd::fromJson(withAge, h)->minAge, age);
    }

    const auto one = NVHouseAds::cacheFile(QUrl("https://norvale.app/A.png"), QString("/base"));
    EXPECT_EQ(one, NVHouseAds::cacheFile(QUrl("https://norvale.app/A.png"), QString("/base")));
    EXPECT_NE(one, NVHouseAds::cacheFile(QUrl("https://norvale.app/a.png"), QString("/base")));
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->startsWith("/base/app.norvale.desktop/house-ads/"));
    EXPECT_TRUE(one->endsWith(".img"));
    EXPECT_EQ(QFileInfo(*one).fileName().size(), 64 + 4);
}

TEST(HouseAdsTest, WhichAdFits)
{
    EXPECT_EQ(NVHouseAdPick::age(std::nullopt, std::nullopt, 2026), 18);
    EXPECT_EQ(NVHouseAdPick::age(2000, 1990, 2026), 26);
    EXPECT_EQ(NVHouseAdPick::age(std::nullopt, 1990, 2026), 36);
    EXPECT_EQ(NVHouseAdPick::age(2030, std::nullopt, 2026), -4);

    NVHouseAd a18{"a18", "A", "", {}, QUrl("https://norvale.app"), 18};
    NVHouseAd a19{"a19", "B", "", {}, QUrl("https://norvale.app"), 19};
    NVHouseAd a13{"a13", "C", "", {}, QUrl("https://norvale.app"), 13};
    NVHouseAd any{"any", "D", "", {}, QUrl("https://norvale.app"), std::nullopt};
    NVHouseAdPick::Inputs in{true, true, std::nullopt, {a19, a18}, {}, 18};
    EXPECT_EQ(NVHouseAdPick::pick(in)->id, "a18");
    in.online = false;
    EXPECT_FALSE(NVHouseAdPick::pick(in));
    in = {true, true, 21, {a13}, {}, 20};
    EXPECT_FALSE(NVHouseAdPick::pick(in));
    in = {true, true, -5, {any}, {}, 0};
    EXPECT_EQ(NVHouseAdPick::pick(in)->id, "any");
    in = {true, true, std::nullopt, {any}, {}, -1};
    EXPECT_FALSE(NVHouseAdPick::pick(in)); // a birth year still to come
    in = {true, true, std::nullopt, {a13, any}, {"a13"}, 30};
    EXPECT_EQ(NVHouseAdPick::pick(in)->id, "any");
    in.hidden = {"a13", "any"};
    EXPECT_FALSE(NVHouseAdPick::pick(in));
}

TEST(HouseAdsTest, EngineSwitch)
{
    const struct {
        const char* body;
        bool on;
        std::optional<qint64> minAge;
    } cases[] = {
        {R"({"ok":true,"known":true,"house_ads":{"enabled":"yes","min_age":"16"}})", true, 16},
        {R"({"ok":true,"known":true,"house_ads":{"enabled":true,"min_age":17.9}})", true, 17},
        {R"({"ok":true,"known":false,"house_ads":{"enabled":true}})", false, std::nullopt},
        {R"({"ok":true,"known":true})", false, std::nullopt},
        {R"({"ok":false,"known":true,"house_ads":{"enabled":true,"min_age":21}})", false, 21},
        {R"([1])", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto on = HouseAdsDesk::readSwitch(QByteArray(c.body));
        EXPECT_EQ(on.enabled, c.on) << c.body;
        EXPECT_EQ(on.minAge, c.minAge) << c.body;
    }
    EXPECT_FALSE(HouseAdsDesk::readSwitch(std::nullopt).enabled);
}

namespace {

const QByteArray kPng = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'p');

struct AdsWorld {
    test::HttpStub server;
    test::TempDir dir;
    Prefs prefs{dir.path() + "/prefs.json"};
    qint64 version = 59;
    double now = 100000;
    int asked = 0;
    QByteArray engineBody = R"({"ok":true,"known":true,"house_ads":{"enabled":true}})";

    HouseAdsDesk::Backend backend()
    {
        HouseAdsDesk::Backend b;
        b.engineVersion = [this] { return version; };
        b.askEngine = [this]() -> std::optional<QByteArray> {
            ++asked;
            return engineBody;
        };
        b.serverBase = server.url("/v1");
        b.hosts = storeHosts();
        b.hosts.imageHosts = {"127.0.0.1"};
        b.hosts.imageScheme = "http";
        b.hosts.imagePorts = true;
        b.cacheBase = dir.path() + "/cache";
        b.decodes = [](const QByteArray& bytes) { return bytes.startsWith("\x89PNG"); };
        b.now = [this] { return now; };
        b.prefs = &prefs;
        b.language = [] { return QStringLiteral("hi-IN"); };
        return b;
    }
    void list(const QJsonArray& ads) { server.set("/v1/house-ads?platform=linux&lang=hi-IN", {200, QJsonDocument(QJsonObject{{"items", ads}}).toJson()}); }
    QJsonObject pictured(const QString& id, const QString& path)
    {
        QJsonObject a = ad(id);
        a["image_url"] = server.url(path);
        return a;
    }
    void picture(const QString& path, QByteArray body, const QByteArray& type = "Content-Type: image/png")
    {
        test::HttpStub::Answer a(200, std::move(body));
        a.headers = {type};
        server.set(path, a);
    }
    static bool settle(HouseAdsDesk& desk) { return nv::test::waitUntil([&] { return !desk.asking(); }, 10000); }
};

} // namespace

TEST(HouseAdsTest, DeskGatesAndSpacing)
{
    AdsWorld w;
    w.list({ad("one")});
    w.version = 58;
    HouseAdsDesk desk(w.backend());
    desk.refresh();
    EXPECT_FALSE(desk.asking());
    EXPECT_EQ(w.asked, 0);
    w.version = 59;
    desk.refresh();
    ASSERT_TRUE(AdsWorld::settle(desk));
    EXPECT_EQ(w.asked, 1);
    EXPECT_TRUE(desk.enabled());
    ASSERT_EQ(desk.ads().size(), 1);
    EXPECT_TRUE(w.server.requests().last().contains("Accept: application/json"));

    w.now += 1000;
    desk.refresh();
    EXPECT_FALSE(desk.asking());
    w.now += 801;
    desk.refresh();
    ASSERT_TRUE(AdsWorld::settle(desk));
    EXPECT_EQ(w.asked, 2);
    desk.refresh(true);
    ASSERT_TRUE(AdsWorld::settle(desk));
    EXPECT_EQ(w.asked, 3);

    // Switched off: the list and pictures go.
    w.engineBody = R"({"ok":true,"known":false})";
    desk.refresh(true);
    ASSERT_TRUE(AdsWorld::settle(desk));
    EXPECT_FALSE(desk.enabled());
    EXPECT_TRUE(desk.ads().isEmpty());

    // Left to itself the desk takes the version from the last ping or the
    // protection state's pass, and never reads the engine's files: here
    // neither has spoken, so it waits, whatever the installed engine is.
    test::EngineFolder engine;
    engine.version(QStringLiteral("60")).makeCurrent();
    HouseAdsDesk::Backend own = w.backend();
    own.engineVersion = nullptr;
    const int before = w.asked;
    HouseAdsDesk waiting(own);
    waiting.refresh(true);
    EXPECT_FALSE(waiting.asking());
    EXPECT_EQ(w.asked, before);
}

TEST(HouseAdsTest, DeskCapsTypesRedirectsAndCache)
{
    AdsWorld w;
    // The list: 65,536 bytes are read, one more are not.
    QJsonObject padded{{"items", QJsonArray{ad("big")}}, {"pad", ""}};
    QByteArray body = QJsonDocument(padded).toJson(QJsonDocument::Compact);
    padded["pad"] = QString(HouseAdsDesk::kMaxList - body.size(), u'x');
    body = QJsonDocument(padded).toJson(QJsonDocument::Compact);
    ASSERT_EQ(body.size(), HouseAdsDesk::kMaxList);
    w.server.set("/v1/house-ads?platform=linux&lang=hi-IN", {200, body});
    HouseAdsDesk desk(w.backend());
    desk.refresh(true);
    ASSERT_TRUE(AdsWorld::settle(desk));
    EXPECT_EQ(desk.ads().size(), 1);
    w.server.set("/v1/house-ads?platform=linux&lang=hi-IN", {200, body + " "});
    desk.refresh(true);
    ASSERT_TRUE(AdsWorld::settle(desk));
    EXPECT_TRUE(desk.ads().isEmpty());

    // Pictures: at the cap, one over, a capital image type, a type that is not a picture, a redirect away.
    const QByteArray atCap = kPng + QByteArray(HouseAdsDesk::kMaxPicture - kPng.size(), 'x');
    w.picture("/cap.png", atCap);
    w.picture("/over.png", atCap + "x");
    w.picture("/caps.png", kPng, "Content-Type: IMAGE/PNG");
    w.picture("/text.png", kPng, "Content-Type: text/html");
    test::HttpStub::Answer away(302, {});
    away.headers = {"Location: " + w.server.url("/cap.png").replace("127.0.0.1", "localhost").toLatin1()};
    w.server.set("/away.png", away);
    w.list({w.pictured("cap", "/cap.png"), w.pictured("over", "/over.png"), w.pictured("caps", "/caps.png"),
            w.pictured("text", "/text.png"), w.pictured("away", "/away.png")});
    desk.refresh(true);
    ASSERT_TRUE(AdsWorld::settle(desk));
    ASSERT_EQ(desk.ads().size(), 5);
    QStringList pictured = desk.images().keys();
    pictured.sort();
    EXPECT_EQ(pictured, (QStringList{"cap", "caps"}));

    // Cached: no request for either picture next time.
    const qsizetype before = w.server.requests().size();
    desk.refresh(true);
    ASSERT_TRUE(AdsWorld::settle(desk));
    EXPECT_EQ(desk.images().size(), 2);
    qsizetype pictureAsks = 0;
    for (qsizetype i = before; i < w.server.requests().size(); ++i)
        if (w.server.requests()[i].contains("/cap.png") || w.server.requests()[i].contains("/caps.png"))
            ++pictureAsks;
    EXPECT_EQ(pictureAsks, 0);
}

TEST(HouseAdsTest, HidingIsStoredOnceAndSorted)
{
    AdsWorld w;
    {
        HouseAdsDesk desk(w.backend());
        desk.hide("zeta");
        desk.hide("alpha");
        desk.hide("zeta");
        EXPECT_EQ(w.prefs.list(HouseAdsDesk::kHiddenKey), QJsonArray({"alpha", "zeta"}));
    }
    HouseAdsDesk again(w.backend());
    EXPECT_EQ(again.hidden(), (QSet<QString>{"alpha", "zeta"}));
}
