// The sheet before a scrolling pass is paid, against the engine stand-in: a
// wallet pass closes it with one reload and no toast, a second showing of the
// flow asks nothing again, a checkout paid after the sheet was closed reloads
// and leaves the next sheet up, a refusal before any price offers only close,
// and a paid flow without a price list waits for the finish to close.
#include "gui/focus/PassNoticeSheet.h"
#include "support/Patience.h"

#include "core/focus/PassNoticeModel.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"
#include "gui/focus/PassLive.h"
#include "support/FakeUrlOpener.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Step = V3SpendFlow::Phase::Step;

namespace {

// The pass notice through the focus router and its host, on a driven uptime clock.
struct Notice : test::PassLive {
    double up = 500;
    FocusSheetsHost host{router, *state, &window, s.desk.get()};
    int toasts = 0;

    Notice()
    {
        FocusSheetsHost::setView(FocusSheet::Kind::passNotice, [this](const FocusSheet& sheet, GuardState&,
                                                                      std::function<void()> onClose, QWidget* parent) {
            auto* notice = new PassNoticeSheet(sheet.flow, *s.desk, std::move(onClose), parent);
            notice->setUptime([this] { return up; });
            return notice;
        });
        // Something else to open after the notice closed.
        FocusSheetsHost::setView(FocusSheet::Kind::passSheet, [](const FocusSheet&, GuardState&, std::function<void()>,
                                                                 QWidget* parent) { return new QDialog(parent); });
        QObject::connect(&NVToastCenter::shared(), &NVToastCenter::currentChanged, &window, [this] {
            if (NVToastCenter::shared().current())
                ++toasts;
        });
    }
    ~Notice()
    {
        FocusSheetsHost::setView(FocusSheet::Kind::passNotice, {});
        FocusSheetsHost::setView(FocusSheet::Kind::passSheet, {});
    }

    std::shared_ptr<V3SpendFlow> flow(qint64 minutes = 15)
    {
        V3SpendFlow::Backend b = V3SpendFlow::Backend::live();
        b.uptime = [this] { return up; };
        auto f = std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::pass(minutes), b);
        f->setWatchPauses(20, 10);
        return f;
    }
    PassNoticeSheet* show(const std::shared_ptr<V3SpendFlow>& flow)
    {
        router.setSheet(FocusSheet::passNotice(flow));
        return qobject_cast<PassNoticeSheet*>(host.current());
    }
    bool cardUp(PassNoticeSheet* sheet)
    {
        return nv::test::waitUntil([&] { return sheet->card() && sheet->flow().phase().step == Step::notice; }, 10000);
    }
    void yes(PassNoticeSheet* sheet)
    {
        up = sheet->flow().unlockUptime();
        sheet->card()->redraw();
        QTest::mouseClick(sheet->card()->yesButton(), Qt::LeftButton);
    }
    bool passOpen() { return refreshUntil([&] { return !s.desk->reloading() && s.desk->scroll().openUntil; }); }
};

} // namespace

TEST(PassNoticeSheetTest, AWalletPassClosesWithOneReloadAndNoToast)
{
    Notice n;
    ASSERT_TRUE(n.signIn());
    const auto flow = n.flow();
    PassNoticeSheet* sheet = n.show(flow);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(n.cardUp(sheet));
    const PassNoticeModel model(*flow->intent(), *n.s.desk->pricing(), QDateTime::currentDateTime(),
                                QTimeZone::systemTimeZone(), V3Words{"en"});
    EXPECT_EQ(sheet->card()->state().content.title, model.title);
    EXPECT_EQ(sheet->card()->keepButton()->text(), model.noTitle);

    // Keep closes; showing the same flow again asks the engine nothing more.
    QTest::mouseClick(sheet->card()->keepButton(), Qt::LeftButton);
    EXPECT_FALSE(n.router.sheet());
    sheet = n.show(flow);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(n.cardUp(sheet));
    EXPECT_EQ(n.s.sent("wallet", "intent"), 1);

    const int reloads = n.s.sent("deep", "get");
    n.yes(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !n.router.sheet(); }, 10000));
    EXPECT_FALSE(n.host.current());
    ASSERT_TRUE(n.passOpen());
    // The flow's own reload right after the finish is not doubled.
    EXPECT_EQ(n.s.sent("deep", "get"), reloads + 1);
    QTest::qWait(200);
    EXPECT_EQ(n.toasts, 0);
}

TEST(PassNoticeSheetTest, ACheckoutPaidAfterTheSheetClosedReloadsAndLeavesTheNextSheetUp)
{
    Notice n;
    test::FakeUrlOpener opener;
    ASSERT_TRUE(n.signIn());
    n.s.world.setBalance(0);
    const auto flow = n.flow();
    PassNoticeSheet* sheet = n.show(flow);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(n.cardUp(sheet));
    ASSERT_TRUE(flow->intent()->isExact());
    n.yes(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow->phase().step == Step::payPageOpen; }, 10000));
    ASSERT_EQ(opener.opened.size(), 1);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->card() && sheet->card()->closeButton()->isVisible(); }, 2000));
    QTest::mouseClick(sheet->card()->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(n.router.sheet());

    // The person opens another sheet; then the checkout is paid.
    n.router.setSheet(FocusSheet::passSheet());
    ASSERT_TRUE(n.host.current());
    ASSERT_TRUE(n.s.world.payExact(flow->intent()->id()));
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow->phase().step == Step::done; }, 10000));
    ASSERT_TRUE(n.passOpen());
    ASSERT_TRUE(n.router.sheet());
    EXPECT_EQ(n.router.sheet()->kind, FocusSheet::Kind::passSheet);
    EXPECT_TRUE(n.host.current() && n.host.current()->isVisible());
    EXPECT_EQ(n.toasts, 0);
}

TEST(PassNoticeSheetTest, ARefusalBeforeAnyPriceOffersOnlyClose)
{
    Notice n;
    ASSERT_TRUE(n.signIn());
    n.s.world.setPassLock(double(n.s.clock.now().addDays(2).toSecsSinceEpoch()));
    PassNoticeSheet* sheet = n.show(n.flow());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->failureView(); }, 10000));
    EXPECT_FALSE(sheet->card());
    EXPECT_FALSE(sheet->waiting());
    const QString said = sheet->flow().phase().text;
    auto* text = sheet->failureView()->findChild<FocusText*>("failureText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), said.isEmpty() ? V3Words{"en"}.t("deep.payFailed") : said);
    auto* close = sheet->failureView()->findChild<V3Button*>("close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->text(), V3Words{"en"}.t("common.close"));
    EXPECT_TRUE(close->hasFocus());
    QTest::keyClick(close, Qt::Key_Space);
    EXPECT_FALSE(n.router.sheet());
}

TEST(PassNoticeSheetTest, APaidFlowWithoutAPriceListWaitsForTheFinishToClose)
{
    // The desk has read no price list, so no card can be built; the flow pays on its own.
    Notice n;
    const auto flow = n.flow();
    int closes = 0;
    auto* sheet = new PassNoticeSheet(flow, *n.s.desk, [&] { ++closes; }, &n.window);
    v3Theme(sheet, QuobiWorld::free);
    sheet->open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow->phase().step == Step::notice; }, 10000));
    ASSERT_FALSE(n.s.desk->pricing());
    EXPECT_TRUE(sheet->waiting());
    bool waitingWhenDone = false;
    QObject::connect(flow.get(), &V3SpendFlow::changed, sheet, [&] {
        if (flow->phase().step == Step::done)
            waitingWhenDone = sheet->waiting() && !closes;
    });
    n.up = flow->unlockUptime();
    flow->confirm(*n.s.desk, PassNoticeSheet::finisher(*n.s.desk, [&] { ++closes; }));
    ASSERT_TRUE(nv::test::waitUntil([&] { return closes > 0; }, 10000));
    EXPECT_TRUE(waitingWhenDone);
    delete sheet;
}
