// The house-ad card over its desk, with the list and a picture served from a
// loopback server standing in for the maker's hosts: the ad for the person's
// age, Open through the outside-link opener, Hide showing the next ad without
// a request, nothing offline; pictures with and without a picture, light and dark.
#include "gui/growth/HouseAdCard.h"
#include "gui/growth/HouseAdPicture.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/growth/HouseAdsDesk.h"
#include "core/l10n/NVText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/V3Button.h"
#include "support/FakeUrlOpener.h"
#include "support/Gallery.h"
#include "support/HttpStub.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Draws the picture in memory and returns it as PNG bytes, so the tests need no image file beside
// them.
QByteArray samplePicture()
{
    // A new QImage has undefined pixels, so the fill below covers the whole rectangle before the
    // disc is drawn on it.
    QImage image(144, 144, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(255, 196, 61));
    p.setBrush(QColor(14, 42, 71));
    p.drawEllipse(QRectF(28, 28, 88, 88));
    // The painter lets go of the image here, because an image should not be read or saved while a
    // painter is still active on it.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Order of the members matters. The desk keeps a pointer to prefs, and prefs lives in a file under
// dir, so the desk is declared after both and destroyed before them. The closures given to a card
// hold this world by pointer, so a world must stay in place and outlive its cards.
struct CardWorld {
    test::HttpStub server;
    test::TempDir dir;
    Prefs prefs{dir.path() + "/prefs.json"};
    std::unique_ptr<HouseAdsDesk> desk;
    bool online = true;
    int askedOnline = 0;
    // Both empty means that no birth year is known; a test sets them and calls follow() to have
    // the card read them again.
    std::optional<qint64> setupYear, aboutYear;

    // An ad with a picture needs server.url(), which exists only once the world does. Such tests
    // pass an empty list here and set the same address again before load().
    explicit CardWorld(const QJsonArray& ads)
    {
        // The query names the language that b.language returns below; change one and the other
        // must follow.
        server.set("/v1/house-ads?platform=linux&lang=en", {200, QJsonDocument(QJsonObject{{"items", ads}}).toJson()});
        test::HttpStub::Answer picture(200, samplePicture());
        picture.headers = {"Content-Type: image/png"};
        server.set("/focus.png", picture);
        HouseAdsDesk::Backend b;
        b.engineVersion = [] { return qint64(59); };
        b.askEngine = [] { return std::optional<QByteArray>(R"({"ok":true,"known":true,"house_ads":{"enabled":true}})"); };
        b.serverBase = server.url("/v1");
        // The sample picture comes from the loopback server, so that host, plain http and an
        // address with a port have to be allowed here.
        b.hosts.imageHosts = {"127.0.0.1"};
        b.hosts.imageScheme = "http";
        b.hosts.imagePorts = true;
        b.cacheBase = dir.path() + "/cache";
        b.decodes = HouseAdPicture::decodes;
        b.prefs = &prefs;
        b.language = [] { return QStringLiteral("en"); };
        desk = std::make_unique<HouseAdsDesk>(b);
    }
    HouseAdCard* card(QWidget* parent = nullptr)
    {
        HouseAdCard::Sources s;
        // Counts each question as well as answering it, so that a test can tell whether the card
        // asked at all.
        s.online = [this] {
            ++askedOnline;
            return online;
        };
        s.setupBirthYear = [this] { return setupYear; };
        s.aboutBirthYear = [this] { return aboutYear; };
        // A fixed year keeps the ages the same whenever the tests run: born in 2000 is 26, born in
        // 2015 is 11.
        s.year = [] { return 2026; };
        // Without a parent the caller owns the card and must delete it; with one, the parent
        // widget does.
        return new HouseAdCard(*desk, s, parent);
    }
    // Returns false when the desk is still asking after ten seconds. True says only that the
    // asking ended, not that an ad was found.
    bool load()
    {
        desk->refresh(true);
        return nv::test::waitUntil([&] { return !desk->asking(); }, 10000);
    }
    QJsonObject ad(const QString& id, const QString& title, const QString& text, std::optional<qint64> minAge,
                   bool picture)
    {
        QJsonObject a{{"id", id}, {"title", title}, {"text", text}, {"url", QString("https://norvale.app/" + id)}};
        // The key is left out when there is no lower age, so the ad reads as one for everybody
        // rather than as one with an age of 0.
        if (minAge)
            a["min_age"] = *minAge;
        if (picture)
            a["image_url"] = server.url("/focus.png");
        return a;
    }
};

} // namespace

TEST(HouseAdCardTest, TheAdThatFitsOpenAndHide)
{
    test::FakeUrlOpener opener;
    CardWorld w({});
    w.server.set("/v1/house-ads?platform=linux&lang=en",
                 {200, QJsonDocument(QJsonObject{{"items", QJsonArray{w.ad("older", "For grown-ups", "", 19, false),
                                                                      w.ad("study", "Norvale Study", "Plans for exam weeks.", 18, true),
                                                                      w.ad("calm", "Norvale Calm", "", std::nullopt, false)}}})
                          .toJson()});
    ASSERT_TRUE(w.load());
    std::unique_ptr<HouseAdCard> card(w.card());
    card->show();
    ASSERT_TRUE(card->shown());
    // The list is taken in order: "older" asks for 19 and is passed over, "study" asks for 18 and
    // fits, so "calm" is not reached.
    EXPECT_EQ(card->shown()->id, "study"); // 18 without a birth year
    EXPECT_TRUE(card->showsPicture());
    // "From us" is read as the card's heading.
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(card->findChild<QWidget*>("nv.houseAd.heading"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(heading->text(QAccessible::Name), nv::tr("mc.ads.title"));
    w.setupYear = 2000;
    w.aboutYear = 2015;
    card->follow();
    // 2026 less 2000 gives 26, enough for 19. The other year would give 11, which only "calm"
    // would accept.
    EXPECT_EQ(card->shown()->id, "older"); // the setup answers win
    // A birth year after the current one gives an age of -4, and then not even the ad without a
    // lower age is shown.
    w.setupYear = 2030;
    card->follow();
    EXPECT_FALSE(card->shown());
    EXPECT_FALSE(card->openButton());
    // With both years gone the card is back on "study", the ad that the click below must open.
    w.setupYear.reset();
    w.aboutYear.reset();
    card->follow();

    QTest::mouseClick(card->openButton(), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl("https://norvale.app/study"));

    // Counted after the list and the picture have arrived, so a request made by Hide would raise
    // the number.
    const qsizetype asked = w.server.requests().size();
    QTest::mouseClick(card->hideButton(), Qt::LeftButton);
    EXPECT_EQ(card->shown()->id, "calm");
    EXPECT_FALSE(card->showsPicture());
    EXPECT_EQ(w.server.requests().size(), asked);

    w.online = false;
    card->follow();
    EXPECT_FALSE(card->shown());
}

TEST(HouseAdCardTest, AsksForTheNetworkOnlyWithAnAdToShow)
{
    // The question loads the system's network information, which a launch without ads never needs.
    CardWorld w({});
    std::unique_ptr<HouseAdCard> card(w.card());
    card->follow();
    EXPECT_EQ(w.askedOnline, 0);
    EXPECT_FALSE(card->shown());

    w.server.set("/v1/house-ads?platform=linux&lang=en",
                 {200, QJsonDocument(QJsonObject{{"items", QJsonArray{w.ad("calm", "Norvale Calm", "", std::nullopt, false)}}})
                           .toJson()});
    ASSERT_TRUE(w.load());
    // The card was made before the list came and follow() is not called here, so it is the desk's
    // news that made it ask.
    EXPECT_GT(w.askedOnline, 0);
    ASSERT_TRUE(card->shown());
    w.online = false;
    card->follow();
    EXPECT_FALSE(card->shown());
}

TEST(HouseAdCardTest, Pictures)
{
    // Two worlds, because each server gives one list and each card shows one ad at a time.
    CardWorld pictured({}), plain({});
    pictured.server.set("/v1/house-ads?platform=linux&lang=en",
                        {200, QJsonDocument(QJsonObject{{"items", QJsonArray{pictured.ad(
                                                                     "study", "Norvale Study",
                                                                     "Quiet plans for exam weeks, with the sites you need open.",
                                                                     std::nullopt, true)}}})
                                  .toJson()});
    plain.server.set("/v1/house-ads?platform=linux&lang=en",
                     {200, QJsonDocument(QJsonObject{{"items", QJsonArray{plain.ad("calm", "Norvale Calm", "", std::nullopt, false)}}})
                               .toJson()});
    ASSERT_TRUE(pictured.load());
    ASSERT_TRUE(plain.load());
    for (const bool dark : {false, true}) {
        QWidget* canvas = test::galleryCanvas(dark);
        // Deletes the canvas and the two cards on it at the end of each turn, while their desks
        // live on for the next.
        std::unique_ptr<QWidget> owner(canvas);
        auto* column = nvVStack(16, {24, 24, 24, 24}, canvas);
        HouseAdCard* withPicture = pictured.card(canvas);
        HouseAdCard* without = plain.card(canvas);
        column->addWidget(withPicture);
        column->addWidget(without);
        canvas->resize(360, 520);
        canvas->show();
        QApplication::processEvents();
        EXPECT_TRUE(withPicture->showsPicture());
        EXPECT_FALSE(without->showsPicture());
        // The first size is a guess; once the cards are laid out, the canvas takes the height they
        // ask for.
        canvas->resize(360, canvas->sizeHint().height());
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(canvas, dark ? "house-ad-card-dark" : "house-ad-card").isEmpty());
    }
}
