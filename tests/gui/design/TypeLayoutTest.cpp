// Kept layouts: each set of inputs keeps its own, and a change of the
// program's fonts lays text out again.
#include "gui/design/AppFonts.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/TypeSetting.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

using namespace nv;

TEST(TypeLayoutTest, EachWidthAndSettingKeepsItsOwnLayout)
{
    // Registration comes first so that the layouts below are measured with the program's own
    // fonts.
    AppFonts::registerAll();
    const QString words = QStringLiteral("Twelve days within your limits, and 1,234 sites refused this month.");
    const TypeSetting body = nvTextSetting(NV::Typography::bodyDesktop);
    const int narrow = TypeLayout(words, body, 120).lineCount();
    const int wide = TypeLayout(words, body, 4000).lineCount();
    EXPECT_GT(narrow, wide);
    // Asking for 120 again after 4000 must give the first count, not the wide one.
    EXPECT_EQ(TypeLayout(words, body, 120).lineCount(), narrow);
    TypeSetting spaced = body;
    spaced.lineSpacing += 10;
    // Extra spacing goes between lines, not after the last: three lines have two gaps and grow by
    // 20.
    EXPECT_NEAR(TypeLayout(words, spaced, 120).size().height() - TypeLayout(words, body, 120).size().height(),
                10.0 * (narrow - 1), 0.01);
    TypeSetting tabular = body;
    tabular.tabular = true;
    // The digit 1 is usually narrow, so giving it the common digit width changes the measured
    // width.
    EXPECT_NE(TypeLayout(QStringLiteral("1111"), tabular).size().width(),
              TypeLayout(QStringLiteral("1111"), body).size().width());
}

TEST(TypeLayoutTest, AChangeOfTheFontsLaysTextOutAgain)
{
    const int before = fontsGeneration();
    // A negative id means the font could not be loaded, in which case there is no change to
    // observe.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (id < 0)
        GTEST_SKIP() << "no DejaVu Sans on this machine";
    EXPECT_GT(fontsGeneration(), before);
    // Read again so that removal has to raise the number by itself, beyond the rise from adding.
    const int added = fontsGeneration();
    QFontDatabase::removeApplicationFont(id);
    EXPECT_GT(fontsGeneration(), added);
}
