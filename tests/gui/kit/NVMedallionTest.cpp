/*
 * Checks a round picture widget and the tinted glyph view by grabbing each into an image and
 * reading single pixels. Expected medallion colours are resolved from the widget's own
 * environment, so they follow the scope set on the parent. The glyph artwork is shared static
 * state, which the second test resets before and after it points the path elsewhere.
 */
#include "gui/kit/NVMedallion.h"

#include "gui/kit/MedallionGlyph.h"
#include "gui/kit/MedallionGlyphView.h"
#include "gui/kit/NVScope.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVMedallionTest, DrawsDiscRingAndMascotAndSpeaksOnlyWithALabel)
{
    EXPECT_EQ(NVMedallion::ringWidth(9), 1);
    EXPECT_EQ(NVMedallion::ringWidth(36), 2);

    QWidget top;
    nvScope(&top, {.dark = false});
    auto* named = new NVMedallion(52, NVMedallion::Bezel::automatic, QStringLiteral("Norvale"), &top);
    auto* hidden = new NVMedallion(40, NVMedallion::Bezel::ink, std::nullopt, &top);
    hidden->move(60, 0);
    top.resize(120, 60);
    top.show();
    EXPECT_EQ(named->size(), QSize(52, 52));

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(named);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Norvale"));
    EXPECT_FALSE(a->state().invisible);
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(hidden);
    ASSERT_NE(b, nullptr);
    // Without a label the interface still exists but reports itself invisible, which keeps a
    // decorative medallion out of what is read aloud.
    EXPECT_TRUE(b->state().invisible);

    const NVViewEnv env = NVViewEnv::of(named);
    const QImage image = named->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "clipped to a circle";
    // In a picture 52 wide, column 26 is the middle: row 1 falls in the ring at the top, (8, 26)
    // lies between ring and mascot, and (26, 30) is on the mascot.
    EXPECT_EQ(image.pixelColor(26, 1), env.resolve(env.quobiColors.line)) << "the ring";
    EXPECT_EQ(image.pixelColor(8, 26), env.resolve(env.quobiColors.softBlue)) << "the disc";
    EXPECT_NE(image.pixelColor(26, 30), env.resolve(env.quobiColors.softBlue)) << "the mascot";
    // The picture is drawn for far larger places; only what shows here is kept.
    ASSERT_TRUE(named->keptPictureSize());
    // 44 is less than the medallion's 52, so a picture kept at the full widget size would already
    // fail.
    EXPECT_LE(named->keptPictureSize()->width(), 44);
    EXPECT_LE(named->keptPictureSize()->height(), 44);
}

TEST(NVMedallionTest, TheGlyphViewTintsOneMaskAtAnyHeightAndIsEmptyWithoutArtwork)
{
    MedallionGlyph::resetForTests();
    for (int height : {20, 200}) {
        MedallionGlyphView view(height);
        QPalette palette = view.palette();
        // The tint comes from the palette's WindowText, so the red of 200 must come back from the
        // middle of the glyph at both heights.
        palette.setColor(QPalette::WindowText, QColor(200, 10, 10));
        view.setPalette(palette);
        EXPECT_EQ(view.size(), QSize(height, height));
        const QImage image = view.grab().toImage();
        const QColor centre = image.pixelColor(height / 2, height / 2);
        EXPECT_EQ(centre.red(), 200) << height;
        EXPECT_GT(centre.alpha(), 240);
    }
    MedallionGlyph::setArtworkPathForTests(QStringLiteral("/nonexistent/art.svg"));
    MedallionGlyphView empty(20);
    const QImage image = empty.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10).alpha(), 0);
    // Puts the artwork back, or later tests in this process would find the missing path and draw
    // nothing.
    MedallionGlyph::resetForTests();
}

} // namespace
} // namespace nv
