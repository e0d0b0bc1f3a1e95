/*
 * Drives a real switch in an exposed window with synthetic clicks and keys, then checks its state,
 * its signals, its painted pixels, its accessible face and its focus ring. The tests build their
 * own stage, so the checked state starts off and the signal count at zero. Checks made right after
 * a click see the knob before its animation has run, so tests that need the end position either
 * wait for it or turn on reduced motion first.
 */
#include "gui/kit/NVSwitch.h"
#include "support/Patience.h"

#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiSwitchTrack.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

// A window with a switch 320 wide and a button to tab from.
struct SwitchStage {
    explicit SwitchStage(const QString& label = QStringLiteral("Weekly report"))
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 160);
        before = new QPushButton(QStringLiteral("Before"), window.get());
        before->move(10, 10);
        toggle = new NVSwitch(label, window.get());
        // No layout places the children, so the geometry is set by hand. The 320 width leaves a
        // gap between label and track for a click to land in; with an empty label the switch is
        // just as wide as its track.
        toggle->setGeometry(20, 70, label.isEmpty() ? int(QuobiSwitchTrack::kWidth) : 320,
                            toggle->sizeHint().height());
        window->show();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        toggled = std::make_unique<QSignalSpy>(toggle, &QAbstractButton::toggled);
    }
    // False also stands for "no signal yet", so a test that expects false needs the signal count
    // as well.
    bool lastValue() const { return toggled->isEmpty() ? false : toggled->last().at(0).toBool(); }

    // The window owns both child widgets. Members are destroyed in reverse order, so the spy goes
    // before the switch it listens to.
    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    NVSwitch* toggle = nullptr;
    std::unique_ptr<QSignalSpy> toggled;
};

TEST(NVSwitchTest, AClickAnywhereOnTheRowOrSpaceFlipsItAndNothingDoesWhenDisabled)
{
    SwitchStage stage;
    NVSwitch* s = stage.toggle;
    const int midY = s->height() / 2;
    // On the label, in the space between label and track, on the track.
    for (const QPoint at : {QPoint(4, midY), QPoint(200, midY), s->trackRect().center().toPoint()}) {
        // The expected state is taken afresh on each pass: the three clicks go on, off, on.
        const bool before = s->isChecked();
        QTest::mouseClick(s, Qt::LeftButton, {}, at);
        EXPECT_EQ(s->isChecked(), !before) << at.x();
        EXPECT_EQ(stage.lastValue(), !before);
    }
    EXPECT_EQ(stage.toggled->count(), 3);

    s->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s, Qt::Key_Space);
    // The key press is the fourth flip and leaves the switch off.
    EXPECT_EQ(stage.toggled->count(), 4);
    EXPECT_EQ(s->isChecked(), stage.lastValue());

    s->setEnabled(false);
    const bool frozen = s->isChecked();
    QTest::mouseClick(s, Qt::LeftButton, {}, s->trackRect().center().toPoint());
    QTest::keyClick(s, Qt::Key_Space);
    EXPECT_EQ(s->isChecked(), frozen);
    // The count also catches a flip there and back, which the state alone would miss.
    EXPECT_EQ(stage.toggled->count(), 4);
}

TEST(NVSwitchTest, TheKnobGlidesUnlessMotionIsReduced)
{
    SwitchStage stage;
    NVSwitch* s = stage.toggle;
    QTest::mouseClick(s, Qt::LeftButton, {}, s->trackRect().center().toPoint());
    // Read before the event loop runs again, so a knob that jumped to the on end, 1.0, fails here.
    EXPECT_LT(s->knobPosition(), 1.0);
    EXPECT_TRUE(nv::test::waitUntil([s] { return s->knobPosition() == 1.0; }, 2000));

    // The scope changes on a window already shown, and the switch has to follow it from the next
    // click. That click turns it off, so the knob must be at 0.0 with no waiting.
    nvScope(stage.window.get(), {.forceReduceMotion = true});
    QTest::mouseClick(s, Qt::LeftButton, {}, s->trackRect().center().toPoint());
    EXPECT_EQ(s->knobPosition(), 0.0);
    QTest::mouseClick(s, Qt::LeftButton, {}, s->trackRect().center().toPoint());
    EXPECT_EQ(s->knobPosition(), 1.0);
}

TEST(NVSwitchTest, TheTrackSitsAtTheTrailingEdgeAndTheKnobAtTheLeadingEndWhenOff)
{
    const auto knobIsWhiteAt = [](NVSwitch* s, qreal fromLeft) {
        const QImage shot = s->grab().toImage();
        const QRectF track = s->trackRect();
        // The knob's centre with an inset of 3 at both ends, hence the 6 taken off its travel. A
        // fromLeft of 0 is the left end and 1 the right, whatever the layout direction.
        const qreal x = track.left() + 3 + QuobiSwitchTrack::kKnob / 2
            + fromLeft * (QuobiSwitchTrack::kWidth - QuobiSwitchTrack::kKnob - 6);
        // The grab is in device pixels while trackRect is in points.
        const qreal ratio = shot.devicePixelRatio();
        return shot.pixelColor(QPointF(x * ratio, track.center().y() * ratio).toPoint()) == QColor(Qt::white);
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(int(direction));
        SwitchStage stage;
        nvScope(stage.window.get(), {.forceReduceMotion = true});
        NVSwitch* s = stage.toggle;
        s->setLayoutDirection(direction);
        const bool rtl = direction == Qt::RightToLeft;
        EXPECT_EQ(s->trackRect().left(), rtl ? 0 : s->width() - QuobiSwitchTrack::kWidth);
        EXPECT_TRUE(knobIsWhiteAt(s, rtl ? 1 : 0));
        s->setChecked(true);
        EXPECT_TRUE(knobIsWhiteAt(s, rtl ? 0 : 1));
    }
}

TEST(NVSwitchTest, ItReadsAsACheckBoxWithItsLabelAndState)
{
    SwitchStage stage;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(stage.toggle);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Weekly report"));
    EXPECT_FALSE(a->state().checked);
    stage.toggle->setChecked(true);
    EXPECT_TRUE(a->state().checked);

    // The bare switch of a settings row shows no text and is named for screen readers only.
    SwitchStage bare(QString{});
    bare.toggle->setAccessibleName(QStringLiteral("Sounds"));
    EXPECT_EQ(bare.toggle->sizeHint(), QSize(50, 30));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bare.toggle)->text(QAccessible::Name), QStringLiteral("Sounds"));
}

TEST(NVSwitchTest, TheFocusRingComesFromTheKeyboardAndSurroundsOnlyTheTrack)
{
    SwitchStage stage;
    // Focus is placed without a keyboard reason, so it is the Tab press that must bring up the
    // ring.
    stage.before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(stage.before, Qt::Key_Tab);
    ASSERT_TRUE(stage.toggle->hasFocus());
    EXPECT_TRUE(stage.toggle->focusRingShown());
    const auto rings = stage.window->findChildren<NVFocusRing*>();
    ASSERT_EQ(rings.size(), 1);
    // trackRect is in the switch's own coordinates; the ring's geometry is compared in the
    // window's.
    const QRect track = stage.toggle->trackRect().translated(stage.toggle->pos()).toAlignedRect();
    EXPECT_EQ(rings.first()->geometry(), track.adjusted(-5, -5, 5, 5));

    QTest::mouseClick(stage.toggle, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(stage.toggle->focusRingShown());
}

} // namespace
} // namespace nv
