/*
 * Drives the daily-limits widgets the way a person would, with clicks and keys found by object
 * name, and checks the labels, the stored limits and the requests sent. A simulated rules world
 * stands behind real desks: a click reaches a desk, the desk works asynchronously, and the
 * refreshed state flows back into the widgets. Because of that delay the tests first wait for the
 * desk to stop being busy and then look at the outcome. Sim, desks and widgets hold on to one
 * another by reference or pointer, so the sim is made first and the widgets go first.
 */
#include "gui/rules/DailyLimitsSection.h"
#include "support/Accessible.h"
#include "support/Patience.h"

#include "core/engine/EFDay.h"
#include "core/engine/EngineLimits.h"
#include "core/rules/AdjustDesk.h"
#include "core/rules/DailyLimitsDesk.h"
#include "core/rules/RulesSim.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/rules/AdjustOffSheet.h"
#include "gui/rules/AdjustSwitchBlock.h"
#include "gui/rules/DaysCountSheet.h"
#include "core/l10n/NVText.h"
#include "gui/kit/NVRunsText.h"
#include "gui/rules/LimitsAdvancedSwitches.h"
#include "gui/rules/LimitsMinuteButton.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/TabFocus.h"
#include "support/TextSizeLooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Takes the live backend and redirects its preferences to the sim, so a choice made in a test
// lands in that sim's store. The backend keeps a bare pointer to sim.prefs, so the sim has to
// outlive any desk built from it.
DailyLimitsDesk::Backend backend(test::RulesSim& sim)
{
    auto b = DailyLimitsDesk::liveBackend();
    b.prefs = &sim.prefs;
    return b;
}

// Searches the whole subtree, not just direct children, and gives null when no widget has both
// that name and the type T. With the default T a plain QWidget or a label of that name isn't
// found, which is why the saving indicator is looked up with QWidget spelled out.
template <typename T = QAbstractButton>
T* find(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

QStringList texts(QWidget* root)
{
    // Rows made after the window was shown appear once their queued show runs.
    QCoreApplication::processEvents();
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root))
            out << l->text();
    return out;
}

// The section over the stand-in's limits, both sites at 15 minutes, on screen.
struct Shown {
    // The members below are initialised before this body runs, so desk and canvas already exist
    // here. The refresh comes before the section is built, so the section starts from loaded
    // limits.
    Shown()
    {
        sim.state->refresh();
        section = new DailyLimitsSection(*sim.state, desk, std::nullopt, canvas.get());
        canvas->resize(720, 600);
        canvas->show();
    }
    // The order of these members matters. They are destroyed from the bottom up, so the canvas
    // takes its widgets down while desk and sim still exist. The desk in turn goes before the sim
    // whose preferences it points to.
    test::RulesSim sim;
    DailyLimitsDesk desk{backend(sim)};
    std::unique_ptr<QWidget> canvas{test::galleryCanvas(false)};
    DailyLimitsSection* section = nullptr;
};

// The advanced switches of a signed-in account over the stand-in, on screen,
// with the adjust switch on and turning off at `offAt` (0: not asked).
struct AdjustShown {
    // The adjust setting and the account are put in place before the refresh, so the switches are
    // built over a state that has already seen them. The block is found here, but its toggle may
    // still be missing: tests wait for toggle() before using it.
    explicit AdjustShown(qint64 offAt)
    {
        sim.features.setAdjust({true, offAt});
        sim.world.setAccount(QJsonObject{{"linked", true}, {"device_id", "M1"}, {"updated_at", 1.0}});
        sim.state->refresh();
        advanced = new LimitsAdvancedSwitches(*sim.state, desk, adjust, canvas.get());
        canvas->resize(720, 500);
        canvas->show();
        block = advanced->findChild<AdjustSwitchBlock*>();
    }
    test::RulesSim sim;
    DailyLimitsDesk desk{backend(sim)};
    AdjustDesk adjust{AdjustDesk::liveBackend()};
    std::unique_ptr<QWidget> canvas{test::galleryCanvas(false)};
    LimitsAdvancedSwitches* advanced = nullptr;
    AdjustSwitchBlock* block = nullptr;
};

// Gives the desk up to ten seconds to finish. A desk that never started any work passes too, so
// this proves nothing by itself and the checks after it have to look at the result.
bool settle(const DailyLimitsDesk& desk)
{
    return nv::test::waitUntil([&] { return !desk.busy(); }, 10000);
}

} // namespace

// Walks one desk through four stages that build on each other: both sites from 15 down to 10, both
// back up to 15 and cancelled, then YouTube alone up to 15 and cancelled again. The later stages
// count as raises because the first one left the limits at 10.
TEST(DailyLimitsSectionTest, ALoweringAppliesAtOnceAndARaiseWaitsOnThePage)
{
    Shown shown;
    test::RulesSim& sim = shown.sim;
    DailyLimitsDesk& desk = shown.desk;
    DailyLimitsSection* section = shown.section;
    ASSERT_EQ(section->rowKeys(), QStringList{"both"}) << "both sites start at 15";
    EXPECT_TRUE(find<LimitsMinuteButton>(section, "both.min15")->selected());

    QTest::mouseClick(find(section, "both.min10"), Qt::LeftButton);
    NVButton* apply = find<NVButton>(section, "both.apply");
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->text(), "Lower to 10 min now");
    EXPECT_EQ(apply->buttonStyle().kind, NVButtonStyle::Kind::primary);
    QTest::mouseClick(apply, Qt::LeftButton);
    // Must be checked straight after the click, before settle lets the work finish and the
    // indicator go.
    EXPECT_TRUE(find<QWidget>(section, "nv.limits.saving")) << "the waiting indicator shows";
    ASSERT_TRUE(settle(desk));
    EXPECT_TRUE(texts(section).contains(
        "YouTube is now 10 min a day on all your devices. Instagram is now 10 min a day on all your devices."));
    EXPECT_EQ(DailyLimitsDesk::minutes(sim.state->limits().ig.daily), 10);

    // A raise of both waits, and each site's waiting line alone tells it.
    QTest::mouseClick(find(section, "both.min15"), Qt::LeftButton);
    QTest::mouseClick(find(section, "both.apply"), Qt::LeftButton);
    ASSERT_TRUE(settle(desk));
    ASSERT_EQ(section->rowKeys(), QStringList{"both"});
    // Filtering on the new figure and expecting exactly two lines catches a third line, such as an
    // outcome message repeating the raise.
    const QStringList told = texts(section).filter(QStringLiteral("15 min"));
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].startsWith("YouTube: Going up to 15 min on ")) << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith("Instagram: Going up to 15 min on ")) << told[1].toStdString();
    QTest::mouseClick(find(section, "both.keepRaise"), Qt::LeftButton);
    ASSERT_TRUE(settle(desk));
    EXPECT_TRUE(texts(section).contains("YouTube stays at 10 min a day. Instagram stays at 10 min a day."));

    // Separate limits: a raise for YouTube waits and shows when.
    desk.setDifferent(true);
    ASSERT_EQ(section->rowKeys(), (QStringList{"yt", "ig"}));
    QTest::mouseClick(find(section, "yt.min15"), Qt::LeftButton);
    // Looked up again under the new key: switching to separate limits replaced the "both" row, so
    // the earlier pointer must not be used any more.
    apply = find<NVButton>(section, "yt.apply");
    EXPECT_EQ(apply->text(), "Raise YouTube to 15 min in 3 to 4 days");
    EXPECT_EQ(apply->buttonStyle().kind, NVButtonStyle::Kind::secondary);
    // Read before the click, so the measured delay includes the time the request takes. The five
    // seconds of slack make the accepted range 259195 to 345605 seconds.
    const QDateTime raised = QDateTime::currentDateTimeUtc();
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(settle(desk));
    ASSERT_TRUE(sim.state->limits().yt.pendingAt);
    const QDateTime lands = *sim.state->limits().yt.pendingAt;
    EXPECT_GE(raised.secsTo(lands), 3 * 86400 - 5) << "a random 3 to 4 days";
    EXPECT_LE(raised.secsTo(lands), 4 * 86400 + 5);
    // Said once: the waiting line, with its keep button, and no outcome line beside it.
    const QString day = EFDay::dayOnly(lands, QDateTime::currentDateTimeUtc());
    // Joining all the lines that mention the day turns this into a count as well: a second such
    // line would add " | " and its text, and the comparison would fail.
    EXPECT_EQ(texts(section).filter(day).join(" | ").toStdString(),
              QString(QStringLiteral("Going up to 15 min on ") + day + QStringLiteral(". Until then 10 min.")).toStdString());
    EXPECT_EQ(desk.status().value("yt"), "YouTube goes up to 15 min on " + day + ". Until then it stays at 10 min.")
        << "still the row's outcome, and announced";
    // Builds fresh sections over the same state and desk, so they show the waiting raise too. This
    // has to come before the keep button is pressed, since that drops the raise.
    const QStringList faults = test::faultsInEveryLook(
        [&](QWidget* window) { return new DailyLimitsSection(*sim.state, desk, std::nullopt, window); }, 640,
        QStringLiteral("limits-raise-waits"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    NVButton* keep = find<NVButton>(section, "yt.keepRaise");
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->text(), "Keep 10 min");
    QTest::mouseClick(keep, Qt::LeftButton);
    ASSERT_TRUE(settle(desk));
    EXPECT_FALSE(sim.state->limits().yt.pendingDaily);
    EXPECT_FALSE(find(section, "yt.keepRaise"));
}

// Confirmed by keys, a lowering and a raise leave the keys in the card: on
// the card while the engine works, then on the control that now stands where
// the pressed one was, never on a control elsewhere on the page.
TEST(DailyLimitsSectionTest, AfterAConfirmationTheKeysGoToTheControlInItsPlace)
{
    Shown shown;
    DailyLimitsDesk& desk = shown.desk;
    DailyLimitsSection* section = shown.section;
    QWidget* canvas = shown.canvas.get();
    // The card at its own height at the top of a page with room below, and a
    // control of the page before it, as the sidebar stands before it.
    auto* elsewhere = new QPushButton(QStringLiteral("Today"), canvas);
    auto* page = new QVBoxLayout(canvas);
    page->addWidget(section);
    page->addStretch(1);
    page->addWidget(elsewhere);
    canvas->resize(720, 1000);
    // A child added to a canvas that is already on screen stays hidden until it is shown, and a
    // hidden button can't take part in the tab order.
    elsewhere->show();
    QWidget::setTabOrder(elsewhere, section);
    canvas->activateWindow();
    // Without an active window QApplication::focusWidget() is null and the focus checks below
    // would have nothing to look at.
    ASSERT_TRUE(QTest::qWaitForWindowActive(canvas));
    // The card itself counts as well as anything inside it, since the card holds the keys while
    // the engine works. With no focus at all this is false.
    const auto inCard = [section] { return section == QApplication::focusWidget() || section->isAncestorOf(QApplication::focusWidget()); };

    struct Case {
        const char* what;
        bool separate;
        const char* minute;
        const char* apply;
        std::function<bool(QWidget*)> after;
    };
    // The order counts. The first case takes both sites from 15 to 10, and that makes 15 a raise
    // for YouTube in the second; run first, the second would pick the limit already in force.
    const QList<Case> cases = {
        {"lower both", false, "both.min10", "both.apply",
         [](QWidget* w) { return qobject_cast<LimitsMinuteButton*>(w) != nullptr; }},
        {"raise YouTube", true, "yt.min15", "yt.apply",
         [](QWidget* w) { return w->objectName() == QStringLiteral("yt.keepRaise"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desk.setDifferent(c.separate);
        // Each button is looked up when its turn comes, because choosing a minute changes the row
        // that holds the apply button.
        for (const char* name : {c.minute, c.apply}) {
            // Laid out as on screen before the person reaches it.
            QCoreApplication::processEvents();
            QAbstractButton* button = find(section, name);
            ASSERT_TRUE(button) << name;
            // The Tab reason marks this as keyboard focus, which the ring check at the end of the
            // loop depends on.
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        }
        // Checked before events are processed again, so the desk is still at work and the keys
        // must already have moved to a place inside the card.
        EXPECT_TRUE(desk.busy());
        EXPECT_TRUE(inCard()) << "while the engine works";
        ASSERT_TRUE(settle(desk));
        QCoreApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_TRUE(section->isAncestorOf(focused)) << focused->objectName().toStdString();
        EXPECT_TRUE(c.after(focused)) << focused->objectName().toStdString();
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled());
        EXPECT_TRUE(NVFocusRing::keyboardFocus(focused)) << "with its ring, as the keys came from the keyboard";
        EXPECT_FALSE(test::saveScreen(canvas, QStringLiteral("daily-limits-keys-after-") + (c.separate ? "raise" : "lowering")).isEmpty());
    }
}

// Tries both sides of the boundary: engine version 40 gives disabled choices and the update line,
// 41 gives enabled choices and no such line. The section is never shown, so enabled and visible
// are asked relative to the section itself.
TEST(DailyLimitsSectionTest, AnEngineTooOldForLimitsDisablesTheChoices)
{
    for (const auto& [version, ready] : {std::pair{40, false}, std::pair{41, true}}) {
        test::RulesSim sim(version);
        sim.state->refresh();
        DailyLimitsDesk desk(backend(sim));
        DailyLimitsSection section(*sim.state, desk);
        EXPECT_EQ(find(&section, "both.min5")->isEnabledTo(&section), ready) << version;
        EXPECT_EQ(texts(&section).contains("Update Norvale to change your limits here."), !ready) << version;
    }
}

TEST(DailyLimitsSectionTest, TheAdjustSwitchTurnsOffThroughItsSheet)
{
    AdjustShown shown(0);
    test::RulesSim& sim = shown.sim;
    AdjustDesk& adjust = shown.adjust;
    AdjustSwitchBlock* block = shown.block;
    ASSERT_TRUE(nv::test::waitUntil([&] { return block->toggle() != nullptr; }, 5000));
    EXPECT_TRUE(block->toggle()->isChecked());

    // Escape keeps it on and sends nothing.
    const auto changes = [&] {
        qsizetype n = 0;
        for (const auto& r : sim.sent("account", "adjustments"))
            n += r.items.contains("on");
        return n;
    };
    QTest::mouseClick(block->toggle(), Qt::LeftButton);
    ASSERT_TRUE(block->offSheet());
    QTest::keyClick(block->offSheet(), Qt::Key_Escape);
    EXPECT_FALSE(adjust.asking());
    EXPECT_EQ(changes(), 0);
    EXPECT_TRUE(block->toggle()->isChecked());

    QTest::mouseClick(block->toggle(), Qt::LeftButton);
    ASSERT_TRUE(block->offSheet());
    QTest::mouseClick(block->offSheet()->turnOffButton(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !adjust.busy(); }, 10000));
    EXPECT_EQ(changes(), 1);
    // Zero stands for no turn-off asked, so a positive time shows that the request was accepted
    // but put off.
    EXPECT_GT(sim.features.adjust().offAt, 0) << "the engine holds the turn-off back";
    ASSERT_TRUE(nv::test::waitUntil([&] { return block->findChild<NVButton*>("nv.adjust.keepOn") != nullptr; }, 2000));
    EXPECT_TRUE(block->toggle()->isChecked()) << "it stays on while the turn-off waits";

    // The separate-limits switch stores its choice.
    QTest::mouseClick(shown.advanced->different(), Qt::LeftButton);
    EXPECT_TRUE(shown.desk.different());
    // Read from the sim's own preferences, which shows that the choice was stored and not just
    // held by the desk.
    EXPECT_EQ(sim.prefs.boolValue(DailyLimitsDesk::kPrefDifferent), true);
}

// "How your days count" worked by keys alone while the state publishes its
// polls: each control is a Tab stop with a name for a screen reader, and the
// key pressed after a poll still works the control the person reached.
TEST(DailyLimitsSectionTest, TheAdjustBlockIsWorkedByKeysThroughThePolls)
{
    // A turn-off that waits for tomorrow, so "Keep it on" shows beside the switch.
    AdjustShown shown(QDateTime::currentSecsSinceEpoch() + 86400);
    test::RulesSim& sim = shown.sim;
    AdjustDesk& adjust = shown.adjust;
    AdjustSwitchBlock* block = shown.block;
    QWidget* canvas = shown.canvas.get();
    canvas->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(canvas));
    // The button appears once the block has learned of the waiting turn-off, so the tabbing below
    // can't start earlier.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        auto* keep = block->findChild<NVButton*>("nv.adjust.keepOn");
        return keep && keep->isVisible();
    }, 5000));
    // Accepts both spellings of true, so the check doesn't depend on how the flag is written in
    // the request.
    const auto keptOn = [&] {
        for (const auto& r : sim.sent("account", "adjustments"))
            if (r.items.value("on") == u"1" || r.items.value("on") == u"true")
                return true;
        return false;
    };
    struct Case {
        const char* control;
        Qt::Key key;
        QString spoken;
        std::function<bool()> worked;
    };
    // "Keep it on" stays last: it asks for the turn-off to be dropped, and the switch case needs
    // that turn-off still waiting.
    const QList<Case> cases = {
        // A turn-off already waits: the switch says when it happens.
        {"nv.adjust.switch", Qt::Key_Space, AdjustSwitchBlock::kTitle, [&] { return adjust.status().has_value(); }},
        {"nv.adjust.daysCount", Qt::Key_Return, "How your days count", [&] { return block->daysSheet() != nullptr; }},
        {"nv.adjust.keepOn", Qt::Key_Space, nv::tr("adjust.keepOnSpoken"), keptOn},
    };
    double used = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(test::tabTo(canvas, c.control));
        EXPECT_EQ(test::spokenName(QApplication::focusWidget()), c.spoken);
        // A poll that brings news: the state publishes and the block follows it.
        used += 60;
        sim.world.setWindow("yt", double(QDateTime::currentSecsSinceEpoch()) - 600, used);
        int published = 0;
        // Connected before the refresh so that no signal is missed, and disconnected below because
        // the lambda refers to a counter that lives for just this pass of the loop.
        const auto counted = QObject::connect(sim.state.get(), &GuardState::changed, [&] { ++published; });
        ASSERT_TRUE(nv::test::waitUntil([&] {
            sim.state->refresh();
            return published > 0;
        }, 5000));
        QObject::disconnect(counted);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.control);
        // The key goes to whatever holds the focus now, not to a remembered button. If the poll
        // had rebuilt the control and lost the focus, this is where it would show.
        ASSERT_TRUE(test::pressWhereFocused(c.key));
        EXPECT_TRUE(nv::test::waitUntil(c.worked, 5000));
        // An open sheet would keep the keys from the page, so both kinds are closed and the canvas
        // made active before the next control is tabbed to.
        if (block->offSheet())
            QTest::keyClick(block->offSheet(), Qt::Key_Escape);
        if (block->daysSheet())
            block->daysSheet()->close();
        canvas->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(canvas));
    }
}

// Draws the section and the advanced switches side by side, light and dark, over one shared state
// and desk, so both columns show the same moment.
TEST(DailyLimitsSectionTest, Screens)
{
    test::RulesSim sim;
    sim.world.setAccount(QJsonObject{{"linked", true}, {"device_id", "M1"}, {"updated_at", 1.0}});
    ASSERT_TRUE(Engine::setAppLimit(10, "yt").ok());
    // Going down to 5 applies at once, so the 15 that follows is a raise and has to wait. The
    // picture thus includes a pending raise for Instagram.
    ASSERT_TRUE(Engine::setAppLimit(5, "ig").ok());
    ASSERT_TRUE(Engine::setAppLimit(15, "ig").ok());
    sim.state->refresh();
    DailyLimitsDesk desk(backend(sim));
    // Leaves a choice of 5 against the current 10 that is never applied, so YouTube's row is drawn
    // with a lowering still to confirm.
    desk.choose("yt", 5, 10);
    AdjustDesk adjust(AdjustDesk::liveBackend());
    sim.features.setAdjust({true, 0});

    auto* sheet = new QWidget;
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (bool dark : {false, true}) {
        QWidget* column = test::galleryCanvas(dark);
        column->setFixedWidth(680);
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(24, 24, 24, 24);
        stack->addWidget(new DailyLimitsSection(*sim.state, desk));
        stack->addWidget(new LimitsAdvancedSwitches(*sim.state, desk, adjust));
        stack->addStretch(1);
        row->addWidget(column);
    }
    sheet->show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return adjust.sw().has_value(); }, 5000));
    // Repeated because the size hint can change once the layout has been given a new width. Each
    // pass resizes to the current hint and delivers the pending layout events, so the next one
    // starts from settled sizes.
    for (int i = 0; i < 4; ++i) {
        sheet->resize(sheet->sizeHint());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(test::saveScreen(sheet, "daily-limits", 1).isEmpty());
    // The sheet has no parent and owns both columns. Deleting it here takes the widgets away
    // before the desks and the sim they refer to go out of scope.
    delete sheet;
}

TEST(DailyLimitsSectionTest, HowDaysCountNamesTheNumbersOnlyWhenTheyDiffer)
{
    // Reduces the rows to their picture names, so the set and order of rows can be compared
    // whatever their wording.
    const auto keys = [](const NVAdjustNumbers& n, bool wallet) {
        QStringList pictures;
        for (const auto& row : DaysCountRows::rows(n, wallet))
            pictures << row.picture;
        return pictures;
    };
    EXPECT_EQ(keys({}, true), (QStringList{"prop_05_golden_feather_streak", "prop_10_gold_coin", "quobi_19_victory_dance",
                                           "quobi_02_sad_tear"}));
    EXPECT_EQ(keys({}, false).size(), 3) << "no paid-time row without the wallet";
    // With 4, 10, 2 and 5 the second row spells out its 4 and 10, while the third keeps its plain
    // wording without numbers.
    const auto rows = DaysCountRows::rows({4, 10, 2, 5}, false);
    EXPECT_EQ(rows[1].text, nv::tr(QStringLiteral("mac.days.goodN"), QStringLiteral("4"), QStringLiteral("10")));
    EXPECT_EQ(rows[2].text, nv::tr(QStringLiteral("days.hard")));
}

// The separate-minutes switch shows the person's own choice, drawn as it
// stands, and turning it stores that choice; limits that came to differ
// leave it as chosen.
TEST(DailyLimitsSectionTest, TheSeparateMinutesSwitchShowsTheStoredChoice)
{
    test::RulesSim sim;
    DailyLimitsDesk desk(backend(sim));
    AdjustDesk adjust(AdjustDesk::liveBackend());
    std::unique_ptr<QWidget> canvas{test::galleryCanvas(false)};
    auto* advanced = new LimitsAdvancedSwitches(*sim.state, desk, adjust, canvas.get());
    canvas->resize(720, 500);
    canvas->show();
    NVRowSwitch* sw = advanced->different();
    EXPECT_FALSE(sw->isChecked());

    desk.setDifferent(true);
    EXPECT_TRUE(sw->isChecked());
    // The checked state changes at once but the knob slides, so its position is waited for. An
    // exact comparison works because the knob comes to rest on 0.0 or 1.0.
    EXPECT_TRUE(nv::test::waitUntil([&] { return sw->knobPosition() == 1.0; }, 2000)) << sw->knobPosition();
    sw->click();
    EXPECT_FALSE(desk.different());
    EXPECT_TRUE(nv::test::waitUntil([&] { return sw->knobPosition() == 0.0; }, 2000)) << sw->knobPosition();

    // YouTube lowered to 10 on its own: the two differ, the choice stays off.
    desk.setDifferent(true);
    // The arguments are the site, the new minutes and the current ones: YouTube from 15 to 10.
    // Separate limits are on at this point, so Instagram isn't touched.
    desk.choose("yt", 10, 15);
    desk.apply("yt", *sim.state);
    ASSERT_TRUE(settle(desk));
    sim.state->refresh();
    ASSERT_EQ(DailyLimitsDesk::minutes(sim.state->limits().yt.daily), 10);
    // Done while the two limits really differ, so a switch that worked out its position from the
    // limits would turn itself on here and fail.
    desk.setDifferent(false);
    EXPECT_FALSE(sw->isChecked());
    EXPECT_TRUE(sw->isEnabled());
    test::saveScreen(canvas.get(), QStringLiteral("limits-different-minutes"));
}

// One rule, one wording: each site has its own daily limit, whether the two
// are set alike or apart.
TEST(DailyLimitsSectionTest, EveryLineSaysEachSiteHasItsOwnLimit)
{
    // Matches anywhere in a line and in any letter case, so "Both Share One limit" would be caught
    // as well.
    static const QRegularExpression shared(QStringLiteral("share one|one daily limit|sector"),
                                           QRegularExpression::CaseInsensitiveOption);
    Shown shown;
    DailyLimitsDesk& desk = shown.desk;
    DailyLimitsSection* section = shown.section;
    QStringList lines;
    // Collects the lines with the limits set alike and then apart, and wants exactly one line
    // stating the rule in either layout. The forbidden wordings are then looked for in everything
    // gathered.
    for (const bool apart : {false, true}) {
        desk.setDifferent(apart);
        lines << texts(section);
        EXPECT_TRUE(texts(section).filter(QStringLiteral("each have their own limit")).size() == 1)
            << texts(section).join(" | ").toStdString();
    }
    for (const QString& line : lines)
        EXPECT_FALSE(shared.match(line).hasMatch()) << line.toStdString();
}
