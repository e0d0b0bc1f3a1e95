/*
 * Checks a fixed, ordered table of 18 routes for its two ends and its status values, then the ids
 * and the order of the part that pageLines takes from it.
 */
#include "core/engine/NVBypassRoutes.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVBypassRoutesTest, TheTableAndItsPageLines)
{
    const auto& all = NVBypassRoutes::all();
    ASSERT_EQ(all.size(), 18);
    EXPECT_EQ(all.first().id, "restart");
    EXPECT_EQ(all.last().id, "permission-off");
    for (const auto& route : all) {
        // A text and its key come together or not at all; a route with just one of them fails and
        // is named by its id.
        EXPECT_EQ(route.text.has_value(), route.key.has_value()) << route.id.toStdString();
        EXPECT_TRUE(route.status == "test" || route.status == "honest_page" || route.status == "not_applicable");
    }

    QStringList ids;
    for (const auto& route : NVBypassRoutes::pageLines()) {
        ASSERT_TRUE(route.text);
        ids << route.id;
    }
    // Covered routes with a text are listed beside the honest ones; the status plays no part.
    EXPECT_EQ(ids, (QStringList{"lite-clients", "reinstall", "second-account", "vpn", "virtual-machines",
                                "iphone-mirroring"}));
    EXPECT_EQ(NVBypassRoutes::pageLines()[3].key, "mac.yourSetup.route.vpn");
}
