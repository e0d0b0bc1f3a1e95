/*
 * Checks with a table of cases that only spaces and tabs are cut and only at the ends, while
 * newlines, no-break spaces and inner blanks stay.
 */
#include "core/base/Blanks.h"

#include <gtest/gtest.h>

TEST(BlanksTest, TrimsSpacesAndTabsAtTheEndsOnly)
{
    const struct {
        const char16_t* text;
        const char16_t* trimmed;
    } cases[] = {
        {u"", u""},
        {u" \t ", u""},
        {u"\t Berlin  ", u"Berlin"},
        {u"a b", u"a b"},
        {u"\nx\n", u"\nx\n"},
        {u"\u00A0x\u00A0", u"\u00A0x\u00A0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nv::Blanks::trimmed(QString::fromUtf16(c.text)), QString::fromUtf16(c.trimmed));
}
