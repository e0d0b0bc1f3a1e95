#include "gui/kit/QuobiButton.h"
#include "support/Patience.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"

#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

QColor pixel(QWidget* w, QPointF at)
{
    return w->grab().toImage().pixelColor(at.toPoint());
}

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

struct Window {
    QWidget window;
    QHBoxLayout* row = new QHBoxLayout(&window);
    explicit Window(NVScopeValues scope = {})
    {
        nvScope(&window, scope);
        window.resize(420, 120);
    }
    QuobiButton* add(const QString& text, QuobiButtonStyle style)
    {
        auto* b = new QuobiButton(text, style, &window);
        row->addWidget(b);
        return b;
    }
    void show()
    {
        window.show();
        QApplication::processEvents();
    }
};

TEST(QuobiButtonTest, ASmallGhostSinksThreePointsOntoItsLipWhoseLowerEdgeStays)
{
    Window w({.forceReduceMotion = true});
    QuobiButton* ghost = w.add(QStringLiteral("Try again"), {QuobiButtonKind::ghost, true, false});
    QuobiButton* big = w.add(QStringLiteral("Try again"), {QuobiButtonKind::ghost, false, false});
    w.show();
    // 10 points above and below the label when small, 15 otherwise; never under 44 high.
    EXPECT_LT(ghost->sizeHint().height(), big->sizeHint().height());
    EXPECT_GE(ghost->faceRect().height(), QuobiTokens::Size::tapMin);
    EXPECT_EQ(ghost->height() - ghost->faceRect().bottom(), QuobiTokens::Depth::btn);
    EXPECT_EQ(ghost->lipDrop(), 4);

    const NVViewEnv env = NVViewEnv::of(ghost);
    const QRectF face = ghost->faceRect();
    // The 1.5-point border in `line` over the `surface2` face; the lip in `line` below.
    // (a 1.5-point line, so its edge pixel is partly face)
    EXPECT_TRUE(near(pixel(ghost, {face.center().x(), face.top() + 0.5}), env.resolve(env.quobiColors.line), 10));
    EXPECT_TRUE(near(pixel(ghost, {face.left() + 4, face.center().y()}), env.resolve(env.quobiColors.surface2)));
    EXPECT_TRUE(near(pixel(ghost, {face.center().x(), face.bottom() + 2}), env.resolve(env.quobiColors.line)));

    // Reduced motion: the press jumps there, with the same distances.
    QTest::mousePress(ghost, Qt::LeftButton, {}, ghost->rect().center());
    EXPECT_EQ(ghost->faceRect().top(), 3);
    EXPECT_EQ(ghost->lipDrop(), 1);
    EXPECT_EQ(ghost->faceRect().bottom() + ghost->lipDrop(), face.bottom() + 4);
    QTest::mouseRelease(ghost, Qt::LeftButton, {}, ghost->rect().center());
    EXPECT_EQ(ghost->faceRect().top(), 0);
}

TEST(QuobiButtonTest, WithMotionThePressGlidesThereAndTheLipRoomTakesClicks)
{
    Window w;
    int clicks = 0;
    QuobiButton* b = w.add(QStringLiteral("Continue"), {});
    QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
    w.show();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() - 1));
    EXPECT_LT(b->faceRect().top(), 3) << "glides rather than jumps";
    ASSERT_TRUE(nv::test::waitUntil([&] { return qFuzzyCompare(b->faceRect().top(), 3.0); }, 1000));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() - 1));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(nv::test::waitUntil([&] { return qFuzzyIsNull(b->faceRect().top()); }, 1000));
}

TEST(QuobiButtonTest, KindsColoursDarkLipAndFlatGreyWhenDisabled)
{
    for (bool dark : {false, true}) {
        Window w({.dark = dark});
        QuobiButton* darkKind = w.add(QStringLiteral("Pay"), {QuobiButtonKind::dark});
        QuobiButton* off = w.add(QStringLiteral("Pay"), {QuobiButtonKind::gold});
        off->setEnabled(false);
        w.show();
        // The dark kind's lip is pure black in both schemes.
        const QRectF face = darkKind->faceRect();
        EXPECT_EQ(pixel(darkKind, {face.center().x(), face.bottom() + 2}), QColor(Qt::black)) << dark;
        // A disabled button lies flat, with no lip under its face.
        const QImage image = off->grab().toImage();
        const QColor lip = image.pixelColor(QPoint(off->width() / 2, int(off->faceRect().bottom()) + 2));
        EXPECT_LT(lip.alphaF(), 0.05);
    }
    const QuobiColors& set = QuobiColors::trappedDark;
    EXPECT_EQ(QuobiButton::colorsOf(QuobiButtonKind::primary, set).face, set.accent);
    EXPECT_EQ(QuobiButton::colorsOf(QuobiButtonKind::primary, set).lip, set.accentDeep);
    EXPECT_EQ(QuobiButton::colorsOf(QuobiButtonKind::green, set).ink, QuobiTokens::Fixed::onLeaf);
}

TEST(QuobiButtonTest, FullWidthStretchesWhileOthersKeepTheirOwnWidth)
{
    Window w;
    QuobiButton* a = w.add(QStringLiteral("Yes"), {});
    QuobiButton* b = w.add(QStringLiteral("Not today, thanks"), {});
    w.show();
    EXPECT_EQ(a->width(), a->sizeHint().width());
    EXPECT_EQ(b->width(), b->sizeHint().width());

    QWidget column;
    auto* layout = new QHBoxLayout(&column);
    auto* full = new QuobiButton(QStringLiteral("Yes"), {QuobiButtonKind::primary, false, true}, &column);
    layout->addWidget(full);
    column.resize(500, 100);
    column.show();
    QApplication::processEvents();
    EXPECT_GT(full->width(), 400);
}

} // namespace
} // namespace nv
