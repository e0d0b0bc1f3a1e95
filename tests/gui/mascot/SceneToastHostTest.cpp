/*
 * Checks the host that shows a page's toast and takes it away again when its time is up. The tests
 * set toasts on the memory, and the host reacts by showing a capsule and starting a timer on the
 * hand-moved clock; when that runs out, the memory's toast is cleared. The slide and fade run on a
 * separate animation, which the tests step by its own time.
 */
#include "gui/mascot/SceneToastHost.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiMemory.h"

#include "SceneDriver.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QuobiWords words(const char* key, int n = 0)
{
    return {QLatin1String(key), {QuobiWords::Arg::integer(n)}};
}

// A page with its memory, clock and toast host. The page is declared after the clock and the
// memory, so it is destroyed before them, while what the host was handed still exists.
struct Page {
    test::SceneDriver driver;
    QuobiMemory memory{nullptr};
    std::unique_ptr<QWidget> page{test::galleryCanvas(false)};
    SceneToastHost* host;
    Page()
    {
        page->resize(600, 300);
        host = new SceneToastHost(page.get(), &memory, driver.timing().later);
        page->show();
    }
};

} // namespace

TEST(SceneToastHostTest, AToastShowsForItsTimeAndANewerOneKeepsItsOwn)
{
    Page p;
    p.memory.setToast(words("toast.newDay", 3));
    ASSERT_TRUE(p.host->shown());
    EXPECT_EQ(p.host->shownText(), QuobiVoice::say(words("toast.newDay", 3)));
    EXPECT_FALSE(p.host->capsuleRect().isEmpty());
    EXPECT_TRUE(p.host->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the page";

    p.driver.advance(2.0);
    // A newer toast: the first timer finds it and does nothing.
    p.memory.setToast(words("toast.newDay", 4));
    // 2.7 s in, the first toast's timer has fired, but the newer toast is only 0.7 s old and must
    // survive it.
    p.driver.advance(0.7);
    EXPECT_EQ(p.memory.toast(), words("toast.newDay", 4));
    // The newer toast is now 2.5 s old and still up; the next step makes it 2.65 s old and it is
    // gone. Its time is counted from 2.0 s, when it was set.
    p.driver.advance(1.8);
    EXPECT_TRUE(p.memory.toast());
    p.driver.advance(0.15);
    EXPECT_FALSE(p.memory.toast());
    EXPECT_FALSE(p.host->shown());
}

TEST(SceneToastHostTest, AToastLeavesBySlidingToTheBottomEdgeAndFading)
{
    Page p;
    // Stepped by hand, so a busy machine's late frames change nothing.
    const auto step = [&](int ms) {
        p.host->motion().pause();
        p.host->motion().setCurrentTime(ms);
    };
    p.memory.setToast(words("toast.newDay", 3));
    step(SceneToastHost::kMoveMs);
    ASSERT_DOUBLE_EQ(p.host->presence(), 1);
    // Taken once the entrance is complete, so it is the resting place that the leaving capsule is
    // measured against.
    const QRect in = p.host->capsuleRect();
    p.memory.setToast(std::nullopt);
    ASSERT_TRUE(p.host->leaving()) << "it leaves by moving and fading";
    step(SceneToastHost::kMoveMs / 2);
    EXPECT_GT(p.host->capsuleRect().top(), in.top()) << "towards the bottom edge";
    EXPECT_LT(p.host->presence(), 1);
    EXPECT_GT(p.host->presence(), 0);
    step(SceneToastHost::kMoveMs);
    EXPECT_FALSE(p.host->leaving());
    EXPECT_TRUE(p.host->capsuleRect().isEmpty());
}

TEST(SceneToastHostTest, AHiddenPagesToastWaitsUntilThePageIsBack)
{
    Page p;
    p.page->hide();
    p.memory.setToast(words("toast.newDay", 3));
    EXPECT_FALSE(p.host->shown());
    // Longer than a toast's whole life, so a timer running behind the hidden page would have
    // cleared it.
    p.driver.advance(SceneToastHost::kSeconds + 1);
    EXPECT_EQ(p.memory.toast(), words("toast.newDay", 3)) << "not cleared unseen";

    p.page->show();
    QApplication::processEvents();
    ASSERT_TRUE(p.host->shown());
    p.driver.advance(SceneToastHost::kSeconds + 0.1);
    EXPECT_FALSE(p.memory.toast()) << "seen for its time, then cleared";
}

TEST(SceneToastHostTest, TheSameToastAgainKeepsItsFirstTime)
{
    Page p;
    p.memory.setToast(words("toast.newDay", 5));
    const int token = p.host->token();
    p.driver.advance(1.5);
    p.memory.setToast(words("toast.newDay", 5));
    EXPECT_EQ(p.host->token(), token) << "no second timer";
    // 2.7 s after the first setting but only 1.2 s after the second. Had the repeat restarted the
    // time, the toast would still be up.
    p.driver.advance(1.2);
    EXPECT_FALSE(p.memory.toast());
}

TEST(SceneToastHostTest, Screen)
{
    Page p;
    p.memory.find(SecretID::tickle, true);
    p.host->motion().pause();
    // Jumps to the end of the entrance so the picture shows the toast at rest.
    p.host->motion().setCurrentTime(SceneToastHost::kMoveMs);
    const QString path = test::saveScreen(p.page.get(), QStringLiteral("scene-toast"));
    EXPECT_TRUE(QFileInfo::exists(path));
}
