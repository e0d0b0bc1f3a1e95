/*
 * Pins how a code's lifetime in seconds becomes a spoken line: a unit text is chosen and counted
 * first, then set into a sentence. The first test reads the English sentences, the second loads a
 * small catalogue through the fixture to show that both parts come from the chosen language.
 */
#include "core/l10n/NVCodeLifetime.h"
#include "L10nFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace CL = nv::NVCodeLifetime;

TEST(NVCodeLifetimeTest, LinesTellTheLifetimeInWholeUnits)
{
    struct Case {
        std::optional<double> seconds;
        const char* line;
    };
    // No lifetime, less than a second and values that aren't finite read as 10 minutes. Part
    // minutes are dropped, so 90 seconds is 1 minute. Hours are used only when they come out even:
    // 7200 gives 2 hours but 5400 stays 90 minutes. The 27 hours in 100000 seconds are held at 24.
    const Case cases[] = {
        {std::nullopt, "It works for 10 minutes."},
        {0.5, "It works for 10 minutes."},
        {std::numeric_limits<double>::infinity(), "It works for 10 minutes."},
        {std::numeric_limits<double>::quiet_NaN(), "It works for 10 minutes."},
        {1, "It works for 1 second."},
        {59, "It works for 59 seconds."},
        {60, "It works for 1 minute."},
        {90, "It works for 1 minute."},
        {3660, "It works for 61 minutes."},
        {5400, "It works for 90 minutes."},
        {7200, "It works for 2 hours."},
        {100000, "It works for 24 hours."},
    };
    // A missing lifetime has no number to print, so -1 stands for it in the failure message.
    for (const Case& c : cases)
        EXPECT_EQ(CL::line(c.seconds), c.line) << c.seconds.value_or(-1);
}

TEST(NVCodeLifetimeTest, OtherLanguagesWrapTheCatalogsUnitWords)
{
    nv::test::L10nFixture fixture;
    // The angle brackets show that the Hindi sentence was used around the unit. The entry for one
    // second is left out for the last check.
    fixture
        .main(R"({
  "mac.life.line": {"localizations": {"hi": {"stringUnit": {"value": "<%1$@>"}}, "en": {"stringUnit": {"value": "It works for %1$@."}}}},
  "mac.life.minute": {"localizations": {"hi": {"stringUnit": {"value": "1 मिनट"}}, "en": {"stringUnit": {"value": "1 minute"}}}},
  "mac.life.minutes": {"localizations": {"hi": {"stringUnit": {"value": "%1$lld मिनट"}}, "en": {"stringUnit": {"value": "%1$lld minutes"}}}},
  "mac.life.hours": {"localizations": {"hi": {"stringUnit": {"value": "%1$lld घंटे"}}, "en": {"stringUnit": {"value": "%1$lld hours"}}}}
})")
        .languages({"en:ready", "hi:ready"})
        .load();
    // 90 seconds is one whole minute and takes the singular entry, which has no placeholder.
    EXPECT_EQ(CL::spoken(90, "hi"), "<1 मिनट>");
    EXPECT_EQ(CL::spoken(7200, "hi"), "<2 घंटे>");
    EXPECT_EQ(CL::spoken(std::nullopt, "hi"), "<10 मिनट>");
    EXPECT_EQ(CL::spoken(0.5, "hi"), "<10 मिनट>");
    EXPECT_EQ(CL::spoken(600, "en"), "It works for 10 minutes.");
    // A key the catalog lacks shows as itself inside the line.
    EXPECT_EQ(CL::spoken(1, "hi"), "<mac.life.second>");
}
