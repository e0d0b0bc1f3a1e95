// The ways out of a running Deep Focus session: the exit panel's rows for
// each model case, and the slow-exit section's hold with the pointer, by
// activation and confirm, and with the takeover window's hold keys, on a
// clock the test drives.
#include "gui/focus/DeepExitPanel.h"
#include "gui/focus/SlowExitView.h"

#include "core/focus/SlowHoldKeys.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"
#include "support/Screens.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Every Section starts its clock at this instant. The tests look only at time elapsed since then,
// so the date itself carries no meaning.
const QDateTime kPanelT0(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());

// Builds the two shapes the view has to show: something to hold, or with waiting a line that takes
// the hold's place. keep counts only together with waiting. The label says ten seconds whatever
// holdSeconds is, so a test with another length can't judge that length by the text.
DeepExitModel::Slow slowPart(qint64 holdSeconds = 10, bool waiting = false, bool keep = true)
{
    DeepExitModel::Slow s;
    s.title = "Leave slowly";
    s.reason = "Slow exit only: no way to pay here";
    s.how = "Hold the button, then wait.";
    s.holdLabel = "Hold for 10 seconds";
    s.holdingLabel = "Keep holding…";
    s.confirmLabel = "Leave Deep Focus";
    if (waiting) {
        s.waitingLine = "You can leave at 10:30.";
        if (keep)
            s.keepLabel = "Keep focusing";
    }
    // The view hands this code to its finish callback, and the tests find it in Section::done.
    s.reasonCode = "no_payment_rail_on_device";
    s.holdSeconds = holdSeconds;
    return s;
}

// One slow-exit view in a shown window, with its callbacks recorded: done takes the code of each
// finish, kept counts presses of the keep link. The window is the view's parent and deletes it, so
// the struct deletes nothing itself.
struct Section {
    QWidget window;
    QDateTime now = kPanelT0;
    QStringList done;
    int kept = 0;
    SlowExitView* view;

    explicit Section(DeepExitModel::Slow slow, bool holdKeys = false)
    {
        auto* column = new QVBoxLayout(&window);
        // The window is marked before the view is built, so the mark is already there for the view
        // to find. Without it the view never arms the shared keys.
        if (holdKeys)
            SlowExitView::setHoldKeys(&window, true);
        view = new SlowExitView(slow, [this](const QString& code) { done << code; }, [this] { ++kept; }, &window);
        // The view gets its clock before it is shown, and the lambda reads now afresh on each
        // call. Time therefore stands still for the view until advance() moves it, however slowly
        // the test runs.
        view->setClock([this] { return now; });
        column->addWidget(view);
        v3Theme(&window, QuobiWorld::free, QuobiMode::dark, QString("en"));
        window.resize(420, 300);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Moves the clock and ticks by hand, so the outcome can be checked as soon as this returns.
    // Fractions are kept to the millisecond: 9.95 adds 9950 ms.
    void advance(double seconds)
    {
        now = now.addMSecs(qint64(seconds * 1000));
        view->tick();
    }
    QString label() const { return view->holdButton()->text(); }
};

} // namespace

TEST(SlowExitViewTest, APointerHeldToTheEndFinishesOnceAndAnEarlyReleaseStartsOver)
{
    Section s(slowPart());
    SlowHoldButton* hold = s.view->holdButton();
    EXPECT_EQ(s.label(), "Hold for 10 seconds");
    QTest::mousePress(hold, Qt::LeftButton);
    EXPECT_EQ(s.label(), "Keep holding…");
    // 9950 of 10000 ms gives 0.995, as close to the end as this test comes without finishing.
    s.advance(9.95);
    EXPECT_NEAR(hold->progress(), 0.995, 1e-9);
    QTest::mouseRelease(hold, Qt::LeftButton);
    // Let go a tick early: the hold starts over.
    s.advance(0.05);
    // Ten seconds have now passed since the press. Had the release left the start time in place,
    // this tick would have finished the hold and put a code in done.
    EXPECT_FALSE(s.view->current().started());
    EXPECT_EQ(hold->progress(), 0);
    EXPECT_EQ(s.label(), "Hold for 10 seconds");
    EXPECT_TRUE(s.done.isEmpty());
    EXPECT_FALSE(s.view->confirmButton()->isVisible());

    Section t(slowPart());
    QTest::mousePress(t.view->holdButton(), Qt::LeftButton);
    // Two ticks of five seconds make up the ten, and the finish is reported while the button is
    // still down, with no release needed.
    t.advance(5);
    t.advance(5);
    EXPECT_EQ(t.done, QStringList{"no_payment_rail_on_device"});
    // Once finished, the section is spent: this release doesn't rewind it, and a second press held
    // for twenty seconds, twice the length, reports nothing more. The bar stays full and the
    // holding label stays up.
    QTest::mouseRelease(t.view->holdButton(), Qt::LeftButton);
    t.advance(1);
    QTest::mousePress(t.view->holdButton(), Qt::LeftButton);
    t.advance(20);
    EXPECT_EQ(t.done.size(), 1);
    EXPECT_EQ(t.view->holdButton()->progress(), 1);
    EXPECT_EQ(t.label(), "Keep holding…");
    EXPECT_FALSE(t.view->confirmButton()->isVisible());
}

TEST(SlowExitViewTest, AnActivationCountsDownToAConfirmButton)
{
    // Lengths below one second are raised to one, so 0 and -3 behave just as 1 does. Without that
    // floor a single activation would bring up the confirm button with no wait at all.
    for (const qint64 asked : {0, -3, 1}) {
        Section s(slowPart(asked));
        EXPECT_EQ(s.view->current().seconds, 1) << asked;
        s.view->holdButton()->setFocus();
        QTest::keyClick(s.view->holdButton(), Qt::Key_Space); // a keyboard activation is no hold
        EXPECT_EQ(s.view->current().source, SlowHold::Source::activated);
        // A click also brings a release, which would clear a hold begun by the pointer. The count
        // belongs to the activation, so it survives and still ends after 0.5 + 0.5 seconds from
        // the key.
        QTest::mouseClick(s.view->holdButton(), Qt::LeftButton); // a press during the count changes nothing
        s.advance(0.5);
        EXPECT_FALSE(s.view->confirmButton()->isVisible());
        s.advance(0.5);
        ASSERT_TRUE(s.view->confirmButton()->isVisible());
        EXPECT_TRUE(s.done.isEmpty()); // a count alone never ends the session
        // The second, deliberate step: only this click reports the code. The button then hides, so
        // it can't be clicked to report it again.
        QTest::mouseClick(s.view->confirmButton(), Qt::LeftButton);
        EXPECT_EQ(s.done.size(), 1);
        EXPECT_FALSE(s.view->confirmButton()->isVisible());
    }
}

// The hold button wears the kit's ring, and only for focus from the keyboard:
// a press to hold marks nothing, on the button or around it.
TEST(SlowExitViewTest, TheHoldButtonShowsTheKitRingForKeyboardFocusOnly)
{
    Section s(slowPart());
    SlowHoldButton* hold = s.view->holdButton();
    // Qt gives a widget real focus only in the active window, so without this the hasFocus() check
    // below could fail and the ring would have nothing to follow.
    QApplication::setActiveWindow(&s.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
    // True if a visible ring encloses the whole button. Both rectangles are mapped to the window's
    // coordinates first, as ring and button may have different parents. Pending events run before
    // the look, so a ring shown or moved by a posted event is counted.
    const auto ringAround = [&] {
        QApplication::processEvents();
        const QRect button(hold->mapTo(&s.window, QPoint(0, 0)), hold->size());
        for (NVFocusRing* ring : s.window.findChildren<NVFocusRing*>())
            if (ring->isVisible() && QRect(ring->mapTo(&s.window, QPoint(0, 0)), ring->size()).contains(button))
                return true;
        return false;
    };

    // The picture without focus is the baseline. After a press and release it must match pixel for
    // pixel, which also shows that the broken-off hold left no progress painted.
    const QImage unfocused = hold->grab().toImage();
    QTest::mousePress(hold, Qt::LeftButton);
    QTest::mouseRelease(hold, Qt::LeftButton); // too short: the hold starts over
    // The press did give the button focus, so the missing ring comes from the reason for the focus
    // and not from its absence.
    ASSERT_TRUE(hold->hasFocus());
    EXPECT_FALSE(ringAround()) << "a press";
    EXPECT_EQ(hold->grab().toImage(), unfocused) << "the button paints no ring of its own";

    // Focus has to leave first: setting it on a widget that already has it sends no new focus
    // event, and the Tab reason would go unnoticed.
    hold->clearFocus();
    hold->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ringAround()) << "Tab";
    EXPECT_FALSE(test::saveScreen(&s.window, "deep-hold-ring", 2).isEmpty());
    hold->clearFocus();
    EXPECT_FALSE(ringAround()) << "leaving hides it";
}

TEST(SlowExitViewTest, HoldKeysWorkOnlyInTheTakeoverWindow)
{
    // The keys' state is shared by the whole process, so each setDown(true) here is paired with a
    // setDown(false), and the count of armed views has to be back at zero at the end.
    SlowHoldKeys& keys = SlowHoldKeys::shared();
    {
        Section outside(slowPart());
        EXPECT_EQ(keys.armed(), 0);
        keys.setDown(true);
        EXPECT_FALSE(outside.view->current().started());
        keys.setDown(false);
    }
    {
        Section a(slowPart(), true);
        Section b(slowPart(), true);
        EXPECT_EQ(keys.armed(), 2);
        // b is already held by the pointer when the keys go down, so only the idle a takes them
        // up. Each hold remembers its source, and only the end of that same source clears it.
        QTest::mousePress(b.view->holdButton(), Qt::LeftButton);
        keys.setDown(true);
        EXPECT_EQ(a.view->current().source, SlowHold::Source::keys);
        EXPECT_EQ(b.view->current().source, SlowHold::Source::press);
        QTest::mouseRelease(a.view->holdButton(), Qt::LeftButton); // a pointer release leaves a key hold
        keys.setDown(false);
        EXPECT_FALSE(a.view->current().started());
        EXPECT_EQ(b.view->current().source, SlowHold::Source::press); // and keys leave a pointer hold

        // Switched to its waiting line, a section lets go of the keys; the other still holds them.
        keys.setDown(true);
        a.view->setSlow(slowPart(10, true));
        EXPECT_EQ(keys.armed(), 1);
        EXPECT_FALSE(a.view->current().started());
        keys.setDown(false);
    }
    // b was still armed when the block closed, so zero here means that destroying a view disarms
    // it. The shared object outlives the views and must not keep one that is gone.
    EXPECT_EQ(keys.armed(), 0);
}

TEST(SlowExitViewTest, TheWaitingBranchShowsTheLineAndTheKeepLink)
{
    Section s(slowPart(10, true));
    EXPECT_FALSE(s.view->holdButton()->isVisible());
    ASSERT_TRUE(s.view->keepLink()->isVisible());
    EXPECT_EQ(s.view->keepLink()->text(), "Keep focusing");
    QTest::mouseClick(s.view->keepLink(), Qt::LeftButton);
    EXPECT_EQ(s.kept, 1);

    // With no keep label the link stays hidden, yet the waiting line still shows: the two don't
    // depend on each other.
    Section bare(slowPart(10, true, false));
    EXPECT_FALSE(bare.view->keepLink()->isVisible());
    EXPECT_FALSE(bare.view->holdButton()->isVisible());
    EXPECT_TRUE(bare.view->findChild<FocusText*>("waiting")->isVisible());
}

TEST(DeepExitPanelTest, RowsPerModelCase)
{
    // A null button or line means that the row must be hidden. "none" has a line without a button,
    // and "unknown" has neither.
    struct Case {
        const char* name;
        DeepExitModel::Primary primary;
        bool slow;
        const char* button;
        const char* line;
    };
    const Case cases[] = {
        {"cancel", DeepExitModel::CancelStart{"Cancel start", "Within 120 seconds."}, false, "cancel", "Within 120 seconds."},
        {"end now", DeepExitModel::EndNow{"End now · ₹99", "42 min left"}, true, "endNow", "42 min left"},
        {"none", DeepExitModel::None{"Breaks aren't available here."}, true, nullptr, "Breaks aren't available here."},
        {"unknown", DeepExitModel::Unknown{}, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        int cancels = 0, breaks = 0;
        DeepExitModel model;
        model.primary = c.primary;
        if (c.slow)
            model.slow = slowPart();
        auto* panel = new DeepExitPanel(model, V3DeepSession{}, {[&] { ++cancels; }, [&] { ++breaks; }, {}, {}}, &window);
        column->addWidget(panel);
        // The stretch takes the spare height, so the panel isn't pulled to the full 500 pixels.
        column->addStretch();
        window.resize(420, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The button and line objects exist in every case and are merely hidden when unused, so
        // they can be asked without a null check. The slow view differs: it is null when the model
        // has no slow part.
        EXPECT_EQ(panel->primaryButton()->isVisible(), c.button != nullptr) << c.name;
        if (c.button) {
            EXPECT_EQ(panel->primaryButton()->objectName(), c.button) << c.name;
            QTest::mouseClick(panel->primaryButton(), Qt::LeftButton);
            // Both counters are checked after either click, so callbacks wired the wrong way round
            // would show: "cancel" must give 1 and 0, "endNow" 0 and 1.
            EXPECT_EQ(cancels, QString(c.button) == "cancel" ? 1 : 0) << c.name;
            EXPECT_EQ(breaks, QString(c.button) == "endNow" ? 1 : 0) << c.name;
        }
        EXPECT_EQ(panel->primaryLine()->isVisible(), c.line != nullptr) << c.name;
        if (c.line) {
            EXPECT_EQ(panel->primaryLine()->text(), c.line) << c.name;
        }
        EXPECT_EQ(bool(panel->slowView()), c.slow) << c.name;
        // Only the "unknown" case gets here. At most zero is accepted because Qt reports a missing
        // size hint as -1.
        if (!c.slow && !c.button && !c.line) {
            EXPECT_LE(panel->sizeHint().height(), 0) << "no content at all";
        }
    }
}

TEST(DeepExitPanelTest, FailureAboveNoteAboveTheSlowSectionWhichKeepsItsHold)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    DeepExitModel model;
    model.primary = DeepExitModel::EndNow{"End now", "5 min left"};
    model.failure = "The payment didn't go through. Try again.";
    model.note = QString("A long note that wraps onto several lines because it has a lot to say about the session.");
    model.slow = slowPart();
    auto* panel = new DeepExitPanel(model, V3DeepSession{}, {}, &window);
    column->addWidget(panel);
    // Narrow on purpose: at 300 pixels the note needs more lines than the failure, which the
    // height comparison below relies on.
    window.resize(300, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int failure = panel->failureLine()->y(), note = panel->noteLine()->y(), slow = panel->slowView()->y();
    EXPECT_LT(failure, note);
    EXPECT_LT(note, slow);
    EXPECT_GT(panel->noteLine()->height(), panel->failureLine()->height()); // wraps, never cut

    // A new model keeps the section, and the hold under way in it.
    SlowExitView* section = panel->slowView();
    // Pressed and not released, so a hold is under way while the model changes. The failure row
    // above goes away, and the section must be updated in place: a rebuilt one would lose the hold
    // under the person's finger.
    QTest::mousePress(section->holdButton(), Qt::LeftButton);
    model.failure.reset();
    panel->setModel(model, V3DeepSession{});
    EXPECT_EQ(panel->slowView(), section);
    EXPECT_TRUE(section->current().started());
    // Without a slow part the panel drops the section, so the section pointer must not be used
    // after this call.
    model.slow.reset();
    panel->setModel(model, V3DeepSession{});
    EXPECT_FALSE(panel->slowView());
}
