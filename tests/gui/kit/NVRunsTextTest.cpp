// The runs text keeps the layouts it made; what it measures and draws still
// follows its words, its width, its style and the text size around it.
#include "gui/kit/NVRunsText.h"

#include "gui/design/AppFonts.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVScope.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVRunsTextTest, WhatItKeepsFollowsWordsWidthStyleAndTextSize)
{
    AppFonts::registerAll();
    const QString words = QStringLiteral("Every minute you took back this week counts toward the next one, "
                                         "and the week after that one as well.");
    NVRunsText text(words);
    text.setQuobiStyle(QuobiTokens::Typography::body);
    const int narrow = text.heightForWidth(200);
    const int wide = text.heightForWidth(2000);
    EXPECT_GT(narrow, wide);
    // Asked again in turn, each width keeps its own answer.
    EXPECT_EQ(text.heightForWidth(200), narrow);
    EXPECT_EQ(text.heightForWidth(2000), wide);

    text.setText(QStringLiteral("Done."));
    EXPECT_LT(text.heightForWidth(200), narrow);
    text.setText(words);
    EXPECT_EQ(text.heightForWidth(200), narrow);

    nvScope(&text, {.textSize = DynamicTypeSize::accessibility3});
    EXPECT_GT(text.heightForWidth(200), narrow);
    nvScope(&text, {});
    EXPECT_EQ(text.heightForWidth(200), narrow);

    text.setQuobiStyle(QuobiTokens::Typography::small);
    EXPECT_LT(text.heightForWidth(200), narrow);
}
