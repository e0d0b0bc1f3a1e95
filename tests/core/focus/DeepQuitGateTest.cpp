// Quitting during Deep Focus: refused in a session, let through without
// one, once after the one-shot pass, and always once the desktop ends the
// person's session, until that logout is over.
#include "core/focus/DeepQuitGate.h"

#include <gtest/gtest.h>

using namespace nv;
using D = DeepQuitGate::Decision;

TEST(DeepQuitGateTest, SessionPassAndLogout)
{
    DeepQuitGate::reset();
    EXPECT_EQ(DeepQuitGate::decide(false), D::quitNow);
    EXPECT_EQ(DeepQuitGate::decide(true), D::cancel);
    EXPECT_EQ(DeepQuitGate::decide(true), D::cancel);

    // The pass lets one quit through and is used up.
    DeepQuitGate::allowNext();
    EXPECT_TRUE(DeepQuitGate::nextAllowed());
    EXPECT_EQ(DeepQuitGate::decide(true), D::quitNow);
    EXPECT_FALSE(DeepQuitGate::nextAllowed());
    EXPECT_EQ(DeepQuitGate::decide(true), D::cancel);
    // Used up by a quit without a session too.
    DeepQuitGate::allowNext();
    EXPECT_EQ(DeepQuitGate::decide(false), D::quitNow);
    EXPECT_EQ(DeepQuitGate::decide(true), D::cancel);

    // The desktop's logout goes through while it lasts; once over, quitting is refused again.
    DeepQuitGate::systemQuitting();
    EXPECT_EQ(DeepQuitGate::decide(true), D::quitNow);
    EXPECT_EQ(DeepQuitGate::decide(true), D::quitNow);
    DeepQuitGate::systemQuitOver();
    EXPECT_EQ(DeepQuitGate::decide(true), D::cancel);
    DeepQuitGate::reset();
}
