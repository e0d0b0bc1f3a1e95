/*
 * Checks that the disk-full card has no button and carries its object name.
 */
#include "gui/today/DiskFullCard.h"

#include "gui/kit/NVButton.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(DiskFullCardTest, OffersNothingToPress)
{
    DiskFullCard card;
    EXPECT_FALSE(card.button());
    EXPECT_EQ(card.objectName(), u"nv.today.diskFull");
}
