/*
 * Checks how an address or a request moves the app to a page. An address is read into a
 * destination, and open turns that destination into a tab plus requests for sign-in, recharge or
 * focus lock, which stay set until a page takes them back. Signals report real changes only, and
 * an open spend sheet blocks them all. The support mail link is checked here too.
 */
#include "core/shell/AppRouter.h"
#include "core/shell/NVLinks.h"

#include <gtest/gtest.h>

using nv::AppRouter;
using nv::NVDestination;
using D = AppRouter::Destination;

TEST(AppRouterTest, ReadsDestinationsFromAddresses)
{
    const struct {
        const char* url;
        std::optional<D> expected;
    } cases[] = {
        {"norvale://wallet", D::wallet},
        {"NORVALE://WALLET", D::wallet},
        {"norvale:///focus-lock", D::focusLock},
        {"norvale://deep-focus?minutes=25", D::deepFocus},
        {"norvale://", D::today},
        {"norvale://today?utm=x", D::today},
        {"norvale://Today", D::today},
        {"norvale://account", D::account},
        {"norvale:wallet", D::wallet},
        {"norvale://wallets/today", std::nullopt},
        {"norvale://nowhere", std::nullopt},
        {"https://wallet", std::nullopt},
        {"wallet", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppRouter::destination(QUrl(QString::fromUtf8(c.url))), c.expected) << c.url;
}

TEST(AppRouterTest, OpenSwitchesTheTabAndRaisesItsRequests)
{
    struct Expect {
        NVDestination tab;
        bool signIn;
        bool recharge;
        bool focusLock;
    };
    // account asks for sign-in by itself, even with signIn false. Asking for sign-in wins over the
    // destination's own tab and leads to settings, while a recharge asked for along with it is
    // still raised. deepFocus only leads to today and raises none of these requests.
    const struct {
        D destination;
        bool signIn;
        bool recharge;
        Expect expected;
    } cases[] = {
        {D::account, false, false, {NVDestination::settings, true, false, false}},
        {D::wallet, false, false, {NVDestination::wallet, false, false, false}},
        {D::wallet, false, true, {NVDestination::wallet, false, true, false}},
        {D::wallet, true, true, {NVDestination::settings, true, true, false}},
        {D::today, false, false, {NVDestination::today, false, false, false}},
        {D::focusLock, false, false, {NVDestination::today, false, false, true}},
        {D::deepFocus, false, false, {NVDestination::today, false, false, false}},
        {D::today, true, false, {NVDestination::settings, true, false, false}},
    };
    for (const auto& c : cases) {
        AppRouter router;
        // Starts from a tab that no case expects, so a case that leads to today has to move there
        // as well.
        router.setTab(NVDestination::progress);
        router.open(c.destination, c.signIn, c.recharge);
        const QString name = AppRouter::rawValue(c.destination);
        EXPECT_EQ(router.tab(), c.expected.tab) << name.toStdString();
        EXPECT_EQ(router.wantsSignIn(), c.expected.signIn) << name.toStdString();
        EXPECT_EQ(router.settingsFocus() == D::account, c.expected.signIn) << name.toStdString();
        EXPECT_EQ(router.wantsRecharge(), c.expected.recharge) << name.toStdString();
        EXPECT_EQ(router.wantsFocusLock(), c.expected.focusLock) << name.toStdString();
    }
}

TEST(AppRouterTest, AMoneySheetHoldsEveryChangeBackAndRequestsPublishOnce)
{
    AppRouter router;
    int changes = 0;
    int tabChanges = 0;
    QObject::connect(&router, &AppRouter::changed, [&] { ++changes; });
    QObject::connect(&router, &AppRouter::tabChanged, [&] { ++tabChanges; });
    // Requests made while the sheet is open are dropped, not saved up: after it closes, the count
    // below reaches 1 through the new open alone.
    router.setSpendSheetOpen(true);
    router.open(D::focusLock);
    router.open(D::account, true, true);
    EXPECT_EQ(router.tab(), NVDestination::today);
    EXPECT_FALSE(router.wantsFocusLock());
    EXPECT_EQ(changes, 0);

    router.setSpendSheetOpen(false);
    router.open(D::focusLock);
    // Asking again for what is already asked publishes nothing. The tab signal stays silent too,
    // since focusLock leads to today, which is already showing.
    router.open(D::focusLock);
    EXPECT_TRUE(router.wantsFocusLock());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tabChanges, 0);
    router.setWantsFree(AppRouter::FreeAsk{nv::NVDoorKind::later, QStringLiteral("yt")});
    router.setWantsFree(AppRouter::FreeAsk{nv::NVDoorKind::later, QStringLiteral("yt")});
    EXPECT_EQ(changes, 2);
    router.setWantsFocusLock(false); // the Today page took it
    router.open(D::wallet);
    EXPECT_EQ(tabChanges, 1);
}

TEST(AppRouterTest, TheSupportMailLinkEscapesItsWholeSubject)
{
    const QUrl link = nv::NVLinks::mail(QStringLiteral("Help & me, Zoë ~ok-._"));
    ASSERT_TRUE(link.isValid());
    // An unescaped & would end the subject early. A space becomes %20 and not a plus, ë becomes
    // its two UTF-8 bytes C3 AB, and the unreserved characters ~ - . _ stay as they are.
    EXPECT_EQ(link.toEncoded(),
              "mailto:" + nv::NVLinks::supportAddress().toUtf8() + "?subject=Help%20%26%20me%2C%20Zo%C3%AB%20~ok-._");
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
}
