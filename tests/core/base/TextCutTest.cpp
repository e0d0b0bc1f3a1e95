/*
 * Checks that graphemePrefix counts its limit in characters as a reader sees them, so that a cut
 * splits neither a joined emoji, a flag nor an accented letter.
 */
#include "core/base/TextCut.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(TextCutTest, CutsWholeCharactersNotCodeUnits)
{
    // Eight UTF-16 units, three emoji of two each and two joiners, that must count as one
    // character.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"); // 👨‍👩‍👧
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAC\xF0\x9F\x87\xA7");                                      // 🇬🇧
    const QString accented = QStringLiteral("e\u0301");                                                                // é as e + accent
    const struct {
        QString text;
        qsizetype limit;
        QString expected;
    } cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {"", 3, ""},
        {"abc", 0, ""},
        {family + "x", 1, family},
        {"a" + flag + flag, 2, "a" + flag},
        {accented + accented + accented, 2, accented + accented},
        {accented + "b", 1, accented},
    };
    for (const auto& c : cases)
        EXPECT_EQ(graphemePrefix(c.text, c.limit), c.expected) << c.text.toStdString() << " / " << c.limit;
}
