/*
 * Checks two steps of choosing what the user is shown: facts are reduced to the one item that
 * matters now, and that item, with further facts, becomes a short list of rows. Both tests are
 * tables of named cases whose results are compared as whole values, so text, ids and times count
 * as well as the kind. The rows test builds its items directly and does not go through pick.
 */
#include "core/todaydesks/NVNowItem.h"
#include "core/todaydesks/NVTodoRow.h"

#include <gtest/gtest.h>

using namespace nv;
using K = NVNowItem::Kind;

namespace {
// A fixed instant, so the facts and the expected item carry the same time whenever the test runs.
const QDateTime kUntil = QDateTime::fromSecsSinceEpoch(1'767'300'000, Qt::UTC);
}

TEST(NVNowItemTest, PickFollowsPrecedence)
{
    struct Case {
        const char* name;
        NVNowItem::Facts facts;
        NVNowItem want;
    };
    // From here to focusResting, each set of facts holds the expected winner and the kind ranked
    // just below it. Together the cases pin the order link by link; a new kind needs such a pair
    // with its neighbour.
    NVNowItem::Facts off;
    off.protectionOff = true;
    off.certificateMissing = true;
    NVNowItem::Facts cert;
    cert.certificateMissing = true;
    cert.offDevice = "Work laptop";
    NVNowItem::Facts device;
    device.offDevice = "Work laptop";
    device.browserToReopen = NVNowItem::Browser{"firefox", "Firefox"};
    NVNowItem::Facts browserInFocus;
    browserInFocus.browserToReopen = NVNowItem::Browser{"firefox", "Firefox"};
    browserInFocus.deepFocusRunning = true;
    NVNowItem::Facts focusResting;
    focusResting.deepFocusRunning = true;
    focusResting.resting = NVNowItem::Resting{"YouTube", kUntil};
    NVNowItem::Facts resting;
    resting.resting = NVNowItem::Resting{"YouTube", kUntil};
    // dayTwoOrLater stays unset here, and that alone holds back both offers; notif differs from
    // this only by that flag.
    NVNowItem::Facts firstDay;
    firstDay.notificationsOff = true;
    firstDay.signedOut = true;
    NVNowItem::Facts notif = firstDay;
    notif.dayTwoOrLater = true;
    NVNowItem::Facts notifHidden = notif;
    notifHidden.hidden = {"notif"};
    NVNowItem::Facts bothHidden = notif;
    // The id "other" belongs to neither offer and must not disturb the result.
    bothHidden.hidden = {"notif", "signin", "other"};

    const Case cases[] = {
        {"protection off wins over the certificate", off, NVNowItem::of(K::protectionOff)},
        {"certificate over a device", cert, NVNowItem::of(K::finishProtection)},
        {"device over a browser", device, NVNowItem::deviceOff("Work laptop")},
        {"browser over deep focus", browserInFocus, NVNowItem::reopenBrowser("firefox", "Firefox")},
        {"deep focus over resting", focusResting, NVNowItem::of(K::deepFocus)},
        {"resting", resting, NVNowItem::resting("YouTube", kUntil)},
        {"first day offers nothing more", firstDay, NVNowItem::of(K::allGood)},
        {"notifications from day two", notif, NVNowItem::of(K::notifications)},
        {"dismissed notifications let sign-in through", notifHidden, NVNowItem::of(K::signIn)},
        {"both dismissed", bothHidden, NVNowItem::of(K::allGood)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVNowItem::pick(c.facts), c.want) << c.name;
}

TEST(NVNowItemTest, TodoRowsKeepTwoByPrecedence)
{
    using R = NVTodoRow::Kind;
    struct Case {
        const char* name;
        NVTodoRow::Facts facts;
        QList<NVTodoRow> want;
    };
    // The facts are positional: the now item, the goals flag, the banner flag, the optional notice
    // id, the shield flag. The first case has all five due and keeps only the first two. An
    // all-good item gives way to any other row and appears only when nothing else is due, while
    // deep focus gives no row at all.
    const Case cases[] = {
        {"now, then goals; the rest falls off",
         {NVNowItem::of(K::signIn), true, true, QStringLiteral("n1"), true},
         {NVTodoRow::now(NVNowItem::of(K::signIn)), NVTodoRow::of(R::focusGoals)}},
        {"all good with the shield offer", {NVNowItem::of(K::allGood), false, false, std::nullopt, true},
         {NVTodoRow::of(R::removalShield)}},
        {"an empty notice id still counts", {NVNowItem::of(K::allGood), false, true, QString(), false},
         {NVTodoRow::of(R::keepBanner), NVTodoRow::notice(QString())}},
        {"deep focus alone leaves the card empty", {NVNowItem::of(K::deepFocus), false, false, std::nullopt, false}, {}},
        {"nothing due says all good", {NVNowItem::of(K::allGood), false, false, std::nullopt, false},
         {NVTodoRow::now(NVNowItem::of(K::allGood))}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVTodoRow::rows(c.facts), c.want) << c.name;
}
