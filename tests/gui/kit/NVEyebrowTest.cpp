#include "gui/kit/NVEyebrow.h"

#include "gui/kit/NVScope.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Callers that once greyed their eyebrows can no longer ask for a colour.
template <class T>
concept TakesAColour = requires(T& t) { t.setColor(NVInk{}); };
static_assert(!TakesAColour<NVEyebrow> && TakesAColour<NVRunsText>);

// In either scheme the text is the accent ink on the soft capsule, in the case it was given.
TEST(NVEyebrowTest, ReadsInTheAccentInkOnTheSoftCapsule)
{
    for (const bool dark : {false, true}) {
        QWidget top;
        nvScope(&top, {.dark = dark});
        auto* eyebrow = new NVEyebrow(QStringLiteral("Languages on the way"), &top);
        top.show();
        const NVViewEnv env = NVViewEnv::of(eyebrow);
        EXPECT_EQ(eyebrow->text(), QStringLiteral("Languages on the way"));
        EXPECT_TRUE(test::draws(eyebrow, env.resolve(env.palette.accentInk))) << dark;
        EXPECT_TRUE(test::draws(eyebrow, env.resolve(env.palette.soft))) << dark;
    }
}

} // namespace
} // namespace nv
