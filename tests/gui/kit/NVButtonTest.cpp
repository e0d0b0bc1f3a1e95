/*
 * Drives real buttons with synthetic mouse, key and enter events, and compares what they report,
 * measure and paint with numbers worked out from the style, the design tokens and font metrics.
 * Stage supplies a shown window, a neighbour to tab from and a click spy; tests about measuring or
 * ownership make their own widgets instead. Text size and reduced motion are put on a parent with
 * nvScope and must reach the button from there. Painting is read back from a grab of the widget or
 * from the bounds of its ink, so a widget is shown before it is looked at.
 */
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "support/InkBounds.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace nv {
namespace {

using Kind = NVButtonStyle::Kind;
using Size = NVButtonStyle::Size;

// A window holding one button and a neighbour to tab from.
struct Stage {
    // The window owns both buttons, so the raw pointers hold for as long as the Stage lives. No
    // layout is involved: the button gets its hint by hand. The spy is attached last, so its count
    // starts at zero.
    explicit Stage(NVButtonStyle style)
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        before = new NVButton(QStringLiteral("Before"), {Kind::secondary, Size::regular, false}, window.get());
        before->move(10, 10);
        button = new NVButton(QStringLiteral("Continue"), style, window.get());
        button->move(10, 80);
        button->resize(button->sizeHint());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        clicks = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    }
    // Centre of the face in the button's own coordinates. The widget is taller than the face where
    // there is a lip, so its plain centre would be a little off.
    QPoint inside() const { return button->faceRect().center().toPoint(); }

    std::unique_ptr<QWidget> window;
    NVButton* before = nullptr;
    NVButton* button = nullptr;
    // Declared last and so destroyed first: the spy goes before the window deletes the button it
    // watches.
    std::unique_ptr<QSignalSpy> clicks;
};

TEST(NVButtonTest, EveryKindFiresByMouseAndKeyboardAndNeverWhenDisabledOrReleasedOutside)
{
    // A new Stage per kind starts the focus, the pressed state and the count afresh.
    for (Kind kind : kAllButtonKinds) {
        SCOPED_TRACE(int(kind));
        Stage stage({kind, Size::regular, false});
        NVButton* b = stage.button;

        QTest::mouseClick(b, Qt::LeftButton, {}, stage.inside());
        EXPECT_EQ(stage.clicks->count(), 1);

        // Pressed inside, released outside the face: nothing fires.
        QTest::mousePress(b, Qt::LeftButton, {}, stage.inside());
        // Proves that the press took hold. Had it missed the face, the count below would stay at 1
        // for the wrong reason.
        EXPECT_TRUE(b->isDown());
        // The pointer moves past the right and bottom edges before the release, as in a real drag,
        // so the button has seen it leave.
        QTest::mouseMove(b, QPoint(b->width() + 30, b->height() + 30));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() + 30, b->height() + 30));
        EXPECT_EQ(stage.clicks->count(), 1);

        // Keyboard: tab onto it, then Space, Return and Enter each fire once.
        stage.before->setFocus(Qt::OtherFocusReason);
        // The neighbour was created first, so it comes before the button in the tab order.
        QTest::keyClick(stage.before, Qt::Key_Tab);
        ASSERT_TRUE(b->hasFocus());
        EXPECT_TRUE(b->focusRingShown());
        QTest::keyClick(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Enter);
        // One mouse click and three keys make 4; the drag to the outside added nothing.
        EXPECT_EQ(stage.clicks->count(), 4);

        b->setEnabled(false);
        QTest::mouseClick(b, Qt::LeftButton, {}, stage.inside());
        QTest::keyClick(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(stage.clicks->count(), 4);
    }
}

TEST(NVButtonTest, TheCornersOutsideTheRoundedFaceDoNotPress)
{
    Stage stage({Kind::primary, Size::regular, false});
    // The point is inside the widget's rectangle but outside the curve. With a radius of 16 and a
    // face starting at the widget's corner, it lies about 21 from the curve's centre at (16, 16).
    QTest::mouseClick(stage.button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(stage.clicks->count(), 0);
}

TEST(NVButtonTest, ClickingGivesNoRingAndTabbingDoes)
{
    Stage stage({Kind::secondary, Size::regular, false});
    QTest::mouseClick(stage.button, Qt::LeftButton, {}, stage.inside());
    EXPECT_FALSE(stage.button->focusRingShown());
    // Focus goes to the neighbour first, so that Tab really arrives at the button from elsewhere.
    stage.before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(stage.before, Qt::Key_Tab);
    EXPECT_TRUE(stage.button->focusRingShown());
}

// The ring is the button's sibling; a button deleted on its own, or one
// without a parent, must not leave its ring behind.
TEST(NVButtonTest, TheFocusRingGoesWithItsButton)
{
    QWidget parent;
    auto* button = new NVButton(QStringLiteral("Go"), {Kind::primary, Size::compact, false}, &parent);
    // Searches anew at each call, so the same question can be asked before and after the delete.
    const auto rings = [&parent] { return parent.findChildren<NVFocusRing*>().size(); };
    ASSERT_EQ(rings(), 1);
    delete button;
    // A ring released through deleteLater lives on until its deferred delete is handled. No event
    // loop runs here, so those events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rings(), 0);

    // Made without a parent, the button holds its ring itself: no window of its own.
    QPointer<NVFocusRing> alone;
    {
        NVButton top(QStringLiteral("Go"), {Kind::primary, Size::compact, false});
        // A QPointer turns null when its object is destroyed, so it can still be asked after the
        // button has left its scope.
        alone = top.findChild<NVFocusRing*>();
        ASSERT_TRUE(alone);
        EXPECT_FALSE(alone->isWindow());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alone);
}

TEST(NVButtonTest, LipPressAndPadding)
{
    // The numbers one style must give: lip depth, how far a press sinks it, corner radius and
    // padding at either side of the label.
    struct Case {
        NVButtonStyle style;
        qreal lip;
        qreal press;
        qreal radius;
        qreal sidePad;
    };
    // Lip depends on kind and size together: primary is flat when compact but has 4 at regular,
    // while secondary has 2 even when compact. In these rows the radius follows the size alone, 13
    // for compact and 16 above it.
    const Case cases[] = {
        {{Kind::primary, Size::compact, false}, 0, 0, 13, 13},
        {{Kind::priced, Size::compact, false}, 0, 0, 13, 13},
        {{Kind::primary, Size::regular, false}, 4, 3, 16, 18},
        {{Kind::priced, Size::touch, false}, 4, 3, 16, 18},
        {{Kind::secondary, Size::compact, false}, 2, 2, 13, 13},
        {{Kind::spend, Size::touch, false}, 2, 2, 16, 18},
        {{Kind::quiet, Size::touch, false}, 0, 0, 16, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.style.lipDepth(), c.lip);
        // The full offset needs the second flag set and the third clear. A regular primary button
        // gives 3 here, then 0 and 0 in the next two calls.
        EXPECT_EQ(c.style.pressOffset(true, true, false), c.press);
        EXPECT_EQ(c.style.pressOffset(true, false, false), 0);
        EXPECT_EQ(c.style.pressOffset(true, true, true), 0);
        EXPECT_EQ(c.style.radius(), c.radius);
        EXPECT_EQ(c.style.sidePadding(), c.sidePad);
    }
    // Both are touch size, so it is the kind that decides on small text here.
    EXPECT_TRUE(NVButtonStyle({Kind::quiet, Size::touch, false}).smallText());
    EXPECT_FALSE(NVButtonStyle({Kind::primary, Size::touch, false}).smallText());
}

TEST(NVButtonTest, SinksWhilePressedUnlessMotionIsReducedAndKeepsTheLipRoomWhenDisabled)
{
    Stage stage({Kind::primary, Size::regular, false});
    NVButton* b = stage.button;
    const QSize rest = b->sizeHint();
    // 44 for the face and 4 for the lip under it. The lip's room belongs to the hint even at rest.
    EXPECT_EQ(rest.height(), 44 + 4);

    QTest::mousePress(b, Qt::LeftButton, {}, stage.inside());
    // The sinking is animated, so it gets 200 ms to settle before the exact offset is compared.
    QTest::qWait(200);
    EXPECT_DOUBLE_EQ(b->pressOffset(), 3);
    QTest::mouseRelease(b, Qt::LeftButton, {}, stage.inside());
    QTest::qWait(200);
    EXPECT_DOUBLE_EQ(b->pressOffset(), 0);

    // Put on the window after the button was made, the setting must still reach it.
    nvScope(stage.window.get(), {.forceReduceMotion = true});
    QTest::mousePress(b, Qt::LeftButton, {}, stage.inside());
    EXPECT_DOUBLE_EQ(b->pressOffset(), 0);
    QTest::mouseRelease(b, Qt::LeftButton, {}, stage.inside());

    b->setEnabled(false);
    // The hint stays 48 high when disabled, so switching a button off does not shift its
    // neighbours.
    EXPECT_EQ(b->sizeHint(), rest);
}

TEST(NVButtonTest, FullWidthStretchesAndOthersHugTheirLabel)
{
    NVButton hug(QStringLiteral("Go"), {Kind::primary, Size::compact, false});
    NVButton wide(QStringLiteral("Go"), {Kind::primary, Size::compact, true});
    // Fixed keeps a layout from widening the button past its hint, while Expanding lets it take
    // spare width.
    EXPECT_EQ(hug.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(wide.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_GE(hug.sizeHint().height(), 36);
    // The sides take 2 × 13 = 26, which leaves less than 54 for the two letters.
    EXPECT_LT(hug.sizeHint().width(), 80);
}

TEST(NVButtonTest, HoverTurnsTheSecondaryBorder)
{
    Stage stage({Kind::secondary, Size::regular, false});
    // Both colours come from the button's own environment, so the comparison follows whatever
    // appearance it is drawn in.
    const QColor hairline = NVViewEnv::of(stage.button)[NVRoleKey::hairline];
    const QColor accent = NVViewEnv::of(stage.button).resolve(NVViewEnv::of(stage.button).palette.accent);
    auto borderPixel = [&] {
        const QImage img = stage.button->grab().toImage();
        // Half way along the top edge there is no rounded corner, and row 1 falls on the border.
        // The position counts image pixels, not points.
        return img.pixelColor(img.width() / 2, 1);
    };
    EXPECT_EQ(borderPixel().rgb(), hairline.rgb());
    // Sent straight to the button, so the result does not depend on where the real pointer is.
    QEnterEvent enter(stage.inside(), stage.inside(), stage.button->mapToGlobal(stage.inside()));
    QCoreApplication::sendEvent(stage.button, &enter);
    EXPECT_TRUE(stage.button->hovered());
    EXPECT_EQ(borderPixel().rgb(), accent.rgb());
}

TEST(NVButtonTest, TheLabelIsDrawnWholeAtEveryTextSize)
{
    // Descenders ("g", "p") are the first thing a too-tight text box cuts.
    const QString label = QStringLiteral("Suggest…");
    for (const DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2, DynamicTypeSize::accessibility5})
        for (const NVButtonStyle style : {NVButtonStyle{Kind::secondary, Size::regular, false},
                                          NVButtonStyle{Kind::primary, Size::compact, false}}) {
            QWidget holder;
            // The scope is in place before the button is made, so even its first measure uses this
            // text size.
            nvScope(&holder, {.textSize = size});
            auto* button = new NVButton(label, style, &holder);
            // As a layout gives it: its own width, and the height for that width.
            const QSize hint = button->sizeHint();
            EXPECT_EQ(button->heightForWidth(hint.width()), hint.height());
            button->resize(hint.width(), button->heightForWidth(hint.width()) + 1);
            holder.resize(button->size());
            holder.show();
            QApplication::processEvents();
            // Follows the style's own choice of type; the other one would give glyphs of another
            // height to compare with.
            const auto& type = style.smallText() ? QuobiTokens::Typography::buttonSm : QuobiTokens::Typography::button;
            // The tight bounds cover the drawn shapes of this very label, down to the tail of the
            // g, and not the font's line height.
            const qreal glyphs = QFontMetricsF(type.macSetting(size, QuobiScript::latn).font()).tightBoundingRect(label).height();
            // Inside the face's border, against the face's own colour.
            const QRect face = button->faceRect().toAlignedRect().adjusted(4, 3, -4, -3);
            const QRect ink = test::inkBounds(button, face, face.topLeft());
            // Half a point of slack allows for soft glyph edges; a cut descender would cost more
            // than that.
            EXPECT_GE(ink.height(), glyphs - 0.5) << int(size) << " " << int(style.size) << " " << ink.height() << " of " << glyphs;
        }
}

// Six points above and below the label for every kind and size, wrapped or
// not; the key a layout gives the height for its width holds the wrapped
// label whole.
TEST(NVButtonTest, AWrappedLabelKeepsSixPointsAboveAndBelowAndFitsItsKey)
{
    const QString label = QStringLiteral("Continue with the next step now");
    for (const DynamicTypeSize textSize : {DynamicTypeSize::large, DynamicTypeSize::accessibility3})
        for (Kind kind : kAllButtonKinds)
            for (Size size : {Size::compact, Size::regular, Size::touch}) {
                SCOPED_TRACE(::testing::Message() << int(textSize) << " " << int(kind) << " " << int(size));
                const NVButtonStyle style{kind, size, false};
                QWidget holder;
                nvScope(&holder, {.textSize = textSize});
                auto* button = new NVButton(label, style, &holder);
                // Narrow enough to wrap, never so narrow that a word breaks.
                const int width = std::max(150, button->unbrokenWidth());
                button->resize(width, button->heightForWidth(width));
                holder.resize(button->size());
                holder.show();
                QApplication::processEvents();
                const auto& type = style.smallText() ? QuobiTokens::Typography::buttonSm : QuobiTokens::Typography::button;
                const QFont font = type.macSetting(textSize, QuobiScript::latn).font();
                const QFontMetricsF fm(font);
                // What the words have once both paddings are taken off. A compact primary button
                // 150 wide leaves 150 − 2 × 13 = 124.
                const qreal room = width - 2 * style.sidePadding();
                const qreal wrapped =
                    NVPaintedText::measure(font, room, Qt::AlignCenter | Qt::TextWordWrap, label).height();
                // One line measures about one font height, so more than 1.5 means two lines or
                // more. Without that, the checks below would say nothing about wrapping.
                ASSERT_GT(wrapped, fm.height() * 1.5) << "the label wraps at this width";
                const QRectF face = button->faceRect();
                // The larger of the two wins: 60 of wrapped text needs 60 + 2 × 6 = 72, past a
                // minimum of 44, while a low text would leave the minimum in charge. One point
                // covers rounding to whole pixels.
                EXPECT_NEAR(face.height(), std::max(style.minHeight(), wrapped + 2 * NVButtonStyle::kPadV), 1);
                // Every line drawn, none touching the face's edge.
                // Clear of the rounded corners at either side.
                const int side = int(style.sidePadding()) - 4;
                const QRect area = face.toAlignedRect().adjusted(side, 0, -side, 0);
                // A point inside the side padding, so it shows bare face and no letter; quiet has
                // the narrowest padding in the table above, 10.
                const QPoint ground(int(face.left()) + 3, int(face.center().y()));
                const QRect ink = test::inkBounds(button, area.adjusted(0, 3, 0, -3), ground);
                EXPECT_GT(ink.height(), fm.height()) << "more than one line drawn";
                // The searched area starts 3 below the face's top. Ink on its very first row would
                // mean a line running on past it.
                EXPECT_GT(ink.top(), int(face.top()) + 3) << "cut at the top";
                EXPECT_LT(ink.bottom(), int(face.bottom()) - 3) << "cut at the bottom";
            }
}

// A button measured once measures anew when its label, its text size or its
// parent (and with it the text size) changes, on one line and wrapped.
TEST(NVButtonTest, ItsMeasuresFollowTheLabelTheTextSizeAndTheParent)
{
    const NVButtonStyle style{Kind::secondary, Size::regular, false};
    // Works out the expected width without the button: the text measured in an area too large to
    // wrap it, plus both paddings, rounded, plus 1. A text 70.3 wide with 18 at either side gives
    // 106.3, then 106, then 107.
    const auto oneLine = [&](DynamicTypeSize size, const QString& text) {
        const QFontMetricsF fm(QuobiTokens::Typography::button.macSetting(size, QuobiScript::latn).font());
        return int(std::lround(fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignCenter, text).width() +
                               2 * style.sidePadding())) + 1;
    };
    const QString shortLabel = QStringLiteral("Continue");
    const QString longLabel = QStringLiteral("Continue with the next step");
    QWidget regular, larger;
    nvScope(&larger, {.textSize = DynamicTypeSize::accessibility3});
    auto* button = new NVButton(shortLabel, style, &regular);
    // Measured before the first change, so a height kept from the short label would show up in the
    // comparisons that follow.
    const int wrappedBefore = button->heightForWidth(100);
    EXPECT_EQ(button->sizeHint().width(), oneLine(DynamicTypeSize::large, shortLabel));

    button->setText(longLabel);
    EXPECT_EQ(button->sizeHint().width(), oneLine(DynamicTypeSize::large, longLabel));
    const int wrappedLong = button->heightForWidth(100);
    EXPECT_GT(wrappedLong, wrappedBefore);

    nvScope(&regular, {.textSize = DynamicTypeSize::accessibility3});
    EXPECT_EQ(button->sizeHint().width(), oneLine(DynamicTypeSize::accessibility3, longLabel));
    EXPECT_GT(button->heightForWidth(100), wrappedLong);
    nvScope(&regular, {.textSize = DynamicTypeSize::large});
    EXPECT_EQ(button->sizeHint().width(), oneLine(DynamicTypeSize::large, longLabel));
    // Back at the first text size the height must be exactly the earlier one, with nothing left
    // over from the large measure.
    EXPECT_EQ(button->heightForWidth(100), wrappedLong);

    // The new parent got its scope at the start, so the move alone changes the text size and must
    // make the button measure again.
    button->setParent(&larger);
    EXPECT_EQ(button->sizeHint().width(), oneLine(DynamicTypeSize::accessibility3, longLabel));
    EXPECT_GT(button->heightForWidth(100), wrappedLong);
}

TEST(NVButtonTest, IconButtonIsSquareAndSpeaksItsLabel)
{
    NVIconButton button(NVIconKind::settings, QStringLiteral("Settings"));
    // A square of 44 with 2 more below for the lip of a secondary button.
    EXPECT_EQ(button.sizeHint(), QSize(44, 44 + 2));
    // The label is not drawn as text; it goes to the accessible name and the tooltip instead.
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Settings"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Settings"));
    EXPECT_EQ(button.buttonStyle().kind, Kind::secondary);
}

} // namespace
} // namespace nv
