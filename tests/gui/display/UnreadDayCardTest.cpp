/*
 * Checks that UnreadDayCard::text chooses its wording by the two flags: first set, neither set, or
 * second set.
 */
#include "gui/display/UnreadDayCard.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(UnreadDayCardTest, SaysWhatTheTimesShownAre)
{
    const QDateTime now = QDateTime(QDate(2026, 12, 31), QTime(9, 30), Qt::UTC);
    // Ten minutes earlier, 09:20, is still on the same day as now.
    const QDateTime since = now.addSecs(-600);
    const struct {
        UnreadDay unread;
        const char* says;
    } cases[] = {
        {{since, true, false}, "as they were at"},
        {{since, false, false}, "only your limits"},
        {{since, false, true}, "not even your limits"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(UnreadDayCard::text(c.unread, now).contains(QLatin1String(c.says)))
            << UnreadDayCard::text(c.unread, now).toStdString();
}
