// The friends page on the offscreen platform: no invite card in the test
// edition, the closed and the open invitation, the board's values for
// streaks 0 and 12, Copy with its toast, and the couple's hidden
// interaction (a squash, both sounds through a fake player, six hearts, the
// `lovebirds` toast once); pictures light and dark.
#include "gui/growth/FriendsCoupleView.h"
#include "gui/growth/FriendsPageView.h"
#include "support/Patience.h"

#include "core/accountdesks/ReferralDesk.h"
#include "core/base/Prefs.h"
#include "core/growth/InviteDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"
#include "core/todaydesks/StatsDesk.h"
#include "platform/AppearancePortal.h"
#include "platform/SessionBus.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVAccessibility.h"
#include "gui/design/NVAccessibilityObserver.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneSounds.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/ShareStreakSheet.h"
#include "gui/mascot/StreakShareCard.h"
#include "gui/growth/InviteFriendRows.h"
#include "gui/today/TodayDay.h"
#include "support/FakeAppearancePortal.h"
#include "support/FakeClipboard.h"
#include "support/PrivateBus.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/GrowthEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Expected texts go through the same wording lookup as the page, so the tests compare by key and
// arguments and don't depend on how a sentence is phrased.
QString say(const char* key, QList<QuobiWords::Arg> args = {})
{
    return QuobiVoice::say({QString::fromLatin1(key), args});
}

// One world holds the state behind one page. The order of the members matters: prefs needs the
// folder, memory needs prefs, and invites takes the addresses of toasts and referrals, so each
// stands below what it uses and is destroyed before it. The callbacks capture this, so a world
// must stay in place and outlive the pages built from it.
struct FriendsWorld {
    test::TempDir dir;
    Prefs prefs{dir.path() + "/prefs.json"};
    QuobiMemory memory{&prefs};
    test::SceneSounds sounds;
    // Left empty, the backend answers that there is no referral and the card shows the closed
    // invitation. It is read when the desk asks, so a test sets it before calling page().
    std::optional<NVReferral> referral;
    bool testEdition = false;
    // Raised inside the backend callback, so it counts real asks and not mere looks at the desk.
    int referralAsks = 0;
    ReferralDesk referrals{ReferralDesk::Backend{
        [this] {
            ++referralAsks;
            return AccountResult<std::optional<NVReferral>>(referral);
        },
        [this] { return testEdition; }}};
    NVToastCenter toasts;
    InviteDesk invites{GrowthDeskParts{[this] { return testEdition; }, &toasts, &referrals}};
    // Empty means that the page gets no streak callback at all, which is a different case from a
    // callback that answers 0.
    std::optional<qint64> streak;
    // The second callback answers with an error each time, so the board's expected values are
    // reached without a stats summary.
    StatsDesk stats{StatsDesk::Backend{[] { return qint64(45); },
                                       [] { return Engine::StatsSummaryResult(err(AccountError{})); }}};

    // Copies addresses and callbacks, not values. A test may replace single parts before it builds
    // a page, as the test of the one invitation does with both desks.
    FriendsPageView::Parts parts()
    {
        FriendsPageView::Parts p;
        p.referrals = &referrals;
        p.invites = &invites;
        p.stats = &stats;
        p.memory = &memory;
        p.sound = sounds.player.get();
        p.testEdition = [this] { return testEdition; };
        p.walletRuns = [] { return true; };
        // Decided once, when the parts are made: a streak set later on an empty world does not
        // reach the page. Once installed, the callback reads the member at each call, so a change
        // from 12 to 3 is seen by the same page. The member must not be emptied while the page
        // lives, because the callback dereferences it.
        if (streak)
            p.streak = [this] { return *streak; };
        return p;
    }
    std::unique_ptr<FriendsPageView> page(GuardState& state)
    {
        auto view = std::make_unique<FriendsPageView>(state, [] {}, parts());
        view->resize(600, 900);
        view->show();
        // The referral's answer arrives after the page is shown. Without this wait a test could
        // look for the code while the desk is still asking. A timeout is noted as a failure, but
        // the page is still returned.
        EXPECT_TRUE(nv::test::waitUntil([&] { return !referrals.asking(); }, 5000));
        // Lets the widgets that the answer brings be laid out before a test searches or clicks
        // them.
        QApplication::processEvents();
        return view;
    }
    // The page in the active window, so the scenes count as looked at.
    std::unique_ptr<FriendsPageView> seenPage(GuardState& state)
    {
        auto view = page(state);
        QApplication::setActiveWindow(view.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        // Works out the visibility again at once, after the window has become active, so that
        // breathing and frames can be checked on the next line.
        SceneActivity::shared().update();
        return view;
    }
};

NVReferral openReferral()
{
    NVReferral r;
    r.code = "FLY-4821";
    r.link = QUrl("https://www.norvale.app/norvale/i/FLY-4821");
    return r;
}

} // namespace

// The code is the page's type: it is set in the mascot language's letters,
// not in those of the interface language nor of the chosen one.
TEST(FriendsPageTest, TheCodeTakesTheMascotLanguagesScript)
{
    AppFonts::registerAll();
    test::L10nFixture l10n;
    // With the languages set apart, a label that takes its script from the wrong one ends up in
    // another font family, and the comparison below can tell.
    l10n.threeLanguagesApart();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    // Resolves the family at the large text size for both rounds. Only the family is compared, so
    // the bigger text of the second round does not disturb the check.
    const auto family = [](QuobiScript script) {
        return QuobiTokens::Typography::numberLg.macSetting(DynamicTypeSize::large, script).font().family().toStdString();
    };
    // A precondition: if both scripts had the same family, the check in the loop would pass
    // whichever script the page used.
    ASSERT_NE(family(QuobiScript::latn), family(QuobiScript::deva));
    for (const auto& [size, name] : {std::pair{DynamicTypeSize::large, "friends-code-languages-100"},
                                     std::pair{DynamicTypeSize::accessibility2, "friends-code-languages-200"}}) {
        // The size is set before the page is built, so the page is laid out at that size from the
        // start.
        NVAppearance::shared().setTextSize(size);
        FriendsWorld w;
        w.referral = openReferral();
        auto page = w.page(g);
        auto* code = page->findChild<QLabel*>("nv.friends.code");
        ASSERT_TRUE(code);
        EXPECT_EQ(code->font().family().toStdString(), family(QuobiScript::latn)) << name;
        EXPECT_FALSE(test::saveScreen(page.get(), QString::fromLatin1(name)).isEmpty());
    }
    // The appearance object is shared by the whole process and outlives the page, so the size is
    // put back.
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
}

TEST(FriendsPageTest, TheTestEditionOffersNoInvitation)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    FriendsWorld w;
    w.testEdition = true;
    // A referral is ready to be handed out, so a missing card can come only from the edition and
    // not from an empty answer.
    w.referral = openReferral();
    auto page = w.page(g);
    EXPECT_FALSE(page->findChild<QWidget*>("nv.friends.invite"));
    EXPECT_TRUE(page->findChild<QWidget*>("nv.friends.couple"));
    EXPECT_TRUE(page->findChild<QWidget*>("nv.friends.board"));
    EXPECT_TRUE(page->findChild<SceneButton*>("nv.friends.showOff"));
    // Hiding the card is not enough: the desk must check the edition before it calls its backend,
    // so the count stays at 0.
    EXPECT_EQ(w.referralAsks, 0);
}

TEST(FriendsPageTest, ClosedAndOpenInvitations)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    FriendsWorld w;
    auto closed = w.page(g);
    // An empty referral is an answer of its own kind, not a failed load. The card therefore stays,
    // with a single line and with neither code nor Share.
    EXPECT_EQ(w.referrals.load().kind, ReferralDesk::Load::Kind::closed);
    ASSERT_TRUE(closed->findChild<QWidget*>("nv.friends.invite"));
    EXPECT_FALSE(closed->findChild<QLabel*>("nv.friends.code"));
    EXPECT_FALSE(closed->findChild<SceneButton*>("nv.friends.share"));
    EXPECT_EQ(closed->model().inviteLines->size(), 1);

    // A second world, because the first one's desk has already taken the closed answer.
    FriendsWorld open;
    open.referral = openReferral();
    auto page = open.page(g);
    ASSERT_TRUE(page->findChild<QLabel*>("nv.friends.code"));
    EXPECT_EQ(page->findChild<QLabel*>("nv.friends.code")->text(), "FLY-4821");
    EXPECT_TRUE(page->findChild<SceneButton*>("nv.friends.share"));

    test::FakeClipboard clipboard;
    // Pressed twice in a row: the second press must copy again although the toast of the first is
    // still there, hence two equal entries in the clipboard's list.
    QTest::mouseClick(page->findChild<SceneButton*>("nv.friends.copy"), Qt::LeftButton);
    QTest::mouseClick(page->findChild<SceneButton*>("nv.friends.copy"), Qt::LeftButton);
    EXPECT_EQ(clipboard.texts, (QStringList{"FLY-4821", "FLY-4821"}));
    ASSERT_TRUE(open.memory.toast());
    EXPECT_EQ(open.memory.toast()->key, "toast.copied");
    // The memory holds the toast as soon as the click returns. The host on the page shows it after
    // the event loop has run, so its text is read after a short wait.
    QTest::qWait(50);
    EXPECT_EQ(page->toastHost()->shownText(), say("toast.copied"));
    for (const bool dark : {false, true}) {
        nvScope(page.get(), {.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(page.get(), dark ? "friends-page-dark" : "friends-page").isEmpty());
    }
}

// The "Copied" toast rests 12 points above the page's bottom, also over the
// page's last button, and clicks pass through it to that button.
TEST(FriendsPageTest, TheCopiedToastRestsAtTheBottomAndLetsClicksThrough)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    FriendsWorld open;
    open.referral = openReferral();
    auto page = open.page(g);
    auto* showOff = page->findChild<SceneButton*>("nv.friends.showOff");
    // Makes the page end 30 points below the button's lower edge, so that the toast comes to lie
    // over the button. If the button ended at 700, the page would be 730 high and the toast's
    // lower edge would rest at 718.
    page->resize(600, showOff->mapTo(page.get(), QPoint(0, showOff->height())).y() + 30);
    QApplication::processEvents();
    const QRect button(showOff->mapTo(page.get(), QPoint(0, 0)), showOff->size());
    // Without the button inside the page, the toast could not lie over it and the test would show
    // nothing.
    ASSERT_LE(button.bottom(), page->height()) << "the button is in sight";
    test::FakeClipboard clipboard;
    QTest::mouseClick(page->findChild<SceneButton*>("nv.friends.copy"), Qt::LeftButton);
    SceneToastHost* host = page->toastHost();
    ASSERT_TRUE(nv::test::waitUntil([&] { return host->shown().has_value(); }, 2000));
    // Brought to rest by hand: the spring that brings it in overshoots on the way.
    host->motion().pause();
    // With the motion paused, the time can be set to its end and stays there, so the rectangle
    // read below is the resting one and not a point on the way.
    host->motion().setCurrentTime(SceneToastHost::kMoveMs);
    // Because the host spans the whole page, it would swallow clicks everywhere if it took mouse
    // events. That is why the attribute checked further down matters.
    EXPECT_EQ(host->geometry(), page->rect()) << "the host covers the page";
    const QRect toast = host->capsuleRect();
    EXPECT_FALSE(toast.isEmpty());
    // Uses y plus height, since QRect::bottom() is one less than the real edge. On a page 730 high
    // the sum must be 718.
    EXPECT_EQ(toast.y() + toast.height(), host->height() - 12);
    EXPECT_TRUE(page->toastHost()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the button stays pressable";
    EXPECT_FALSE(test::saveScreen(page.get(), "friends-page-copied").isEmpty());
}

// One account has one invitation: the friends page (the referral record) and
// Settings › Account (the invites answer) show the same code and link.
TEST(FriendsPageTest, TheFriendsPageAndTheAccountPageShowTheOneInvitation)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    test::SimEngine engine{60};
    ASSERT_TRUE(engine.started());
    sim::DeskEngine desks{engine.sim()};
    sim::GrowthEngine growth{engine.sim()};
    FriendsWorld w;
    // Built without the world's canned backend, so that its answers come from the engine like
    // those of the invite desk.
    ReferralDesk referrals;
    InviteDesk invites{GrowthDeskParts{[] { return false; }, &w.toasts, &referrals}};
    // The rest of the world's parts stay in use. Both pointers must be replaced together, or the
    // page would mix the canned invitation with the engine's.
    FriendsPageView::Parts parts = w.parts();
    parts.referrals = &referrals;
    parts.invites = &invites;
    FriendsPageView page(g, [] {}, parts);
    page.resize(600, 900);
    page.show();
    InviteFriendRows rows(true, invites);
    rows.show();
    invites.refresh(true);
    // The two answers come separately and in either order, so the wait ends when both the code and
    // the link are on screen.
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.findChild<QLabel*>("nv.friends.code") && rows.linkLabel(); }, 10000));
    const QString code = page.findChild<QLabel*>("nv.friends.code")->text();
    EXPECT_FALSE(code.isEmpty());
    // The slash makes the whole last segment count: "i/FLY-4821" matches the code "FLY-4821",
    // while a longer segment that merely ends in it would not.
    EXPECT_TRUE(rows.linkLabel()->text().endsWith(u'/' + code)) << rows.linkLabel()->text().toStdString() << " " << code.toStdString();
    ASSERT_TRUE(referrals.current() && invites.current());
    EXPECT_EQ(referrals.current()->link, invites.current()->link);
}

TEST(FriendsPageTest, BoardValuesForStreaksZeroAndTwelve)
{
    test::EngineFolder folder;
    auto quiet = test::quietGuard();
    FriendsWorld none;
    auto zero = none.page(*quiet);
    // No streak callback was given, and the page then counts the streak as 0.
    EXPECT_EQ(zero->streak(), 0);
    ASSERT_EQ(zero->boardLines().size(), 1);
    // The first view of the board shows points. A streak of 0 stands at 5 points, so the user's
    // line is there even with nothing counted yet.
    EXPECT_EQ(zero->boardLines()[0], "1, " + say("friend.you") + ", " + say("friends.pts", {QuobiWords::Arg::string("5")}));
    zero->setBoard(FriendsBoardView::all);
    // Switching the view changes the same line from points to days at once, without a turn of the
    // event loop.
    EXPECT_EQ(zero->boardLines()[0], "1, " + say("friend.you") + ", " + say("friends.days", {QuobiWords::Arg::integer(0)}));
    // Signed out: the invitation asks for a sign-in, with no code.
    EXPECT_EQ(zero->model().inviteLines->first().key, "friends.signIn");
    EXPECT_FALSE(zero->findChild<QLabel*>("nv.friends.code"));

    FriendsWorld twelve;
    twelve.streak = 12;
    auto page = twelve.page(*quiet);
    EXPECT_EQ(page->streak(), 12);
    // The twelve days add 36 to the 5 points of the empty streak, which gives 41.
    EXPECT_EQ(page->boardLines()[0], "1, " + say("friend.you") + ", " + say("friends.pts", {QuobiWords::Arg::string("41")}));
    page->setBoard(FriendsBoardView::all);
    EXPECT_EQ(page->boardLines()[0], "1, " + say("friend.you") + ", " + say("friends.days", {QuobiWords::Arg::integer(12)}));
}

TEST(FriendsPageTest, TheCoupleTapAndItsSecretOnce)
{
    test::EngineFolder folder;
    auto quiet = test::quietGuard();
    FriendsWorld w;
    // The player is switched on before the tap, so that the fake behind it records the sounds.
    w.sounds.player->setActive(true);
    auto page = w.page(*quiet);
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    // The checks on frames further down need the scenes to count as seen, and that depends on the
    // window being active.
    SceneActivity::shared().update();
    FriendsCoupleView* couple = page->couple();
    // The click goes to the middle because the card's background beside the couple does not
    // answer.
    QTest::mouseClick(couple, Qt::LeftButton, {}, couple->rect().center());
    EXPECT_TRUE(page->stage().reactions().contains("couple"));
    EXPECT_EQ(page->stage().reactions().value("couple").motion, ReactionMotion::squash);
    EXPECT_EQ(page->stage().particles().size(), 6);
    // The order counts as well as the names: "love" comes first, then "chirp2".
    EXPECT_EQ(w.sounds.played, (QStringList{"love", "chirp2"}));
    EXPECT_TRUE(w.memory.found().contains("lovebirds"));
    ASSERT_TRUE(w.memory.toast());
    EXPECT_EQ(w.memory.toast()->key, "toast.secret");
    // Frames only while the scenes can be seen.
    EXPECT_TRUE(SceneActivity::shared().visible());
    EXPECT_TRUE(couple->animating());
    page->showMinimized();
    SceneActivity::shared().update();
    // Stops the test if the minimised window still counts as visible, since the two checks on
    // stillness would then mean nothing.
    ASSERT_FALSE(SceneActivity::shared().visible());
    // The first six hearts are still on the stage at this point, so it is the visibility that
    // stops the frames and not the end of the show.
    EXPECT_FALSE(couple->animating());
    EXPECT_FALSE(couple->breathing());
    page->showNormal();
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    SceneActivity::shared().update();
    ASSERT_TRUE(SceneActivity::shared().visible());

    // Emptied by hand, so that a toast seen after the second tap could only be a new one.
    w.memory.setToast(std::nullopt);
    // The space bar must do what a click does, because the couple is a button.
    QTest::keyClick(couple, Qt::Key_Space);
    // Six new hearts join the six of the first tap, which stayed while the window was minimised.
    // The sounds add up in the same way, two and two.
    EXPECT_EQ(page->stage().particles().size(), 12);
    EXPECT_EQ(w.sounds.played.size(), 4);
    EXPECT_FALSE(w.memory.toast()); // found once
    // Left alone, the show runs out by itself: the hearts go, the frames stop, and the stage drops
    // the "couple" entry without being told.
    ASSERT_TRUE(nv::test::waitUntil([&] { return page->stage().particles().isEmpty() && !couple->animating(); }, 5000));
    EXPECT_FALSE(page->stage().reactions().contains("couple"));
}

// Show off opens the streak share sheet over the page, for the page's own
// streak; closing it ends it, and the next press opens a fresh one.
TEST(FriendsPageTest, ShowOffOpensTheStreakShareSheet)
{
    test::EngineFolder folder;
    auto quiet = test::quietGuard();
    FriendsWorld w;
    // Set before the page is built, so that the page gets the callback and later changes of the
    // value reach it.
    w.streak = 12;
    auto page = w.page(*quiet);
    auto* showOff = page->findChild<SceneButton*>("nv.friends.showOff");
    ASSERT_TRUE(showOff);
    QTest::mouseClick(showOff, Qt::LeftButton);
    // The QPointer turns null when the sheet is destroyed, so the wait below proves that closing
    // deletes it and does not merely hide it.
    QPointer<ShareStreakSheet> sheet = page->shareSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->objectName(), QStringLiteral("nv.share.sheet"));
    EXPECT_EQ(sheet->parentWidget(), page.get()) << "over the friends page";
    // Compares whole images, so the sheet must have drawn the card for exactly this streak.
    EXPECT_EQ(sheet->picture(), StreakShareCard::image(12));
    auto* preview = sheet->findChild<QLabel*>("nv.share.preview");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->accessibleName(), QuobiVoice::say(StreakShareCard::words(12)));
    EXPECT_FALSE(page->findChild<QWidget*>("nv.weekCard"));
    sheet->reject();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet; }, 2000)) << "closing ends the sheet";
    EXPECT_FALSE(page->shareSheet());
    // The page stays the same. The second sheet shows 3 because the streak is read again at each
    // press.
    w.streak = 3;
    QTest::mouseClick(showOff, Qt::LeftButton);
    ASSERT_TRUE(page->shareSheet());
    EXPECT_EQ(page->shareSheet()->picture(), StreakShareCard::image(3));
    page->shareSheet()->reject();
}

// The couple stands in the middle of its card; a click on the background
// beside it does nothing.
TEST(FriendsPageTest, TheCoupleIsCentredOnItsCard)
{
    test::EngineFolder folder;
    auto quiet = test::quietGuard();
    FriendsWorld w;
    auto page = w.page(*quiet);
    nvScope(page.get(), {.forceReduceMotion = true}); // no breath: the same picture each time
    QApplication::processEvents();
    FriendsCoupleView* couple = page->couple();
    // A precondition for telling positions apart: with more than 100 points to spare, a centred
    // couple starts more than 50 points from the card's edge, far from where a leading one would
    // start.
    ASSERT_GT(couple->width(), FriendsCoupleView::kCoupleWidth + 100);
    const QRectF at = couple->coupleRect();
    EXPECT_NEAR(at.center().x(), couple->width() / 2.0, 0.5);
    EXPECT_NEAR(at.width(), FriendsCoupleView::kCoupleWidth, 0.5);
    // Where the picture is drawn: the same card without it shows only the background.
    FriendsCoupleView bare(QStringLiteral("no_such_picture"), {QStringLiteral("friends.a11y.couple"), {}}, page->stage(),
                           couple->parentWidget());
    // Same parent, same place and same size, so the two pictures can differ only where the couple
    // is drawn.
    bare.setGeometry(couple->geometry());
    bare.show();
    QApplication::processEvents();
    const QImage with = couple->grab().toImage(), without = bare.grab().toImage();
    ASSERT_EQ(with.size(), without.size());
    // The images count device pixels and the rectangles count points. At a ratio of 2, column 300
    // lies at point 150.
    const qreal ratio = with.devicePixelRatio();
    // Start values that no difference would leave untouched: right stays at -1, below left, and
    // the assertion after the loops fails instead of measuring nothing.
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left) << "the couple is drawn";
    // Drawn inside the centred rectangle, far from the card's leading edge.
    EXPECT_GE(left / ratio, at.left() - 1);
    // One point of slack allows for rounding and soft edges.
    EXPECT_LE(right / ratio, at.right() + 1);
    // The same limit worked out from the card's width alone, so that a wrong coupleRect() cannot
    // vouch for itself. With 100 points to spare the drawing must start beyond 50 - 2 = 48.
    EXPECT_GT(left / ratio, (couple->width() - FriendsCoupleView::kCoupleWidth) / 2 - 2);
    bare.hide();

    // Eight points from the card's edge, well inside the free margin of more than 50.
    QTest::mouseClick(couple, Qt::LeftButton, {}, QPoint(8, couple->height() / 2));
    EXPECT_FALSE(page->stage().reactions().contains("couple")) << "the background does not answer";
    QTest::mouseClick(couple, Qt::LeftButton, {}, at.center().toPoint());
    EXPECT_TRUE(page->stage().reactions().contains("couple"));
}

// Reduced motion, forced by the application or said by the desktop's portal:
// no breath and no frames while nothing happens, and a tap plays the reduced
// show (the stage knows before the hearts burst, so there is one heart).
TEST(FriendsPageTest, ReducedMotionKeepsTheCoupleStill)
{
    test::EngineFolder folder;
    auto quiet = test::quietGuard();
    FriendsWorld w;
    auto page = w.seenPage(*quiet);
    FriendsCoupleView* couple = page->couple();
    // The starting point: without it, a couple that did not breathe in the first place would pass
    // the checks below.
    EXPECT_TRUE(couple->breathing());

    nvScope(page.get(), {.forceReduceMotion = true});
    QApplication::processEvents();
    EXPECT_TRUE(couple->motionReduced());
    EXPECT_FALSE(couple->breathing());
    const QImage before = couple->grab().toImage();
    QTest::qWait(300);
    // Two equal pictures 300 ms apart show that no frame changed the couple, beyond what
    // breathing() says of itself.
    EXPECT_EQ(couple->grab().toImage(), before);
    QTest::mouseClick(couple, Qt::LeftButton, {}, couple->rect().center());
    EXPECT_TRUE(page->stage().reduceMotion());
    EXPECT_EQ(page->stage().particles().size(), 1);

    // An empty scope takes the forced setting away, and the page follows the desktop again.
    nvScope(page.get(), {});
    QApplication::processEvents();
    EXPECT_FALSE(couple->motionReduced());
    // The reduced tap is given time to end before the breath is checked, so that nothing of it is
    // left on the stage.
    ASSERT_TRUE(nv::test::waitUntil([&] { return page->stage().particles().isEmpty() && !couple->animating(); }, 5000));
    EXPECT_TRUE(couple->breathing());
}

TEST(FriendsPageTest, TheDesktopsReducedMotionReachesTheCouple)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.started());
    test::FakeAppearancePortal portal;
    // Filled in before the portal is served, so the first question already finds animations
    // switched off.
    portal.table[platform::AppearancePortal::kGnomeInterface] = {{"enable-animations", false}};
    ASSERT_TRUE(portal.serveOn(bus.connect(QStringLiteral("portal"))));
    // This process's session bus is the test's own (each test runs in a process of its own).
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    // Must come after the environment variable is set, because the address is read when the
    // connection is made.
    platform::SessionBus::connectAhead();
    // The spy is in place before observing starts, so the first signal cannot be missed.
    QSignalSpy look(&NVAccessibility::Notifier::shared(), &NVAccessibility::Notifier::systemLookChanged);
    NVAccessibility::startObserving();
    ASSERT_TRUE(look.wait(5000));

    test::EngineFolder folder;
    auto quiet = test::quietGuard();
    FriendsWorld w;
    // No scope is set on this page, so the reduced motion seen here can come only from the
    // desktop's setting.
    auto page = w.seenPage(*quiet);
    FriendsCoupleView* couple = page->couple();
    EXPECT_TRUE(couple->motionReduced());
    EXPECT_FALSE(couple->breathing());

    // Turned back on while the page is open: the couple breathes again.
    ASSERT_TRUE(portal.change(platform::AppearancePortal::kGnomeInterface, QStringLiteral("enable-animations"), true));
    // The change travels over the bus and back through the event loop, so the test waits for it
    // and does not read it at once.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !couple->motionReduced(); }, 5000));
    EXPECT_TRUE(couple->breathing());
}

// The couple is one button to a screen reader, and each board line one
// element that says rank, name and value, with no texts of its own inside.
TEST(FriendsPageTest, ScreenReadersMeetOneElementPerPart)
{
    test::EngineFolder folder;
    auto quiet = test::quietGuard();
    FriendsWorld w;
    w.streak = 12;
    auto page = w.page(*quiet);
    QAccessibleInterface* couple = QAccessible::queryAccessibleInterface(page->couple());
    ASSERT_TRUE(couple);
    EXPECT_EQ(couple->role(), QAccessible::Button);
    EXPECT_EQ(couple->text(QAccessible::Name), say("friends.a11y.couple"));
    EXPECT_EQ(couple->childCount(), 0);
    ASSERT_TRUE(couple->actionInterface());
    w.sounds.player->setActive(true);
    // Pressing through the accessibility interface must give the same show as a click, hence the
    // six hearts.
    couple->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(page->stage().particles().size(), 6);

    const QList<QWidget*> lines = page->findChildren<QWidget*>(QStringLiteral("nv.friends.line"));
    // The user is alone on the board, so there is one line and one element.
    ASSERT_EQ(lines.size(), 1);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(lines[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    // Rank, name and value are joined into one name. The element has no children, so a reader
    // hears them together and once.
    EXPECT_EQ(line->text(QAccessible::Name),
              "1, " + say("friend.you") + ", " + say("friends.pts", {QuobiWords::Arg::string("41")}));
    EXPECT_EQ(line->childCount(), 0);
    // Nothing else on the page reads the line's parts again.
    QStringList names;
    // Collects the names of all descendants, but not the page's own. It is a std::function because
    // the lambda has to call itself.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* at) {
        for (int i = 0; at && i < at->childCount(); ++i) {
            names << at->child(i)->text(QAccessible::Name);
            walk(at->child(i));
        }
    };
    walk(QAccessible::queryAccessibleInterface(page.get()));
    // The list is searched for whole entries, so the joined line "1, ..." does not count as "1". A
    // match would mean that a part of the line is exposed by itself.
    EXPECT_FALSE(names.contains(QStringLiteral("1")));
    EXPECT_FALSE(names.contains(say("friend.you")));
    EXPECT_FALSE(names.contains(say("friends.pts", {QuobiWords::Arg::string("41")})));
}

