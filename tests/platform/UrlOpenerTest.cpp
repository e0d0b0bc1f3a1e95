#include "platform/UrlOpener.h"

#include "platform/PortalOpenURI.h"
#include "support/FakeUrlOpener.h"
#include "support/LogLines.h"
#include "support/Patience.h"
#include "support/XdgOpenStandIn.h"

#include <gtest/gtest.h>

#include <optional>

using namespace nv;

TEST(UrlOpenerTest, OpensOnlyHttpsAndMailAddresses)
{
    // The scheme is matched without regard to case. An https link needs a host, and a mailto link
    // needs an address or a query: "mailto:" is refused but "mailto:?body=Join%20me" passes.
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.norvale.app/help?x=1", true},
        {"HTTPS://norvale.app/", true},
        {"mailto:support@norvale.app?subject=Report", true},
        {"http://norvale.app/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"norvale://open", false},
        {"ftp://norvale.app/a", false},
        {"https:///nohost", false},
        {"mailto:", false},
        {"mailto:?body=Join%20me", true},
        {"relative/path", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A new fake for each case, so the count below is 1 or 0 for this link alone and shows
        // that a refused link never reaches the opener.
        test::FakeUrlOpener opener;
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(platform::openOutsideLink(url), c.opened) << c.url;
        EXPECT_EQ(opener.opened.size(), c.opened ? 1 : 0) << c.url;
    }
}

TEST(UrlOpenerTest, RefusalLogNamesSchemeAndHostButNotTheSecret)
{
    test::FakeUrlOpener opener;
    test::LogLines log("nv.links");
    EXPECT_FALSE(platform::openOutsideLink(QUrl(QStringLiteral("http://evil.example/reset?token=SECRET123"))));
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().contains(QStringLiteral("http")));
    EXPECT_TRUE(log.lines().first().contains(QStringLiteral("evil.example")));
    EXPECT_FALSE(log.lines().first().contains(QStringLiteral("SECRET123")));
    // The path is kept out of the log as well as the query, as either may carry private data.
    EXPECT_FALSE(log.lines().first().contains(QStringLiteral("reset")));
}

TEST(UrlOpenerTest, ReportsWhenTheDesktopCouldNotOpen)
{
    test::FakeUrlOpener opener;
    opener.succeeds = false;
    test::LogLines log("nv.links");
    QList<QUrl> offered;
    platform::setOnUnopened([&offered](const QUrl& url) { offered << url; });
    std::optional<bool> heard;
    EXPECT_TRUE(platform::openOutsideLink(QUrl(QStringLiteral("https://norvale.app/")), [&heard](bool o) { heard = o; }));
    // The optional starts empty, and an empty optional does not equal false, so this also fails if
    // the callback was never called.
    EXPECT_EQ(heard, false);
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(log.lines().size(), 1);
    // The person hears of it with the address; a refused link is not offered.
    EXPECT_EQ(offered, QList<QUrl>{QUrl(QStringLiteral("https://norvale.app/"))});
    EXPECT_FALSE(platform::openOutsideLink(QUrl(QStringLiteral("http://norvale.app/"))));
    EXPECT_EQ(offered.size(), 1);
    // The handler holds a reference to the local list, so it must be cleared before the test
    // returns.
    platform::setOnUnopened({});
}

// The desktop's own opener against a real xdg-open on PATH: its exit status
// decides, and without one nothing is claimed to have opened.
TEST(UrlOpenerTest, TheDesktopOpenerTrustsOnlyWhatXdgOpenAnswers)
{
    // With a portal answering, the outcome need not depend on xdg-open, so the cases below would
    // prove nothing.
    if (platform::PortalOpenURI::available())
        GTEST_SKIP() << "a desktop portal answers on this session bus";
    struct Case {
        const char* name;
        std::optional<int> exitStatus; // none: no xdg-open at all
        bool opened;
    };
    const Case cases[] = {
        {"nothing to hand it to", 3, false},
        {"a browser took it", 0, true},
        {"the action failed", 4, false},
        {"no xdg-open", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> heard;
        QList<QUrl> offered;
        const QUrl url(QStringLiteral("https://norvale.app/help?x=1"));
        {
            test::XdgOpenStandIn xdgOpen(c.exitStatus);
            platform::setOnUnopened([&offered](const QUrl& u) { offered << u; });
            EXPECT_TRUE(platform::openOutsideLink(url, [&heard](bool o) { heard = o; }));
            EXPECT_TRUE(nv::test::waitUntil([&] { return heard.has_value(); }, 10000));
            // The link is handed over once, fully encoded, as a single argument. Without xdg-open
            // nothing is asked, yet the callback must still report false.
            EXPECT_EQ(xdgOpen.asked(), c.exitStatus ? QStringList{url.toString(QUrl::FullyEncoded)} : QStringList{});
        }
        EXPECT_EQ(heard, c.opened);
        EXPECT_EQ(offered, c.opened ? QList<QUrl>{} : QList<QUrl>{url});
        platform::setOnUnopened({});
    }
}

TEST(UrlOpenerTest, ClearingTheFakeRestoresTheDesktopOpener)
{
    {
        test::FakeUrlOpener opener;
        EXPECT_EQ(&platform::UrlOpener::shared(), &opener);
    }
    // The cast gives null for an opener of another type, so this checks the kind of opener that is
    // back in place, not just that the fake is gone.
    EXPECT_NE(dynamic_cast<platform::DesktopUrlOpener*>(&platform::UrlOpener::shared()), nullptr);
}
