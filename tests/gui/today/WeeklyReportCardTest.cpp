// The weekly report card against the engine stand-in: last week on first
// showing, the stepper from the keyboard, a refusal with its retry, an engine
// too old for reports, and the signed-out form.
#include "gui/today/WeeklyReportCard.h"
#include "support/InkBounds.h"
#include "support/Patience.h"

#include "core/protection/GuardState.h"
#include "core/today/NVReportWeeks.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/today/NVFactRow.h"
#include "gui/today/TodayDay.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/TabFocus.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/StatsEngine.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Kind = WeekReportDesk::Load::Kind;

namespace {

struct CardFixture {
    explicit CardFixture(qint64 version, bool linked = true) : engine(version), stats(engine.sim())
    {
        AppFonts::registerAll();
        engine.folder().file(QStringLiteral("norvale_filter.py"), "# add-on");
        if (linked)
            engine.folder().json("account.json", test::signedIn());
        guard->refresh();
        if (linked)
            (void)nv::test::waitUntil([&] { return guard->account().linked; }, 5000);
        card = std::make_unique<WeeklyReportCard>(*guard, desk, statsDesk);
        card->resize(560, 520);
    }
    bool settled()
    {
        return nv::test::waitUntil([&] { return desk.load(card->week()).kind == Kind::done; }, 10000);
    }
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        auto* w = card->findChild<T*>(QString::fromLatin1(name));
        return w && w->isVisibleTo(card.get()) ? w : nullptr;
    }
    int rows() const { return int(card->findChildren<NVFactRow*>().size()); }

    test::SimEngine engine;
    sim::StatsEngine stats;
    std::unique_ptr<GuardState> guard = test::quietGuard();
    WeekReportDesk desk{WeekReportDesk::Backend{Engine::weeklyReport, [] { return std::optional<NVStatsSummary>(); }}};
    StatsDesk statsDesk{StatsDesk::Backend{[] { return qint64(0); }, {}}};
    std::unique_ptr<WeeklyReportCard> card;
};

} // namespace

TEST(WeeklyReportCardTest, LoadsLastWeekAndStepsFromTheKeyboard)
{
    CardFixture f(45);
    ASSERT_TRUE(f.guard->account().linked);
    // The weekly e-mail is on, so the report says where it went.
    f.stats.setWeeklyEmail([] { return QJsonObject{{"enabled", true}}; });
    const QDateTime now = QDateTime::currentDateTime();
    const QString lastWeek = *NVReportWeeks::shift(NVReportWeeks::week(now, QTimeZone::systemTimeZone()), -1,
                                                   QTimeZone::systemTimeZone());
    f.card->show();
    EXPECT_TRUE(f.find("nv.weekly.loading"));
    EXPECT_FALSE(test::saveScreen(f.card.get(), "weekly-report-card-loading").isEmpty());
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.card->week(), lastWeek);
    QTest::qWait(20);
    EXPECT_GE(f.rows(), 2);
    EXPECT_FALSE(f.find("nv.weekly.loading"));
    // The e-mail setting comes in its own answer, which may follow the report's.
    EXPECT_TRUE(nv::test::waitUntil([&] { return f.find("nv.weekly.best") != nullptr; }, 5000)) << "the best day's card";
    EXPECT_TRUE(nv::test::waitUntil([&] { return f.find("nv.weekly.email") != nullptr; }, 5000)) << "where the e-mail went";
    f.card->resize(560, f.card->heightForWidth(560) > 0 ? f.card->heightForWidth(560) : 720);
    QTest::qWait(20);
    EXPECT_FALSE(test::saveScreen(f.card.get(), "weekly-report-card").isEmpty());
    const int asked = f.stats.asked();

    // Tab reaches "Older"; Space steps back a week and loads it.
    NVButton* older = f.card->olderButton();
    ASSERT_TRUE(older->isEnabled());
    f.card->activateWindow();
    for (int i = 0; i < 12 && QApplication::focusWidget() != older; ++i)
        QTest::keyClick(f.card.get(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), older);
    QTest::keyClick(older, Qt::Key_Space);
    const QString before = *NVReportWeeks::shift(lastWeek, -1, QTimeZone::systemTimeZone());
    EXPECT_EQ(f.desk.chosen(), before);
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.card->week() == before; }, 2000));
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.stats.asked(), asked + 1);

    // The newest week cannot step newer, and says why.
    f.card->newerButton()->click();
    f.card->newerButton()->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !f.card->newerButton()->isEnabled(); }, 2000));
    EXPECT_EQ(f.card->newerButton()->accessibleDescription(), "This is the current week");
    EXPECT_EQ(f.card->olderButton()->accessibleDescription(), "Shows the week before");
}

// Older shows another week in the card's place: a page scrolled down to the
// card stays where it was, whatever that week has to show.
TEST(WeeklyReportCardTest, SteppingAWeekKeepsThePageWhereItIs)
{
    CardFixture f(45);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addSpacing(900);
    column->addWidget(f.card.release());
    auto* card = content->findChild<WeeklyReportCard*>();
    QScrollArea page;
    page.setWidgetResizable(true);
    page.setWidget(content);
    page.resize(600, 500);
    page.show();
    // Settled: the report and the answers that follow it are drawn, and the card's height holds.
    const auto settled = [&] {
        int last = -1;
        return nv::test::waitUntil([&] {
            QTest::qWait(150);
            const int now = content->height();
            const bool held = now == last && f.desk.load(card->week()).kind == Kind::done;
            last = now;
            return held;
        }, 10000);
    };
    ASSERT_TRUE(settled());
    QScrollBar* bar = page.verticalScrollBar();
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);
    const QString shown = card->week();
    card->olderButton()->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return card->week() != shown; }, 10000));
    ASSERT_TRUE(settled());
    EXPECT_EQ(bar->value(), scrolled) << "the week before has less to show, and the page stays";
}

TEST(WeeklyReportCardTest, ARefusalOffersARetryThatPassesThePacing)
{
    CardFixture f(45);
    f.stats.refuse(QStringLiteral("not_linked"));
    f.card->show();
    ASSERT_TRUE(f.settled());
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.find<QLabel>("nv.weekly.failed") != nullptr; }, 2000));
    EXPECT_FALSE(f.find<QLabel>("nv.weekly.failed")->text().isEmpty());
    EXPECT_EQ(f.rows(), 0);
    EXPECT_FALSE(test::saveScreen(f.card.get(), "weekly-report-card-failed").isEmpty());
    {
        // The retry's words line up with the message above them.
        QWidget* card = f.card.get();
        const auto inkOf = [card](QWidget* w) {
            const QRect box(w->mapTo(card, QPoint(0, 0)), w->size());
            return test::inkBounds(card, box, box.topLeft());
        };
        const QRect message = inkOf(f.find<QLabel>("nv.weekly.failed"));
        const QRect again = inkOf(f.find<NVButton>("nv.weekly.tryAgain"));
        ASSERT_FALSE(message.isEmpty());
        ASSERT_FALSE(again.isEmpty());
        EXPECT_NEAR(again.left(), message.left(), 2);
    }

    // Straight away again: the desk's pacing would hold a plain refresh back.
    f.stats.clearRefusals();
    f.find<NVButton>("nv.weekly.tryAgain")->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.rows() > 0; }, 10000));
    EXPECT_FALSE(f.find("nv.weekly.failed"));
    EXPECT_EQ(f.card->week(), f.desk.week(QDateTime::currentDateTime()));
}

// The retry reached by Tab keeps the keys while the state publishes a poll
// that changes nothing the card shows: the press still asks again.
TEST(WeeklyReportCardTest, TheRetryReachedByTabKeepsTheKeysThroughAPoll)
{
    CardFixture f(45);
    f.stats.refuse(QStringLiteral("not_linked"));
    f.card->show();
    f.card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.card.get()));
    ASSERT_TRUE(f.settled());
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.find<NVButton>("nv.weekly.tryAgain") != nullptr; }, 2000));
    ASSERT_TRUE(test::tabTo(f.card.get(), "nv.weekly.tryAgain"));

    f.stats.clearRefusals();
    // A poll that brings news the card does not show.
    Q_EMIT f.guard->changed();
    // The card draws on the loop's next turn.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "nv.weekly.tryAgain");
    ASSERT_TRUE(test::pressWhereFocused(Qt::Key_Space));
    EXPECT_TRUE(nv::test::waitUntil([&] { return f.rows() > 0; }, 10000));
}

TEST(WeeklyReportCardTest, AnOldEngineAndASignedOutPerson)
{
    {
        CardFixture f(34);
        f.card->show();
        ASSERT_TRUE(f.settled());
        ASSERT_TRUE(nv::test::waitUntil([&] { return f.find("nv.weekly.needsEngine") != nullptr; }, 2000));
        EXPECT_EQ(f.find<QLabel>("nv.weekly.needsEngine")->text(),
                  "The weekly report needs a newer engine. Update Norvale to see it.");
        EXPECT_FALSE(f.find("nv.weekly.tryAgain"));
        EXPECT_EQ(f.stats.asked(), 0);
        EXPECT_FALSE(test::saveScreen(f.card.get(), "weekly-report-card-needs-engine").isEmpty());
    }
    CardFixture f(45, false);
    f.card->show();
    QTest::qWait(50);
    EXPECT_TRUE(f.find("nv.weekly.signIn"));
    EXPECT_FALSE(f.card->olderButton()->isVisibleTo(f.card.get()));
    EXPECT_EQ(f.rows(), 0);
    EXPECT_EQ(f.stats.asked(), 0);
}
