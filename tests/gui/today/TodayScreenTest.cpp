#include "core/focus/FocusEngine.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/FocusSim.h"
#include "core/focus/NVFocusGoals.h"
#include "core/install/InstallFlow.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/rating/NVRatingHook.h"
#include "core/rating/RatingMemory.h"
#include "core/rating/RatingPrompter.h"
#include "core/shell/AppRouter.h"
#include "core/settingsdesks/NVFinishProtection.h"
#include "core/settingsdesks/UpdateGateDesk.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/today/HowDoingCard.h"
#include "core/todaydesks/TodayPageFacts.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSetupCheckbox.h"
#include "gui/onboarding/PermissionExplainerCard.h"
#include "gui/display/NVDoorCard.h"
#include "gui/display/NVDoorPair.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/today/ExtraTimeSheet.h"
#include "gui/today/FocusGoalsTodoRow.h"
#include "gui/today/FreeStepView.h"
#include "gui/today/TodayScreen.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/TodayHeroView.h"
#include "gui/mascot/TodaySceneView.h"
#include "core/base/Clock.h"
#include "support/Gallery.h"
#include "support/Pixels.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/SimEngine.h"
#include "gui/today/TodayDay.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

#include <algorithm>
#include <memory>
#include <cmath>

using namespace nv;
using test::idleDoors;
using test::TodayDay;

namespace {

QString titleOf(FreeStepView* steps)
{
    auto* title = steps->findChild<QLabel*>("title");
    return title ? title->text() : QString();
}

QAbstractButton* button(QWidget* root, const char* name)
{
    return root->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// Sheets of other areas as plain dialogs; each opening is written down.
struct FakeSheets {
    QStringList opened;
    bool focusUp = false;

    QWidget* dialog(const QString& name, QWidget* over)
    {
        opened << name;
        auto* d = new QDialog(over);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        return d;
    }
    TodayScreen::Sheets make()
    {
        TodayScreen::Sheets s;
        s.spend = [this](const QString& target, QWidget* over) { return dialog("spend:" + target, over); };
        s.signIn = [this](QWidget* over) { return dialog("signIn", over); };
        s.focusLock = [this](QWidget* over) { return dialog("focusLock", over); };
        s.deepFocus = [this](int minutes) { opened << "deep:" + QString::number(minutes); };
        s.focusSheetUp = [this] { return focusUp; };
        return s;
    }
};

// Waits out the requests' delays.
void settle()
{
    QTest::qWait(TodayScreen::kHandOffDelayMs + 150);
}

// Until the sheets opened so far are these: on a loaded machine the page's delayed
// hand-offs can fire well after their delay.
bool openedBecomes(const QStringList& opened, const QStringList& want)
{
    settle();
    return nv::test::waitUntil([&] { return opened == want; }, 5000);
}

// The engine's statistics of a good stretch: a streak and minutes won back.
NVStatsSummary goodStretch(int streak, int wonBackWeekMinutes, int wonBackTodayMinutes)
{
    NVStatsSummary summary;
    summary.streak = streak;
    NVImprovement improvement;
    improvement.wonBackWeekSeconds = wonBackWeekMinutes * 60;
    improvement.wonBackTodaySeconds = wonBackTodayMinutes * 60;
    summary.improvement = improvement;
    return summary;
}

} // namespace

TEST(TodayScreenTest, LoopsRunOnlyWhileThePageShows)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::morning);
    TodayScreen page(g, idleDoors());
    TodayContent* content = page.content();
    EXPECT_FALSE(content->loopsRunning());
    page.show();
    EXPECT_TRUE(content->loopsRunning());
    EXPECT_EQ(content->statsPasses(), 1);
    EXPECT_EQ(content->focusPasses(), 1);
    page.hide();
    EXPECT_FALSE(content->loopsRunning());
    page.show();
    EXPECT_EQ(content->statsPasses(), 2);
    // A minimised window waits as a hidden page does, and reads the day at once when it is back.
    page.showMinimized();
    ASSERT_TRUE(nv::test::waitUntil([] { return !SceneActivity::shared().onScreen(); }, 2000));
    EXPECT_FALSE(content->loopsRunning());
    page.showNormal();
    ASSERT_TRUE(nv::test::waitUntil([] { return SceneActivity::shared().onScreen(); }, 2000));
    EXPECT_TRUE(content->loopsRunning());
    EXPECT_EQ(content->statsPasses(), 3);
    EXPECT_EQ(content->focusPasses(), 3);
}

TEST(TodayScreenTest, TheBannerStaysAboveTheRedrawnSideColumn)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::morning);
    auto* banner = new QLabel("banner");
    TodayScreen page(g, idleDoors(), {}, {}, banner);
    page.resize(940, 780);
    page.show();
    g.refresh();
    page.content()->redraw();
    QTest::qWait(20);
    auto* time = page.findChild<QWidget*>("time");
    ASSERT_TRUE(time);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_LT(banner->mapTo(&page, QPoint()).y(), time->mapTo(&page, QPoint()).y());
    EXPECT_EQ(banner->mapTo(&page, QPoint()).x(), time->mapTo(&page, QPoint()).x());
}

TEST(TodayScreenTest, RestingSiteLeadsAndOpensItsSheet)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::blocked);
    TodayScreen page(g, idleDoors());
    page.resize(940, 780);
    page.show();
    EXPECT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::resting);
    EXPECT_EQ(page.content()->nowItem().app, "YouTube");
    auto* now = button(&page, "nv.today.nowButton");
    ASSERT_TRUE(now);
    QTest::mouseClick(now, Qt::LeftButton);
    ASSERT_TRUE(page.extraSheet());
    EXPECT_EQ(page.extraSheet()->target(), "yt");
    page.extraSheet()->reject();
}

TEST(TodayScreenTest, SignInItemCanBePutAway)
{
    test::guard::Store s;
    s.folder.json("account.json", QJsonObject{{"linked", false}});
    GuardState& g = test::writeDay(s, TodayDay::morning);
    s.folder.json("account.json", QJsonObject{{"linked", false}});
    g.refresh();
    TodayScreen page(g, idleDoors());
    page.show();
    ASSERT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::signIn);
    QTest::mouseClick(button(&page, "nv.today.hide"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::allGood);
    EXPECT_EQ(Prefs::shared().text(TodayPageFacts::kHiddenKey), "signin");
    Prefs::shared().remove(TodayPageFacts::kHiddenKey);
}

TEST(TodayScreenTest, AnOpenNotificationQuestionShowsItsExplainerInTheNowCardsPlace)
{
    AppFonts::registerAll();
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    const PermissionDesk::Backend quiet{[] {}, [] { return false; }};
    PermissionDesk desk(prefs, quiet);
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::morning);
    TodayContent::Desks desks;
    desks.permissions = &desk;
    TodayScreen page(g, idleDoors(), {}, desks);
    page.resize(940, 780);
    page.show();
    QTest::qWait(50);
    ASSERT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::notifications);
    auto* card = page.findChild<PermissionExplainerCard*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(page.findChild<QWidget*>("nv.today.todo")->isAncestorOf(card));
    EXPECT_TRUE(card->isVisible());
    // As tall as its wrapped lines at its width once the layout has settled
    // (a loaded machine takes longer): no spare band under the buttons.
    EXPECT_TRUE(nv::test::waitUntil([card] { return card->height() == card->heightForWidth(card->width()); }, 3000))
        << card->height() << " high, its lines need " << card->heightForWidth(card->width());
    for (const bool dark : {false, true}) {
        nvScope(&page, {.dark = dark});
        QTest::qWait(20);
        EXPECT_FALSE(test::saveScreen(&page, dark ? "today-permission-card-dark" : "today-permission-card").isEmpty());
    }
    nvScope(&page, {});

    // Answered in this run: the card stays, with its done line.
    QTest::mouseClick(card->notNowButton(), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::notifications);
    ASSERT_EQ(page.findChild<PermissionExplainerCard*>(), card);
    EXPECT_TRUE(card->doneLine()->isVisible());

    // The next start finds it answered: the page has nothing left to ask.
    PermissionDesk later(prefs, quiet);
    later.launch();
    desks.permissions = &later;
    TodayScreen next(g, idleDoors(), {}, desks);
    next.show();
    EXPECT_EQ(next.content()->nowItem().kind, NVNowItem::Kind::allGood);
    EXPECT_FALSE(next.findChild<PermissionExplainerCard*>());
}

TEST(TodayScreenTest, MenuBarDoorRequestOpensTheConfirmation)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::blocked);
    TodayScreen page(g, idleDoors());
    page.show();
    AppRouter::shared().setWantsFree(AppRouter::FreeAsk{NVDoorKind::later, "ig"});
    EXPECT_EQ(AppRouter::shared().wantsFree(), std::nullopt);
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.extraSheet() != nullptr; }, 2000));
    ExtraTimeSheet* sheet = page.extraSheet();
    EXPECT_EQ(sheet->target(), "ig");
    ASSERT_TRUE(sheet->steps()->step());
    EXPECT_EQ(*sheet->steps()->step(), FreeStep::confirm(NVDoorKind::later));
    // A second request while the sheet is up is taken and dropped.
    AppRouter::shared().setWantsFree(AppRouter::FreeAsk{NVDoorKind::now, "yt"});
    QTest::qWait(TodayScreen::kRequestDelayMs + 100);
    EXPECT_EQ(page.extraSheet()->target(), "ig");
    EXPECT_EQ(AppRouter::shared().wantsFree(), std::nullopt);
    sheet->reject();
    AppRouter::shared().resetForTests();
}

// The confirmation's head is read at the person's text size like the rest of the sheet.
TEST(TodayScreenTest, TheDoorConfirmationsHeadGrowsWithTheTextSize)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::blocked);
    const auto headSizes = [&](DynamicTypeSize size) {
        NVAppearance::shared().setTextSize(size);
        TodayScreen page(g, idleDoors());
        page.show();
        AppRouter::shared().setWantsFree(AppRouter::FreeAsk{NVDoorKind::later, "ig"});
        QList<int> sizes;
        if (nv::test::waitUntil([&] { return page.extraSheet() != nullptr; }, 2000)) {
            for (const char* name : {"title", "line"})
                if (auto* label = page.extraSheet()->steps()->findChild<QLabel*>(name))
                    sizes << QFontInfo(label->font()).pixelSize();
            page.extraSheet()->reject();
        }
        AppRouter::shared().resetForTests();
        return sizes;
    };
    const QList<int> usual = headSizes(DynamicTypeSize::large);
    const QList<int> large = headSizes(DynamicTypeSize::accessibility2);
    NVAppearance::resetSharedForTests();
    ASSERT_EQ(usual.size(), 2);
    ASSERT_EQ(large.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(large[i], usual[i] * 3 / 2) << (i == 0 ? "title" : "line");
}

// The door request from the sheet to the engine stand-in and back through the store.
TEST(TodayScreenTest, DoorRequestsAgainstTheEngine)
{
    test::SimEngine engine;
    sim::SimWorld world(engine.folder().path());
    world.install(engine.sim());
    world.setInstalled(true);
    world.setWindow("yt", double(QDateTime::currentSecsSinceEpoch()) - 3600, 1000);
    GuardState::Options options;
    options.intervalMs = 0;
    GuardState g(GuardState::Backend::live(), {}, options);
    DoorDesk doors;

    ExtraTimeSheet sheet("yt", g, doors, {}, NVDoorKind::later);
    sheet.show();
    FreeStepView* steps = sheet.steps();
    ASSERT_TRUE(steps->step());
    QTest::mouseClick(button(steps, "nv.free.go"), Qt::LeftButton);
    EXPECT_EQ(steps->step()->kind, FreeStep::Kind::working);
    ASSERT_TRUE(nv::test::waitUntil([&] { return steps->step()->kind != FreeStep::Kind::working; }, 10'000));
    // Granted: the pass the engine wrote is counted down to its opening,
    // after the random 3–5 minute wait that the confirmation promised.
    EXPECT_EQ(steps->step()->kind, FreeStep::Kind::done);
    ASSERT_TRUE(g.pass());
    const double wait = double(QDateTime::currentDateTimeUtc().msecsTo(g.pass()->opensAt)) / 1000.0;
    EXPECT_GE(wait, 3 * 60 - 2);
    EXPECT_LE(wait, 5 * 60);
    const QString title = titleOf(steps);
    const QRegularExpressionMatch shown = QRegularExpression("^YouTube opens in (\\d+):(\\d\\d)$").match(title);
    ASSERT_TRUE(shown.hasMatch()) << title.toStdString();
    EXPECT_NEAR(shown.captured(1).toInt() * 60 + shown.captured(2).toInt(), wait, 2) << title.toStdString();

    // Refused: the engine's reason is the title; only paying or closing is offered.
    steps->ask(NVDoorKind::later);
    ASSERT_TRUE(nv::test::waitUntil([&] { return steps->step()->kind == FreeStep::Kind::failed; }, 10'000));
    EXPECT_EQ(steps->step()->failure.kind, FreeFailure::Kind::pending);
    EXPECT_EQ(titleOf(steps), "A pass is already waiting to open.");
    ASSERT_TRUE(button(steps, "nv.free.fix"));
    EXPECT_EQ(button(steps, "nv.free.fix")->text(), steps->step()->failure.fixTitle(false));
}

// YouTube used up: Today's "Get extra time" opens a sheet as tall as its card,
// with the doors on its first face; a door's confirmation shows its buttons,
// which the keyboard reaches; Return opens the door at the engine, and Today
// shows YouTube open with its countdown.
TEST(TodayScreenTest, ADoorOpensFromTodayWithEveryStepsButtonsShown)
{
    test::SimEngine engine;
    sim::SimWorld world(engine.folder().path());
    world.install(engine.sim());
    world.setInstalled(true);
    world.setWindow("yt", double(QDateTime::currentSecsSinceEpoch()) - 600, 900);
    GuardState::Options options;
    options.intervalMs = 0;
    GuardState g(GuardState::Backend::live(), {}, options);
    DoorDesk doors;
    TodayScreen page(g, doors);
    page.resize(1180 - 240, 780);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    QAbstractButton* extra = button(&page, "nv.today.extra.yt");
    ASSERT_TRUE(extra && extra->isVisible());
    QTest::mouseClick(extra, Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.extraSheet() && page.extraSheet()->isVisible(); }, 2000));
    ExtraTimeSheet* sheet = page.extraSheet();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    EXPECT_EQ(sheet->width(), ExtraTimeSheet::kWidth);
    EXPECT_LE(sheet->height(), ExtraTimeSheet::kMaxHeight);
    auto* pair = sheet->findChild<NVDoorPair*>();
    ASSERT_TRUE(pair && pair->isVisible());
    const QRect doorsAt(pair->mapTo(sheet, QPoint(0, 0)), pair->size());
    EXPECT_TRUE(sheet->rect().contains(doorsAt)) << "the doors lie below the sheet's first face";
    ASSERT_TRUE(button(sheet, "nv.extra.close")->isVisible());
    EXPECT_EQ(sheet->windowTitle(), "YouTube is closed");
    EXPECT_FALSE(test::saveScreen(sheet, "extra-time-sheet").isEmpty());
    // All of it fits: nothing scrolls.
    EXPECT_FALSE(sheet->scroller()->verticalScrollBar()->isVisible());

    // The later door's confirmation, and back with "Not now".
    QTest::mouseClick(pair->card(NVDoorKind::later), Qt::LeftButton);
    ASSERT_TRUE(sheet->steps()->step());
    QAbstractButton* go = button(sheet, "nv.free.go");
    QAbstractButton* notNow = button(sheet, "nv.free.notNow");
    ASSERT_TRUE(go && notNow);
    // Laid in after the sheet is up, they show once the events are handled.
    EXPECT_TRUE(nv::test::waitUntil([&] { return go->isVisible() && notNow->isVisible(); }, 2000));
    EXPECT_TRUE(sheet->rect().contains(QRect(notNow->mapTo(sheet, QPoint(0, 0)), notNow->size())));
    EXPECT_FALSE(test::saveScreen(sheet, "extra-time-confirm").isEmpty());
    QTest::mouseClick(notNow, Qt::LeftButton);
    EXPECT_FALSE(sheet->steps()->step());

    // The now door, opened from the keyboard.
    pair = sheet->findChild<NVDoorPair*>();
    ASSERT_TRUE(pair);
    QTest::mouseClick(pair->card(NVDoorKind::now), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return button(sheet, "nv.free.go") && button(sheet, "nv.free.go")->isVisible(); }, 2000));
    QTest::keyClick(sheet, Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        return sheet->steps()->step() && sheet->steps()->step()->kind == FreeStep::Kind::done;
    }, 10'000));
    EXPECT_TRUE(nv::test::waitUntil([&] { return button(sheet, "nv.free.close") && button(sheet, "nv.free.close")->isVisible(); }, 2000));
    // The countdown moves while the keys stay on the button they reached.
    QPointer<QAbstractButton> close = button(sheet, "nv.free.close");
    close->setFocus();
    const auto title = [&] {
        auto* t = sheet->steps()->findChild<QLabel*>("title");
        return t ? t->text() : QString();
    };
    const QString first = title();
    ASSERT_TRUE(nv::test::waitUntil([&] { return title() != first; }, 3000)) << first.toStdString();
    EXPECT_EQ(button(sheet, "nv.free.close"), close.data());
    EXPECT_TRUE(close && close->hasFocus());
    // The window says what is true now: open, until the door's end.
    EXPECT_TRUE(nv::test::waitUntil([&] { return sheet->windowTitle().startsWith("YouTube is open until "); }, 3000))
        << sheet->windowTitle().toStdString();
    EXPECT_EQ(sheet->scroller()->accessibleName(), sheet->windowTitle());
    const QList<sim::Request> asked = engine.sim().requests();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const sim::Request& r) {
        return r.action == u"emergency" && r.items.value("target") == u"yt";
    }));
    QTest::keyClick(sheet, Qt::Key_Escape);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !page.extraSheet(); }, 2000));

    g.refresh();
    QTest::qWait(50);
    QWidget* row = page.findChild<QWidget*>("time.yt");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->accessibleName().contains("open until")) << row->accessibleName().toStdString();
    EXPECT_FALSE(button(&page, "nv.today.extra.yt") && button(&page, "nv.today.extra.yt")->isVisible());
    EXPECT_FALSE(test::saveScreen(&page, "today-door-open").isEmpty());

    // The column follows the day as it moves on; the keys stay where they were.
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QPointer<QAbstractButton> focus = button(&page, "nv.today.focusNow");
    ASSERT_TRUE(focus);
    focus->setFocus();
    const auto instagram = [&] {
        QWidget* ig = page.findChild<QWidget*>("time.ig");
        return ig ? ig->accessibleName() : QString();
    };
    const QString before = instagram();
    world.setWindow("ig", double(QDateTime::currentSecsSinceEpoch()) - 600, 300);
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return instagram() != before; }, 3000)) << before.toStdString();
    EXPECT_TRUE(focus && focus->hasFocus());
}

TEST(TodayScreenTest, AnOutdatedEngineOffersToAskAgain)
{
    // An engine from before the doors: the action is unknown to it.
    test::SimEngine engine;
    GuardState::Options options;
    options.intervalMs = 0;
    GuardState g(GuardState::Backend::live(), {}, options);
    DoorDesk doors;
    ExtraTimeSheet sheet("site:reddit.com", g, doors, {}, NVDoorKind::now);
    sheet.show();
    // The person presses what the sheet shows once it is up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    FreeStepView* steps = sheet.steps();
    QTest::mouseClick(button(steps, "nv.free.go"), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return steps->step()->kind == FreeStep::Kind::failed; }, 10'000));
    EXPECT_EQ(titleOf(steps), nv::tr("free.err.other"));
    EXPECT_EQ(button(steps, "nv.free.fix")->text(), nv::tr("common.try_again"));
    QTest::mouseClick(button(steps, "nv.free.fix"), Qt::LeftButton);
    EXPECT_EQ(steps->step()->kind, FreeStep::Kind::working);
    ASSERT_TRUE(nv::test::waitUntil([&] { return steps->step()->kind == FreeStep::Kind::failed; }, 10'000));
    EXPECT_EQ(engine->requests().size() >= 2, true);
}

// Three days, light and dark, at the window's default size and at its narrowest.
TEST(TodayScreenTest, Screens)
{
    AppFonts::registerAll();
    const QSize sizes[] = {{1180 - 240, 780}, {900 - 240, 640}};
    const char* names[] = {"today", "today-narrow"};
    for (int i = 0; i < 2; ++i) {
        const QSize size = sizes[i];
        QImage sheet(size.width() * 3, size.height() * 2, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        int column = 0;
        for (TodayDay day : {TodayDay::morning, TodayDay::underway, TodayDay::blocked}) {
            for (bool dark : {false, true}) {
                test::guard::Store s;
                GuardState& g = test::writeDay(s, day);
                TodayScreen page(g, idleDoors());
                nvScope(&page, {.dark = dark});
                page.resize(size);
                page.show();
                // Let the rebuilt columns and the scroll area settle.
                QTest::qWait(50);
                p.drawImage(QPoint(column * size.width(), dark ? size.height() : 0), page.grab().toImage());
            }
            ++column;
        }
        p.end();
        auto* holder = new QLabel;
        holder->setPixmap(QPixmap::fromImage(sheet));
        holder->resize(sheet.size());
        EXPECT_FALSE(test::saveScreen(holder, names[i]).isEmpty());
        delete holder;
    }
}

#include "core/base/Clock.h"
#include "core/today/NVReopenBrowsers.h"
#include "gui/kit/NVRunsText.h"
#include "gui/today/DiskFullCard.h"
#include "gui/today/NowCard.h"
#include "platform/RunningApps.h"
#include "support/SimDay.h"

namespace {

// One browser process that quits as soon as it is asked and is started again from its entry.
struct OneBrowser final : platform::RunningApps {
    QList<qint64> quits;
    QStringList opened;
    QList<platform::RunningProcess> list() override
    {
        return {{4242, 1, QStringLiteral("nvfakebrowser"), QStringLiteral("nvfakebrowser"),
                 QDateTime::currentDateTimeUtc().addSecs(-600)}};
    }
    bool isRunning(qint64) override { return quits.isEmpty(); }
    bool politeQuit(qint64 pid) override
    {
        quits << pid;
        return true;
    }
    bool openEntry(const QStringList& entries) override
    {
        opened << entries;
        return true;
    }
    bool hasEntry(const QStringList&) override { return true; }
};

} // namespace

// The engine cannot save its day: the card says so in the side column, and the
// browser that ran before the certificate was trusted is offered a restart.
TEST(TodayScreenTest, AFullDiskAtTheEnginePlacesItsCardAndTheReopenOfferRestartsTheBrowser)
{
    test::SimDay day;
    ASSERT_TRUE(day.engine.started());
    sim::SimWorld& world = day.world;
    world.setPingExtras(QJsonObject{{QStringLiteral("unsaved_since"), Clock::nowSeconds() - 700}});
    GuardState g(GuardState::Backend::live(), {}, test::SimDay::lookWhenAsked());
    ASSERT_TRUE(nv::test::waitUntil([&] {
        g.refresh();
        return g.diskFull();
    }, 5000));

    OneBrowser apps;
    platform::RunningApps::setShared(&apps);
    NVReopenBrowsers::useTable({{QStringLiteral("org.example.fake"), QStringLiteral("Fake"),
                                 {QStringLiteral("nvfakebrowser")}, {QStringLiteral("nvfakebrowser.desktop")}}});
    TodayContent::Desks desks;
    desks.values = [] {
        TodayPageFacts::Desks d;
        d.browserToReopen = NVNowItem::Browser{QStringLiteral("org.example.fake"), QStringLiteral("Fake")};
        return d;
    };
    TodayScreen page(g, idleDoors(), TodayScreen::Sheets::fallback(), desks);
    page.resize(1180 - 240, 780);
    page.show();
    auto* card = page.findChild<DiskFullCard*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::reopenBrowser);
    QTest::qWait(50);
    // The whole warning shows, however it wraps: its body holds every line.
    NVRunsText* sentence = card->sentence();
    EXPECT_GE(sentence->parentWidget()->height(), sentence->heightForWidth(sentence->width()));
    EXPECT_FALSE(test::saveScreen(&page, "today-disk-full").isEmpty());

    auto* reopen = button(&page, "nv.today.nowButton");
    ASSERT_TRUE(reopen);
    QTest::mouseClick(reopen, Qt::LeftButton);
    EXPECT_EQ(apps.quits, QList<qint64>{4242});
    ASSERT_TRUE(nv::test::waitUntil([&] { return !apps.opened.isEmpty(); }, 5000));
    EXPECT_EQ(apps.opened, QStringList{"nvfakebrowser.desktop"});

    // Written again without the full disk: the card goes.
    world.setPingExtras({});
    ASSERT_TRUE(nv::test::waitUntil([&] {
        g.refresh();
        return !g.diskFull();
    }, 5000));
    page.content()->redraw();
    QTest::qWait(20);
    EXPECT_FALSE(page.findChild<DiskFullCard*>() && page.findChild<DiskFullCard*>()->isVisible());
    NVReopenBrowsers::useTable({});
    platform::RunningApps::setShared(nullptr);
}

TEST(TodayScreenTest, RouterRequestsOpenTheirSheetsWithTheGuards)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::blocked);
    AppRouter& router = AppRouter::shared();
    router.resetForTests();
    FakeSheets fake;
    QWidget window;
    window.resize(1180, 780);
    auto* page = new TodayScreen(g, idleDoors(), fake.make(), {}, nullptr, &window);

    // Focus Lock and spend in one pass: the earlier step wins, the spend is lost.
    router.setWantsFocusLock(true);
    router.setWantsSpend(QStringLiteral("yt"));
    window.show();
    EXPECT_FALSE(router.wantsFocusLock());
    EXPECT_FALSE(router.wantsSpend());
    EXPECT_TRUE(fake.opened.isEmpty()); // not before the delay
    EXPECT_TRUE(openedBecomes(fake.opened, {"focusLock"})) << fake.opened.join(", ").toStdString();
    EXPECT_TRUE(page->covered());
    EXPECT_TRUE(page->content()->sceneCovered());

    // A request that meets a sheet is taken and dropped, not kept for later.
    router.setWantsDeepMinutes(45);
    router.setWantsFree(AppRouter::FreeAsk{NVDoorKind::now, QStringLiteral("ig")});
    EXPECT_FALSE(router.wantsDeepMinutes());
    delete page->focusLockSheet();
    settle();
    EXPECT_EQ(fake.opened, QStringList{"focusLock"});
    EXPECT_FALSE(page->content()->sceneCovered());

    // A money sheet elsewhere occupies the page too.
    router.setSpendSheetOpen(true);
    router.setWantsFocusLock(true);
    EXPECT_FALSE(router.wantsFocusLock());
    settle();
    EXPECT_EQ(fake.opened, QStringList{"focusLock"});
    router.setSpendSheetOpen(false);

    // Deep Focus waits for no focus sheet; then it asks the focus sheets' host.
    fake.focusUp = true;
    router.setWantsDeepMinutes(45);
    settle();
    EXPECT_EQ(fake.opened, QStringList{"focusLock"});
    fake.focusUp = false;
    router.setWantsDeepMinutes(45);
    EXPECT_TRUE(openedBecomes(fake.opened, {"focusLock", "deep:45"})) << fake.opened.join(", ").toStdString();

    // The days-count sheet covers the page without occupying it: a spend still comes.
    page->openDaysCount();
    ASSERT_TRUE(page->daysCountSheet());
    EXPECT_FALSE(page->occupied());
    EXPECT_TRUE(page->covered());
    router.setWantsSpend(QStringLiteral("ig"));
    EXPECT_TRUE(openedBecomes(fake.opened, {"focusLock", "deep:45", "spend:ig"})) << fake.opened.join(", ").toStdString();
    EXPECT_TRUE(page->daysCountSheet());

    // The Today sign-in waits while a spend sheet is up, and comes once it is gone.
    router.setWantsTodaySignIn(true);
    EXPECT_FALSE(router.wantsTodaySignIn());
    settle();
    EXPECT_EQ(fake.opened.last(), "spend:ig");
    delete page->spendSheet();
    delete page->daysCountSheet();
    router.setWantsTodaySignIn(true);
    EXPECT_TRUE(openedBecomes(fake.opened, {"focusLock", "deep:45", "spend:ig", "signIn"}))
        << fake.opened.join(", ").toStdString();
    delete page->signInSheet();
    router.resetForTests();
}

TEST(TodayScreenTest, TheHeroFollowsTheGatesLayoutFlag)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::morning);
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    auto answer = std::make_shared<NVUpdateGate>(NVUpdateGate::none());
    UpdateGateDesk::Backend b;
    b.installedVersion = [] { return qint64(45); };
    b.fetch = [answer]() -> Engine::UpdateGateResult { return *answer; };
    b.prefs = &prefs;
    UpdateGateDesk gate(b);
    TodayScreen page(g, idleDoors(), {}, {}, nullptr, nullptr, &gate);
    // No flags from the engine: the hero is on.
    EXPECT_TRUE(page.content()->showsHero());
    answer->flags = NVLayoutFlags::parse(QJsonObject{{"mac_v3_today", "false"}});
    gate.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !gate.asking(); }, 5000));
    EXPECT_FALSE(page.content()->showsHero());
}

TEST(TodayScreenTest, TheStatisticsSummaryFeedsTheHowYoureDoingCard)
{
    AppFonts::registerAll();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    NVStatsSummary summary = goodStretch(12, 95, 20);
    summary.improvement->daysOnTrackTotal = 31;
    StatsDesk::Backend b;
    b.installedVersion = [] { return qint64(45); };
    b.fetch = [summary]() -> Engine::StatsSummaryResult { return summary; };
    StatsDesk stats(b);
    TodayContent::Desks desks;
    desks.stats = &stats;
    TodayScreen page(g, idleDoors(), {}, desks);
    page.resize(1180 - 240, 780);
    page.show();
    // The page's first statistics pass asks the desk; its answer redraws the card.
    ASSERT_TRUE(nv::test::waitUntil([&] { return stats.fetched().has_value(); }, 5000));
    NVHowDoing expected;
    expected.line = NVHowDoing::Line::wonBack(95);
    expected.todayMinutes = 20;
    const QString language = QuobiLocale::current();
    const auto label = [&page](const char* name) -> QLabel* {
        auto* how = page.findChild<HowDoingCard*>();
        return how ? how->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
    };
    EXPECT_TRUE(nv::test::waitUntil([&] { return label("line") && label("line")->text() == *expected.lineText(language); }, 2000));
    ASSERT_TRUE(label("nv.today.wonBackToday"));
    EXPECT_EQ(label("nv.today.wonBackToday")->text(), *expected.todayText(language));
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&page, "today-with-summary").isEmpty());
}

// An answer that changes the page's cards while it is on the screen: the new
// cards are on the very next frame, not only once Qt's queued show of each has
// come round (a frame painted in between, as the window's first one may be,
// had an empty place where the card was).
TEST(TodayScreenTest, CardsMadeAgainShowOnTheNextFrame)
{
    AppFonts::registerAll();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    std::optional<NVStatsSummary> summary;
    TodayContent::Desks desks;
    desks.values = [&summary] {
        TodayPageFacts::Desks d;
        d.summary = summary;
        return d;
    };
    TodayScreen page(g, idleDoors(), {}, desks);
    page.resize(1180 - 240, 780);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTest::qWait(50);
    const HowDoingCard* before = page.findChild<HowDoingCard*>();
    ASSERT_TRUE(before);

    summary = goodStretch(12, 95, 20);
    g.refresh();
    page.content()->redraw();
    // The frame painted now, before any queued event has run.
    const QImage next = page.grab().toImage();
    HowDoingCard* how = nullptr;
    for (HowDoingCard* card : page.findChildren<HowDoingCard*>())
        if (card != before && card->parentWidget())
            how = card;
    ASSERT_TRUE(how);
    EXPECT_TRUE(how->isVisible());
    QTest::qWait(50);
    const QRect place(how->mapTo(&page, QPoint()), how->size());
    const QImage settled = page.grab().toImage();
    const qreal dpr = settled.devicePixelRatio();
    const QRect pixels(place.topLeft() * dpr, place.size() * dpr);
    EXPECT_EQ(next.copy(pixels), settled.copy(pixels)) << "the card's place on the next frame";
}

// The mascot's scene in the hero's place: one world at the column's width,
// in the mood of the day the engine wrote.
TEST(TodayScreenTest, TheScenePlaysInTheHerosPlace)
{
    AppFonts::registerAll();
    const QSize size(1180 - 240, 780);
    QImage sheet(size.width() * 2, size.height(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (bool dark : {false, true}) {
        test::guard::Store s;
        GuardState& g = test::writeDay(s, TodayDay::underway);
        TodayScreen page(g, idleDoors());
        nvScope(&page, {.dark = dark});
        page.resize(size);
        page.show();
        TodaySceneView* scene = page.content()->scene();
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->height(), TodayHeroView::kBand);
        EXPECT_EQ(scene->inputs(), sceneInputs(g, Clock::now()));
        EXPECT_EQ(scene->drawnLayout().mood, sceneInputs(g, Clock::now()).mood());
        // Long enough for every entrance.
        QTest::qWait(1300);
        const auto placed = scene->placement();
        ASSERT_TRUE(placed);
        EXPECT_EQ(scene->stage().appeared().size(), placed->actors.size());
        for (const ScenePlacement::Actor& a : placed->actors)
            EXPECT_TRUE(QRectF(QPointF(0, 0), placed->size).intersects(a.rect)) << a.id.toStdString();
        p.drawImage(QPoint(dark ? size.width() : 0, 0), page.grab().toImage());

        // With the hero turned off by the server the title comes back in the scene's place.
        page.content()->setShowsHero(false);
        EXPECT_FALSE(scene->isVisible());
        QTest::qWait(20);
        bool titled = false;
        for (QLabel* l : page.content()->findChildren<QLabel*>("title"))
            titled = titled || (l->isVisible() && l->text().contains(nv::tr(QStringLiteral("today.title"))));
        EXPECT_TRUE(titled);
    }
    p.end();
    auto* holder = new QLabel;
    holder->setPixmap(QPixmap::fromImage(sheet));
    holder->resize(sheet.size());
    const QString saved = test::saveScreen(holder, "today-page-scene");
    EXPECT_FALSE(saved.isEmpty());
    delete holder;
}

#include "core/l10n/NVFormat.h"
#include "gui/display/UnreadDayCard.h"

// The engine's day cut in half while the page shows it, whole but with
// YouTube's entry reshaped, or a link in its place that leads nowhere: the
// figures stay as last read, a card says since when (a link at once, a file
// after a pass that may have caught a write), and the whole file brings the
// live day back.
TEST(TodayScreenTest, ADayThatCannotBeReadKeepsItsFiguresAndSaysSinceWhen)
{
    const auto rewrite = [](std::function<QByteArray(const QByteArray&)> spoil) {
        return [spoil](const QString& path, const QByteArray& whole) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(spoil(whole));
        };
    };
    const struct {
        const char* name;
        std::function<void(const QString& path, const QByteArray& whole)> plant;
        int passes;
        const char* picture;
        // Puts the engine's folder back before the whole file returns.
        std::function<void(const QString& path)> undo;
    } cases[] = {
        {"cut in half", rewrite([](const QByteArray& whole) { return whole.left(whole.size() / 2); }), 2,
         "today-day-unread", {}},
        {"YouTube's entry a list",
         rewrite([](const QByteArray& whole) {
             QJsonObject state = QJsonDocument::fromJson(whole).object();
             const QJsonObject yt = state.value("yt").toObject();
             state.insert("yt", QJsonArray{yt.value("ws"), yt.value("used")});
             return QJsonDocument(state).toJson();
         }),
         2, nullptr, {}},
        {"a link to nothing",
         [](const QString& path, const QByteArray&) {
             QFile::remove(path);
             QFile::link(path + ".gone", path);
         },
         1, "today-day-unread-link", {}},
        {"its data folder a link to itself",
         [](const QString& path, const QByteArray&) {
             const QString data = QFileInfo(path).path();
             QDir().rename(data, data + ".kept");
             QFile::link(data, data);
         },
         1, "today-day-unread-folder",
         [](const QString& path) {
             const QString data = QFileInfo(path).path();
             QFile::remove(data);
             QDir().rename(data + ".kept", data);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::guard::Store s;
        GuardState& g = test::writeDay(s, TodayDay::underway);
        TodayScreen page(g, idleDoors());
        page.resize(1180 - 240, 780);
        page.show();
        auto* time = page.findChild<QWidget*>("time");
        ASSERT_TRUE(time);
        const QStringList figures = test::shownTexts(time);
        ASSERT_FALSE(figures.isEmpty());
        EXPECT_FALSE(page.findChild<UnreadDayCard*>());

        const QString path = StateFile::path();
        const QByteArray whole = test::fileBytes(path);
        ASSERT_FALSE(whole.isEmpty());
        c.plant(path, whole);
        for (int pass = 0; pass < c.passes; ++pass) {
            s.clock.advance(5);
            g.refresh();
        }
        page.content()->redraw();
        // Widgets added to a shown page show once the events are through.
        QTest::qWait(20);
        auto* card = page.findChild<UnreadDayCard*>();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->isVisible());
        EXPECT_TRUE(card->sentence()->text().startsWith(UnreadDayCard::lead()));
        EXPECT_TRUE(card->sentence()->text().contains(NVFormat::hhmm(test::guard::at(test::guard::T0))))
            << card->sentence()->text().toStdString();
        time = page.findChild<QWidget*>("time");
        ASSERT_TRUE(time);
        EXPECT_EQ(test::shownTexts(time), figures) << "never an unused day in place of an unread one";
        if (c.picture) {
            QTest::qWait(50);
            EXPECT_FALSE(test::saveScreen(&page, c.picture).isEmpty());
        }

        if (c.undo)
            c.undo(path);
        QFile::remove(path);
        test::putState(s, g, whole);
        page.content()->redraw();
        QTest::qWait(20);
        EXPECT_FALSE(page.findChild<UnreadDayCard*>() && page.findChild<UnreadDayCard*>()->isVisible());
    }
}

TEST(TodayScreenTest, TheCertificateStepTrustsInPlaceAndStaysWhenDeclined)
{
    const struct {
        const char* name;
        bool fileThere;
        bool accepted;
        bool asks;
        NVSettingsPage page; // where the press leads: root for nowhere
    } cases[] = {
        {"declined", true, false, true, NVSettingsPage::root},
        {"accepted", true, true, true, NVSettingsPage::root},
        // Nothing to trust: no one is asked, and Protection's page says why.
        {"no file", false, false, false, NVSettingsPage::protection},
    };
    for (const auto& c : cases) {
        test::guard::Store s;
        GuardState& g = test::writeDay(s, TodayDay::morning);
        // The install left the certificate to trust; no report has told otherwise yet.
        s.folder.remove("health.json");
        Prefs::shared().setBool(InstallFlow::kCertPendingKey, true);
        g.refresh();
        std::atomic<int> asked = 0;
        bool done = false;
        TodayContent::Desks desks;
        desks.finishProtection = [&](GuardState& state, std::function<void(NVFinishProtection::Outcome)> then) {
            NVFinishProtection::trust(state,
                                      {[] { return false; },
                                       [&] {
                                           ++asked;
                                           return c.accepted;
                                       },
                                       [&] { return c.fileThere; }},
                                      [&done, then = std::move(then)](NVFinishProtection::Outcome outcome) {
                                          then(outcome);
                                          done = true;
                                      });
        };
        TodayScreen page(g, idleDoors(), TodayScreen::Sheets::fallback(), desks);
        page.resize(940, 780);
        page.show();
        ASSERT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::finishProtection) << c.name;
        QTest::mouseClick(button(&page, "nv.today.nowButton"), Qt::LeftButton);
        ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 5000)) << c.name;
        EXPECT_EQ(asked > 0, c.asks) << c.name;
        EXPECT_EQ(AppRouter::shared().settingsPage(), c.page) << c.name;
        EXPECT_EQ(Prefs::shared().boolValue(InstallFlow::kCertPendingKey).has_value(), !c.accepted) << c.name;
        EXPECT_TRUE(nv::test::waitUntil(
            [&] { return (page.content()->nowItem().kind == NVNowItem::Kind::finishProtection) == !c.accepted; },
            5000))
            << c.name;
        Prefs::shared().remove(InstallFlow::kCertPendingKey);
        AppRouter::shared().resetForTests();
    }
}

TEST(TodayScreenTest, ASessionWithGoalsListsThemOnTheToDoCard)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    NVFocusGoals::shared().start({QStringLiteral("Finish the essay"), QStringLiteral("Reply to Sam")},
                                 Clock::now().addSecs(3600));
    TodayContent::Desks desks;
    desks.values = [] {
        TodayPageFacts::Desks d;
        d.deepRunning = true;
        d.goals = !NVFocusGoals::shared().goals().isEmpty();
        return d;
    };
    TodayScreen page(g, idleDoors(), TodayScreen::Sheets::fallback(), desks);
    page.resize(940, 900);
    page.show();
    QCoreApplication::processEvents();
    auto* row = page.findChild<FocusGoalsTodoRow*>();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->boxes().size(), 2);
    EXPECT_EQ(row->boxes()[1]->text(), "Reply to Sam");
    EXPECT_TRUE(row->boxes()[0]->isVisible());
    QTest::mouseClick(row->boxes()[0], Qt::LeftButton);
    EXPECT_TRUE(NVFocusGoals::shared().goals()[0].done);
    NVFocusGoals::shared().finish();
}

#include "gui/design/NVRootModifier.h"
#include "support/LayoutFaults.h"

// At twice the text size every text of the page reads whole and none lies
// over another, on the two To do steps with a button ("Trust the
// certificate" and a failed self-test's "Fix it") and with the figures of a
// good week, at the window's first width and at its narrowest.
TEST(TodayScreenTest, TwiceTheTextSizeCutsNoTextAndLaysNoneOverAnother)
{
    AppFonts::registerAll();
    const NVStatsSummary summary = goodStretch(10, 105, 25);
    struct Day {
        const char* name;
        bool certificate;
        NVNowItem::Kind now;
    };
    for (const Day& day : {Day{"certificate", true, NVNowItem::Kind::finishProtection},
                           Day{"fix-it", false, NVNowItem::Kind::protectionOff}}) {
        test::guard::Store s;
        GuardState& g = test::writeDay(s, TodayDay::underway);
        if (day.certificate) {
            s.folder.remove("health.json");
            Prefs::shared().setBool(InstallFlow::kCertPendingKey, true);
            g.refresh();
        }
        TodayContent::Desks desks;
        desks.values = [&day, summary] {
            TodayPageFacts::Desks d;
            d.summary = summary;
            if (!day.certificate)
                d.selfTestFailed = TodayPageFacts::SelfTestCheck::engine;
            return d;
        };
        for (const int width : {1180 - 240, 900 - 240}) {
            SCOPED_TRACE(std::string(day.name) + " at " + std::to_string(width));
            TodayScreen page(g, idleDoors(), TodayScreen::Sheets::fallback(), desks);
            nvRoot(&page, DynamicTypeSize::accessibility2);
            page.resize(width, 780);
            page.show();
            QTest::qWait(50);
            ASSERT_EQ(page.content()->nowItem().kind, day.now);
            EXPECT_EQ(test::layoutFaults(&page).join(u'\n').toStdString(), "");
            // A time row's value goes under the name rather than breaking into short lines.
            for (const QLabel* value : page.findChild<QWidget*>(QStringLiteral("time"))->findChildren<QLabel*>("value"))
                EXPECT_LT(value->height(), 2 * QFontMetrics(value->font()).lineSpacing()) << value->text().toStdString();
            page.resize(width, page.content()->height() + 40);
            QTest::qWait(20);
            test::saveScreen(&page, QStringLiteral("today-200-%1-%2").arg(QLatin1String(day.name)).arg(width));
        }
        Prefs::shared().remove(InstallFlow::kCertPendingKey);
    }
}

// A failed self-test's "Fix it", a blue button, reached by Tab in either
// look: its blue ring stands apart from the button, with the card showing
// between them, and reads against the card; every other stop of the page
// shows its whole ring too.
TEST(TodayScreenTest, TheFixItRingStandsApartFromItsBlueButtonInEitherLook)
{
    AppFonts::registerAll();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    TodayContent::Desks desks;
    desks.values = [] {
        TodayPageFacts::Desks d;
        d.selfTestFailed = TodayPageFacts::SelfTestCheck::engine;
        return d;
    };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        TodayScreen page(g, idleDoors(), TodayScreen::Sheets::fallback(), desks);
        nvScope(&page, {.dark = dark});
        page.resize(1180 - 240, 780);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QTest::qWait(50);
        auto* fix = qobject_cast<NVButton*>(button(&page, "nv.today.nowButton"));
        ASSERT_NE(fix, nullptr);
        ASSERT_EQ(fix->text(), "Fix it");
        EXPECT_EQ(test::focusFaults(&page).join(u'\n').toStdString(), "");
        fix->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
        ASSERT_TRUE(fix->focusRingShown());
        const QImage shot = page.grab().toImage();
        const QRectF face = fix->faceRect().translated(fix->mapTo(&page, QPoint()));
        const int y = int(face.center().y());
        const auto at = [&](qreal outside) { return shot.pixel(int(std::floor(face.left() - outside)), y); };
        const QRgb button = at(-4), gap = at(1), ring = at(3.5), card = at(10);
        EXPECT_EQ(gap, card) << "the card shows between button and ring";
        EXPECT_GE(test::contrast(ring, card), 3) << QColor(ring).name().toStdString() << " on " << QColor(card).name().toStdString();
        EXPECT_GE(test::contrast(button, gap), 3);
        if (!dark)
            test::saveScreen(&page, QStringLiteral("today-fix-it-ring"));
    }
}

namespace {

class NoRatingMemory final : public RatingMemory {
public:
    std::optional<double> installedAt() override { return std::nullopt; }
    void setInstalledAt(double) override {}
    std::optional<double> askedAt() override { return std::nullopt; }
    void setAskedAt(double) override {}
    std::optional<double> lastPaymentAt() override { return std::nullopt; }
    void setLastPaymentAt(double) override {}
};

} // namespace

// The rating ask of the how-you're-doing card knows of a focus sheet over the
// page and of a Deep Focus session the focus desk runs.
TEST(TodayScreenTest, TheRatingAskKnowsOfAFocusSheetAndARunningDeepFocus)
{
    AppFonts::registerAll();
    std::optional<RatingFacts> seen;
    NVRatingHook::shared().setPrompterForTests(std::make_unique<RatingPrompter>(
        std::make_unique<NoRatingMemory>(), [&] { return seen = NVRatingHook::shared().pending(); }, [] {},
        [] { return 0.0; }));
    const auto askedWhenShown = [&](TodayContent::Desks desks) {
        test::guard::Store s;
        GuardState& g = test::writeDay(s, TodayDay::underway);
        desks.values = [] {
            TodayPageFacts::Desks d;
            d.summary = goodStretch(12, 95, 20);
            return d;
        };
        seen.reset();
        TodayScreen page(g, idleDoors(), {}, desks);
        page.resize(1180 - 240, 780);
        page.show();
        EXPECT_TRUE(nv::test::waitUntil([&] { return seen.has_value(); }, 5000));
        page.hide();
        return seen.value_or(RatingFacts{});
    };

    const RatingFacts plain = askedWhenShown({});
    EXPECT_FALSE(plain.sheetOpen);
    EXPECT_FALSE(plain.deepFocusRunning);

    FocusSheetsHost::setView(FocusSheet::Kind::focusPage, [](const FocusSheet&, GuardState&, std::function<void()>,
                                                              QWidget* window) { return new QDialog(window); });
    FocusRouter::shared().setSheet(FocusSheet::focusPage());
    EXPECT_TRUE(askedWhenShown({}).sheetOpen) << "a focus sheet is up";
    FocusRouter::shared().setSheet(std::nullopt);
    FocusSheetsHost::setView(FocusSheet::Kind::focusPage, {});

    test::FocusSim sim;
    ASSERT_TRUE(FocusEngine::deepStart(60).ok);
    ASSERT_TRUE(sim.reload());
    ASSERT_TRUE(sim.desk->deep().active && sim.desk->deep().session);
    TodayContent::Desks withSession;
    withSession.focus = sim.desk.get();
    EXPECT_TRUE(askedWhenShown(withSession).deepFocusRunning) << "the desk's session runs";
    NVRatingHook::shared().setPrompterForTests({});
}

