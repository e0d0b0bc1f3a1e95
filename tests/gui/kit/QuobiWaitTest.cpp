/*
 * Checks a waiting indicator that turns slow after ten seconds without a new line, then announces
 * it and may offer a retry button. Shown puts the indicator in a window and gives it the scheduler
 * of a DrivenClock, so the ten seconds pass through advance and not in real time. Announcements
 * land in a FakeAnnouncer and are counted by their text. Setting a line, pressing retry or showing
 * the window again starts the count over. The mascot's motion is the exception and runs in real
 * time.
 */
#include "gui/kit/QuobiWait.h"
#include "support/Patience.h"

#include "core/kit/NVWaitStep.h"
#include "core/l10n/NVText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiWaitBird.h"

#include "support/FakeAnnouncer.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A clock the test moves by hand: scheduled work runs when its time comes.
class DrivenClock {
public:
    // The returned function keeps a pointer to this clock, so the clock must outlive whatever it
    // is given to.
    QuobiWait::Scheduler scheduler()
    {
        return [this](int ms, QObject* context, std::function<void()> work) {
            // The due time is absolute. The QPointer turns null when the context dies, and such
            // work is then skipped.
            m_pending.push_back({m_now + ms, QPointer<QObject>(context), std::move(work)});
        };
    }
    // Time jumps to the end first, then due work runs in the order it was scheduled. Work
    // scheduled from inside a run therefore counts from the new time: after advance(10'000) from
    // 0, a further 10'000 falls due at 20'000.
    void advance(int ms)
    {
        m_now += ms;
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            if (m_pending[i].due > m_now || !m_pending[i].context)
                continue;
            // The work is taken out and its entry erased before it runs, because it may schedule
            // more and so move the vector's storage. Stepping i back makes the loop visit the
            // entry that slid into the gap; at index 0 it wraps around and the loop's increment
            // brings it back to 0.
            auto work = std::move(m_pending[i].work);
            m_pending.erase(m_pending.begin() + qsizetype(i--));
            work();
        }
    }

private:
    struct Pending {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> work;
    };
    qint64 m_now = 0;
    std::vector<Pending> m_pending;
};

QString stillWorking() { return tr(QStringLiteral("wait.mac.stillWorking")); }

// Member order matters here. The window is built before the wait that it owns, and is destroyed
// before the clock and the announcer that the wait may still use.
struct Shown {
    DrivenClock clock;
    test::FakeAnnouncer announcer;
    QWidget window;
    QuobiWait* wait;

    explicit Shown(const QString& line, QuobiWait::Options options = {})
        : wait(new QuobiWait(line, std::move(options), &window))
    {
        // The scheduler goes in before the window is shown, since showing starts the countdown.
        wait->setScheduler(clock.scheduler());
        window.resize(360, 260);
        window.show();
    }
    int announcements() const
    {
        return int(std::count_if(announcer.said.begin(), announcer.said.end(),
                                 [](const auto& s) { return s.text == stillWorking(); }));
    }
    // Finds a label by its exact text, hidden ones included, or returns null. That is how the slow
    // line can be checked before it is visible.
    QLabel* label(const QString& text) const
    {
        for (QLabel* l : wait->findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        return nullptr;
    }
};

TEST(QuobiWaitTest, StepsThroughItsLinesAndTurnsSlowOnlyAfterTenQuietSeconds)
{
    Shown s(NVWaitSteps::line(NVWaitStep::engineStart));
    // A new step every five seconds: never slow, nothing said.
    for (NVWaitStep step : {NVWaitStep::permissions, NVWaitStep::sync, NVWaitStep::save}) {
        // The three steps add up to 15 seconds, more than the limit, so staying quick proves that
        // each new line restarts the count.
        s.clock.advance(5'000);
        s.wait->setLine(NVWaitSteps::line(step));
        EXPECT_EQ(s.wait->line(), NVWaitSteps::line(step));
        EXPECT_FALSE(s.wait->isSlow());
    }
    s.clock.advance(9'999);
    EXPECT_FALSE(s.wait->slowShown());
    EXPECT_FALSE(s.label(stillWorking())->isVisible());
    EXPECT_EQ(s.announcements(), 0);

    s.clock.advance(1);
    EXPECT_TRUE(s.wait->isSlow());
    EXPECT_TRUE(s.label(stillWorking())->isVisible());
    ASSERT_EQ(s.announcements(), 1);
    EXPECT_EQ(s.announcer.said.last().priority, platform::Announcer::kMediumPriority);
    s.clock.advance(60'000);
    EXPECT_EQ(s.announcements(), 1) << "told once per wait";

    // A new line leaves the slow state at once and starts the ten seconds over.
    s.wait->setLine(NVWaitSteps::line(NVWaitStep::deepStart));
    EXPECT_FALSE(s.wait->isSlow());
    s.clock.advance(10'000);
    EXPECT_TRUE(s.wait->isSlow());
    EXPECT_EQ(s.announcements(), 2);
}

TEST(QuobiWaitTest, RetryCountsARoundFirstHidesTheSlowPartAndComesBackTenSecondsLater)
{
    int roundSeen = -1;
    QuobiWait* waitSeen = nullptr;
    // The callback needs the wait, which exists only once Shown is built. It captures waitSeen by
    // reference, and that is filled in before the click.
    Shown s(QStringLiteral("Checking the code…"),
            {QStringLiteral("The server is slow today."), [&] { roundSeen = waitSeen->round(); }});
    waitSeen = s.wait;
    EXPECT_EQ(s.wait->retryButton(), nullptr) << "no button before the wait is slow";
    s.clock.advance(10'000);
    QuobiButton* retry = s.wait->retryButton();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->objectName(), "nv.wait.tryAgain");
    EXPECT_EQ(retry->text(), tr(QStringLiteral("common.try_again")));
    EXPECT_EQ(retry->style(), (QuobiButtonStyle{QuobiButtonKind::ghost, true, false}));
    EXPECT_TRUE(s.label(QStringLiteral("The server is slow today."))->isVisible());

    QTest::mouseClick(retry, Qt::LeftButton);
    // A 1 means that the round was raised before the callback ran; -1 would mean that it never
    // ran.
    EXPECT_EQ(roundSeen, 1);
    EXPECT_FALSE(s.wait->slowShown());
    EXPECT_FALSE(retry->isVisible());
    s.clock.advance(10'000);
    EXPECT_TRUE(s.wait->isSlow());
    EXPECT_EQ(s.announcements(), 2);
}

TEST(QuobiWaitTest, ForcedSlowShowsAtOnceAndStillAnnouncesOnceLater)
{
    // The last option forces the slow look and the second is the retry action. The forced look
    // says nothing by itself; the announcement still waits for the ten seconds.
    Shown s(QStringLiteral("Saving…"), {std::nullopt, [] {}, false, std::nullopt, true});
    EXPECT_TRUE(s.wait->slowShown());
    EXPECT_NE(s.wait->retryButton(), nullptr);
    EXPECT_EQ(s.announcements(), 0);
    s.clock.advance(10'000);
    EXPECT_EQ(s.announcements(), 1);

    // A wait that must not be started twice gets no button, slow or not.
    Shown once(NVWaitSteps::line(NVWaitStep::install), {std::nullopt, {}, false, std::nullopt, true});
    EXPECT_TRUE(once.wait->slowShown());
    EXPECT_EQ(once.wait->retryButton(), nullptr);
    EXPECT_TRUE(once.wait->findChildren<QuobiButton*>().isEmpty());
}

TEST(QuobiWaitTest, AHiddenIndicatorCancelsItsPendingRun)
{
    Shown s(QStringLiteral("Syncing…"));
    s.clock.advance(5'000);
    // Hidden after 5 of its 10 seconds, the wait must not turn slow when the old due time passes.
    s.window.hide();
    s.clock.advance(10'000);
    EXPECT_FALSE(s.wait->isSlow());
    EXPECT_EQ(s.announcements(), 0);
    s.window.show(); // back on screen: ten seconds from now
    s.clock.advance(9'000);
    EXPECT_FALSE(s.wait->isSlow());
    s.clock.advance(1'000);
    EXPECT_TRUE(s.wait->isSlow());
}

TEST(QuobiWaitTest, CompactIsALeadingRowAndRegularACentredBlock)
{
    Shown compact(QStringLiteral("Loading the wallet…"), {QStringLiteral("Why"), {}, true, std::nullopt, true});
    Shown regular(QStringLiteral("Loading the wallet…"), {QStringLiteral("Why"), {}, false, std::nullopt, true});
    EXPECT_EQ(compact.wait->bird()->width(), 28);
    EXPECT_EQ(regular.wait->bird()->width(), 64);
    for (QLabel* l : compact.wait->findChildren<QLabel*>())
        EXPECT_TRUE(l->alignment() & Qt::AlignLeading) << l->text().toStdString();
    for (QLabel* l : regular.wait->findChildren<QLabel*>())
        EXPECT_TRUE(l->alignment() & Qt::AlignHCenter) << l->text().toStdString();
    // Beside the words in the row, above them in the block.
    const QLabel* line = compact.label(QStringLiteral("Loading the wallet…"));
    // mapTo gives the label's corner in the wait's coordinates, whatever lies between them, so it
    // can be compared with the bird's edge.
    EXPECT_GT(line->mapTo(compact.wait, QPoint()).x(), compact.wait->bird()->geometry().right());
    const QLabel* line2 = regular.label(QStringLiteral("Loading the wallet…"));
    EXPECT_GT(line2->mapTo(regular.wait, QPoint()).y(), regular.wait->bird()->geometry().bottom());
}

TEST(QuobiWaitTest, TheMascotFliesUnlessMotionIsReducedAndStopsAtOnceWhenItIs)
{
    Shown s(QStringLiteral("Starting…"));
    QuobiWaitBird* bird = s.wait->bird();
    EXPECT_TRUE(bird->hasPicture());
    EXPECT_TRUE(bird->moving());
    // Waiting for a visible lift first gives the later check for 0 a meaning: the bird has to drop
    // back and not merely never have risen.
    ASSERT_TRUE(nv::test::waitUntil([&] { return bird->lift() > 0.2; }, 2000));
    nvScope(&s.window, {.forceReduceMotion = true});
    EXPECT_FALSE(bird->moving());
    EXPECT_EQ(bird->lift(), 0);

    QWidget still;
    nvScope(&still, {.forceReduceMotion = true});
    auto* wait = new QuobiWait(QStringLiteral("Starting…"), {}, &still);
    still.show();
    EXPECT_FALSE(wait->bird()->moving());
}

} // namespace
} // namespace nv
