// The focus router's slot: the ids that decide whether a sheet is replaced,
// and the hand-over to the wallet's top-up.
#include "core/focus/FocusRouter.h"
#include "core/focus/V3SpendFlow.h"
#include "core/shell/AppRouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;

// The id carries whatever tells two sheets of one case apart: the minutes for a confirmation, the
// flow's own id for a break or a pass. Cases without such a payload have a fixed name.
TEST(FocusRouterTest, IdsFollowTheCaseAndItsPayload)
{
    auto flow = std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::deepBreak("d1", QDateTime::currentDateTimeUtc()));
    // Written in upper case and without braces, a UUID has 36 characters: 32 hex digits and 4
    // hyphens.
    const QString uuid = flow->id().toString(QUuid::WithoutBraces).toUpper();
    ASSERT_EQ(uuid.size(), 36);
    const QList<std::pair<FocusSheet, QString>> cases{
        {FocusSheet::deepConfirm(0), "confirm0"},
        {FocusSheet::deepConfirm(25), "confirm25"},
        {FocusSheet::deepBreak(flow), "break" + uuid},
        {FocusSheet::passNotice(flow), "pass" + uuid},
        {FocusSheet::ended(V3PassEndView{}), "passend"},
        {FocusSheet::focusPage(), "focus"},
        {FocusSheet::focusPageDeep(), "focus-deep"},
        {FocusSheet::passSheet(), "passsheet"},
        {FocusSheet::emergency(), "emergency"},
    };
    for (const auto& [sheet, id] : cases)
        EXPECT_EQ(sheet.id(), id);
    // The two sheets that carry a spend flow refuse to be dismissed; the plain page does not.
    EXPECT_TRUE(FocusSheet::deepBreak(flow).refusesDismissal());
    EXPECT_TRUE(FocusSheet::passNotice(flow).refusesDismissal());
    EXPECT_FALSE(FocusSheet::focusPage().refusesDismissal());
}

TEST(FocusRouterTest, TheSameIdKeepsTheSheetAnotherReplacesIt)
{
    FocusRouter router;
    QSignalSpy spy(&router, &FocusRouter::changed);
    router.setSheet(FocusSheet::focusPage());
    router.setSheet(FocusSheet::focusPage());
    // Setting a sheet whose id is already in the slot sends no signal, so a view listening to it
    // is not rebuilt.
    EXPECT_EQ(spy.count(), 1);
    router.setSheet(FocusSheet::focusPageDeep());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(router.sheet()->kind, FocusSheet::Kind::focusPageDeep);

    // Every new spend flow is a new sheet, even over one of the same case.
    auto first = std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::pass(15));
    auto second = std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::pass(15));
    router.setSheet(FocusSheet::passNotice(first));
    router.setSheet(FocusSheet::passNotice(second));
    // Both passes are for 15 minutes, but their flows have different ids, so each one counts: two
    // signals before, four now.
    EXPECT_EQ(spy.count(), 4);
    EXPECT_EQ(router.sheet()->flow, second);
    router.setSheet(std::nullopt);
    router.setSheet(std::nullopt);
    // Only the first clearing changes anything; emptying an empty slot stays silent.
    EXPECT_EQ(spy.count(), 5);
}

TEST(FocusRouterTest, RechargeEmptiesTheSlotAndSendsTheItemToTheWallet)
{
    // The app router is shared by the whole process, so values from an earlier test have to be
    // cleared first.
    AppRouter::shared().resetForTests();
    FocusRouter router;
    router.setSheet(FocusSheet::emergency());
    router.recharge("topup.500");
    EXPECT_FALSE(router.sheet());
    EXPECT_EQ(AppRouter::shared().wantsRechargeItem(), QString("topup.500"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::wallet);

    // With no sheet up it still hands the item on.
    AppRouter::shared().resetForTests();
    // The reset before this call makes sure that the tab and the item are set by it and are not
    // left from the first half.
    router.recharge("topup.100");
    EXPECT_EQ(AppRouter::shared().wantsRechargeItem(), QString("topup.100"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::wallet);
}
