/*
 * Checks the status chip, the meter and the outlined chip through their static colour and size
 * functions, their size hints and what they tell a screen reader. Colours are compared as literal
 * values here, so a changed token shows up as a failure. The meter's fill is a plain calculation
 * and is tested without a widget, apart from the test of how a meter is read.
 */
#include "gui/kit/QuobiStatusChip.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/Chip.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiMeter.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace nv {
namespace {

using Tone = QuobiStatusChip::Tone;

TEST(QuobiStatusChipTest, AnOkChipTurnsFromDarkGreenOnPaleToLightGreenOnTranslucentInTheDark)
{
    QWidget light;
    auto* chip = new QuobiStatusChip(QStringLiteral("Ready"), Tone::ok, QStringLiteral("checkmark"), &light);
    nvScope(&light, {.dark = false});
    NVViewEnv env = NVViewEnv::of(chip);
    EXPECT_EQ(QuobiStatusChip::ink(Tone::ok, env), QColor(0x23, 0x7A, 0x35));
    EXPECT_EQ(QuobiStatusChip::fill(Tone::ok, env), QColor(0xDD, 0xF6, 0xE2));
    nvScope(&light, {.dark = true});
    // The environment is a value read at one moment, so it has to be fetched again after the scope
    // turns dark.
    env = NVViewEnv::of(chip);
    EXPECT_EQ(QuobiStatusChip::ink(Tone::ok, env), QColor(0x86, 0xE3, 0x9A));
    const QColor darkFill = QuobiStatusChip::fill(Tone::ok, env);
    // rgb() leaves the alpha out, so the colour is compared exactly and the translucency on its
    // own, with a little room for rounding.
    EXPECT_EQ(darkFill.rgb(), QColor(0x3F, 0xBF, 0x55).rgb());
    EXPECT_NEAR(darkFill.alphaF(), 0.18, 0.01);
    // A plain chip takes the palette's accent ink on its soft fill.
    EXPECT_EQ(QuobiStatusChip::ink(Tone::plain, env), env.resolve(env.palette.accentInk));
}

TEST(QuobiStatusChipTest, TheSymbolTakesRoomOnlyWhenGivenAndTheTextIsWhatIsRead)
{
    QuobiStatusChip bare(QStringLiteral("Beta"), Tone::warn);
    QuobiStatusChip marked(QStringLiteral("Beta"), Tone::warn, QStringLiteral("exclamationmark.triangle"));
    // Text and tone are the same on both chips, so the difference in width is the symbol and its
    // gap and nothing else.
    EXPECT_EQ(marked.sizeHint().width() - bare.sizeHint().width(),
              int(QuobiStatusChip::kSymbol + QuobiStatusChip::kGap));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&marked);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Beta"));
    // A long text wraps instead of being cut.
    QuobiStatusChip longer(QStringLiteral("Waiting for the engine to answer the last request"), Tone::plain);
    EXPECT_GT(longer.heightForWidth(120), longer.sizeHint().height());
}

TEST(QuobiMeterTest, TheFillFollowsTheFractionWithADotForAnyPositiveOne)
{
    struct Case {
        double fraction;
        qreal width, height, fill;
    };
    // Half of 200 is 100. A fraction of 0.001 would give 0.2 and is raised to the height, 6, so
    // that a round dot remains. Zero, negative and NaN fractions give 0, and 1.7 stops at the full
    // 200. In the last row 0.4 is raised to 10, although the track is just 4 wide.
    const Case cases[] = {
        {0.5, 200, 6, 100}, {0.001, 200, 6, 6},  {0, 200, 6, 0},   {-0.2, 200, 6, 0},
        {1.7, 200, 6, 200}, {1, 200, 6, 200},    {std::nan(""), 200, 6, 0},
        {0.1, 4, 10, 10}, // taller than wide: the dot outgrows the track
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(QuobiMeter::fillWidth(c.fraction, c.width, c.height), c.fill) << c.fraction;
}

TEST(QuobiMeterTest, AMeterIsPassedByUnlessNamedThenReadsAsAProgressBar)
{
    QuobiMeter meter(0.25, QuobiMeter::Tone::gold, 6);
    meter.show();
    EXPECT_EQ(meter.sizeHint().height(), 6);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&meter);
    EXPECT_TRUE(a->state().invisible);
    meter.setAccessibleName(QStringLiteral("Time used today"));
    // The same interface object answers differently once the name is set, so its state has to be
    // worked out when asked and not stored at creation.
    EXPECT_FALSE(a->state().invisible);
    EXPECT_EQ(a->role(), QAccessible::ProgressBar);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("25%"));
}

TEST(ChipTest, TheTintChangesNothingAndTheOutlineIsAtLeastTwentyTwoHigh)
{
    Chip sun(QStringLiteral("Beta"), Theme::sun);
    Chip gold(QStringLiteral("Beta"), QuobiTokens::Palette::gold);
    // No layout sizes these two chips, so each takes its own hint before the images are compared.
    sun.resize(sun.sizeHint());
    gold.resize(gold.sizeHint());
    EXPECT_GE(sun.height(), Chip::kMinHeight);
    EXPECT_EQ(sun.grab().toImage(), gold.grab().toImage());
    Chip tiny(QStringLiteral("·"), Theme::sun);
    EXPECT_EQ(tiny.sizeHint().height(), int(Chip::kMinHeight));
}

} // namespace
} // namespace nv
