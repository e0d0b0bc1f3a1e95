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

// A range of numbers ("3–4 days") stays whole on its line at every width:
// a line never ends on the dash with the second number on the next.
TEST(NVRunsTextTest, ARangeOfNumbersIsNeverBrokenAtItsDash)
{
    AppFonts::registerAll();
    const QString words = QStringLiteral("It stays closed for a random 3–4 days, then opens on this computer.");
    NVRunsText text(words);
    text.setQuobiStyle(QuobiTokens::Typography::body);
    text.show();
    int wrapped = 0;
    for (int width = 60; width <= 600; width += 2) {
        text.resize(width, text.heightForWidth(width));
        const QStringList lines = text.shownLines();
        wrapped += lines.size() > 1;
        for (const QString& line : lines)
            EXPECT_FALSE(line.trimmed().endsWith(u'–')) << width << ": " << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.join(QString()).remove(u' '), QString(words).remove(u' ')) << "the words as written";
    }
    EXPECT_GT(wrapped, 0);
    EXPECT_EQ(text.text(), words);
}
