/*
 * Checks the sentence that tells how long a code works when its words come from a string catalog.
 * The fixture loads a small Hindi and English catalog first; each call then picks a unit phrase
 * for the seconds and puts it into the line's slot, so the angle brackets show the Hindi line was
 * used.
 */
#include "core/install/NVCodeLifetime.h"
#include "core/l10n/L10nFixture.h"

#include <gtest/gtest.h>

namespace CL = nv::NVCodeLifetime;

TEST(NVCodeLifetimeSpokenTest, OtherLanguagesWrapTheCatalogsUnitWords)
{
    nv::test::L10nFixture fixture;
    fixture
        .main(R"({
  "mac.life.line": {"localizations": {"hi": {"stringUnit": {"value": "<%1$@>"}}, "en": {"stringUnit": {"value": "It works for %1$@."}}}},
  "mac.life.minute": {"localizations": {"hi": {"stringUnit": {"value": "1 मिनट"}}, "en": {"stringUnit": {"value": "1 minute"}}}},
  "mac.life.minutes": {"localizations": {"hi": {"stringUnit": {"value": "%1$lld मिनट"}}, "en": {"stringUnit": {"value": "%1$lld minutes"}}}},
  "mac.life.hours": {"localizations": {"hi": {"stringUnit": {"value": "%1$lld घंटे"}}, "en": {"stringUnit": {"value": "%1$lld hours"}}}}
})")
        .languages({"en:ready", "hi:ready"})
        .load();
    // 90 s holds one whole minute (90 / 60 = 1), so the singular key is used.
    EXPECT_EQ(CL::spoken(90, "hi"), "<1 मिनट>");
    EXPECT_EQ(CL::spoken(7200, "hi"), "<2 घंटे>");
    // No value and 0.5 s both read as 600 s, hence 10 minutes.
    EXPECT_EQ(CL::spoken(std::nullopt, "hi"), "<10 मिनट>");
    EXPECT_EQ(CL::spoken(0.5, "hi"), "<10 मिनट>");
    EXPECT_EQ(CL::spoken(600, "en"), "It works for 10 minutes.");
    // A key the catalog lacks shows as itself inside the line.
    EXPECT_EQ(CL::spoken(1, "hi"), "<mac.life.second>");
}
