#include "platform/UrlOpener.h"

#include "support/FakeUrlOpener.h"
#include "support/LogLines.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(UrlOpenerTest, OpensOnlyHttpsAndMailAddresses)
{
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
    EXPECT_FALSE(log.lines().first().contains(QStringLiteral("reset")));
}

TEST(UrlOpenerTest, ReportsWhenTheDesktopCouldNotOpen)
{
    test::FakeUrlOpener opener;
    opener.succeeds = false;
    test::LogLines log("nv.links");
    QList<QUrl> offered;
    platform::setOnUnopened([&offered](const QUrl& url) { offered << url; });
    EXPECT_FALSE(platform::openOutsideLink(QUrl(QStringLiteral("https://norvale.app/"))));
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(log.lines().size(), 1);
    // The person hears of it with the address; a refused link is not offered.
    EXPECT_EQ(offered, QList<QUrl>{QUrl(QStringLiteral("https://norvale.app/"))});
    EXPECT_FALSE(platform::openOutsideLink(QUrl(QStringLiteral("http://norvale.app/"))));
    EXPECT_EQ(offered.size(), 1);
    platform::setOnUnopened({});
}

TEST(UrlOpenerTest, ClearingTheFakeRestoresTheDesktopOpener)
{
    {
        test::FakeUrlOpener opener;
        EXPECT_EQ(&platform::UrlOpener::shared(), &opener);
    }
    EXPECT_NE(dynamic_cast<platform::DesktopUrlOpener*>(&platform::UrlOpener::shared()), nullptr);
}
