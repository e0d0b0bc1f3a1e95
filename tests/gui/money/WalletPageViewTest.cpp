// The wallet page on its own, from page data: the one- and two-column
// layouts, new-credit detection, what a use-row press does, which card
// stands in for the top-ups, and the details kept open across pages.
#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "core/wallet/MoneyError.h"
#include "gui/money/WalletPageView.h"
#include "support/FakeAnnouncer.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

PricedItem topup(qint64 price)
{
    PricedItem i;
    i.item = QStringLiteral("topup.%1").arg(price);
    i.kind = QStringLiteral("topup");
    i.amountMinor = price;
    return i;
}

MoneyRow credit(const QString& id, qint64 amount)
{
    MoneyRow r;
    r.id = id;
    r.kind = QStringLiteral("topup");
    r.amountMinor = amount;
    return r;
}

WalletPageData pageData(qint64 balance, const QList<MoneyRow>& rows = {}, const std::optional<MoneyError>& error = {})
{
    WalletInfo w;
    w.currency = {QStringLiteral("INR"), 2, QStringLiteral("₹")};
    w.balanceMinor = balance;
    PricingInfo p;
    p.checkout = QStringLiteral("razorpay");
    p.items = {topup(10000), topup(50000)};
    return WalletPageData::make(w, p, rows, {}, {{"yt", "YouTube", 0}, {"ig", "Instagram", 12}}, error,
                                QStringLiteral("en"), QDateTime::currentDateTimeUtc(), false, {});
}

WalletPageView::Inputs inputsOf(const WalletPageData& data)
{
    WalletPageView::Inputs in;
    in.data = data;
    return in;
}

struct Page {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    test::FakeAnnouncer announcer;
    QStringList used;
    std::unique_ptr<WalletPageView> view;

    explicit Page(const WalletPageView::Inputs& in = inputsOf(pageData(150000))) { make(in); }
    void make(const WalletPageView::Inputs& in)
    {
        WalletPageView::Actions a;
        a.onUse = [this](const QString& target) { used << target; };
        view = std::make_unique<WalletPageView>(in, a, &prefs);
        view->resize(1000, 800);
        view->show();
        QTest::qWait(30);
    }
    void set(const WalletPageData& data, std::optional<QString> buyingOff = std::nullopt)
    {
        WalletPageView::Inputs in = view->inputs();
        in.data = data;
        in.buyingOffLine = buyingOff;
        view->setInputs(in);
        QTest::qWait(30);
    }
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        for (T* w : view->findChildren<T*>(name)) {
            if (w->isVisibleTo(view.get()))
                return w;
        }
        return nullptr;
    }
    QStringList spoken() const
    {
        QStringList out;
        for (const auto& s : announcer.said)
            out << s.text;
        return out;
    }
};

} // namespace

TEST(WalletPageViewTest, TwoColumnsFrom900PointsWithTheLeftExactly420)
{
    Page p;
    p.view->resize(899, 800);
    QTest::qWait(30);
    EXPECT_FALSE(p.view->twoColumns());
    EXPECT_LE(p.view->leftColumn()->width(), 560);
    EXPECT_GT(p.view->rightColumn()->y(), p.view->leftColumn()->y());

    p.view->resize(900, 800);
    QTest::qWait(30);
    ASSERT_TRUE(p.view->twoColumns());
    EXPECT_EQ(p.view->leftColumn()->width(), 420);
    EXPECT_GE(p.view->rightColumn()->width(), 360);
    EXPECT_EQ(p.view->rightColumn()->y(), p.view->leftColumn()->y());
}

TEST(WalletPageViewTest, ANewCreditDropsACoinOnceAndARiseWithoutOneDoesNothing)
{
    Page p(inputsOf(pageData(100000, {credit("r1", 100000)})));
    p.set(pageData(120000, {credit("r1", 100000)}));
    EXPECT_FALSE(p.view->dropToken());

    p.set(pageData(170000, {credit("r2", 50000), credit("r1", 100000)}));
    EXPECT_EQ(p.view->dropToken(), "r2");
    const QString added = nv::tr(QStringLiteral("recharge.addedMoney"), QStringLiteral("₹500.00"));
    EXPECT_EQ(p.view->addedChip(), added);
    EXPECT_TRUE(p.find("nv.wallet.added"));
    EXPECT_EQ(p.spoken(), QStringList{added});
    EXPECT_TRUE(p.view->jarInputs().justAdded);

    // A spend lowers the balance; the next credit still counts.
    p.set(pageData(150000, {credit("r2", 50000)}));
    p.set(pageData(160000, {credit("r3", 10000), credit("r2", 50000)}));
    EXPECT_EQ(p.view->dropToken(), "r3");
    EXPECT_EQ(p.spoken().size(), 2);
}

TEST(WalletPageViewTest, APageThatAppearsBeforeTheWalletTakesTheFirstReadyWalletAsSeen)
{
    Page p(inputsOf(WalletPageData::make(std::nullopt, {}, {}, {}, {}, {}, "en", QDateTime::currentDateTimeUtc(), false, {})));
    EXPECT_TRUE(p.find("nv.wallet.waiting"));
    p.set(pageData(150000, {credit("r1", 150000)}));
    EXPECT_FALSE(p.view->dropToken());
    EXPECT_TRUE(p.spoken().isEmpty());
    p.set(pageData(160000, {credit("r2", 10000), credit("r1", 150000)}));
    EXPECT_EQ(p.view->dropToken(), "r2");
}

TEST(WalletPageViewTest, AUseRowOpensTheSpendSheetOrSaysWhyNot)
{
    Page p;
    QTest::mouseClick(p.find("nv.wallet.use.yt"), Qt::LeftButton);
    EXPECT_EQ(p.used, QStringList{"yt"});
    QTest::mouseClick(p.find("nv.wallet.use.ig"), Qt::LeftButton);
    QTest::qWait(30);
    const QString still = nv::tr(QStringLiteral("toast.stillOpen"), QStringLiteral("Instagram"), QStringLiteral("12"));
    EXPECT_EQ(p.view->useNote(), still);
    EXPECT_TRUE(p.find("nv.wallet.useNote"));
    EXPECT_EQ(p.spoken(), QStringList{still});

    WalletPageView::Inputs in = p.view->inputs();
    in.focusLockedLine = QStringLiteral("Locked until 18:00");
    p.view->setInputs(in);
    QTest::qWait(30);
    QTest::mouseClick(p.find("nv.wallet.use.yt"), Qt::LeftButton);
    EXPECT_EQ(p.view->useNote(), "Locked until 18:00");
    EXPECT_EQ(p.used.size(), 1);
}

TEST(WalletPageViewTest, OfflineAndBuyingOffTakeTheTopUpsPlace)
{
    Page p;
    EXPECT_TRUE(p.find("nv.wallet.recharge"));
    EXPECT_TRUE(p.find("nv.wallet.use"));

    p.set(pageData(150000), QStringLiteral("Buying is off on this computer. You chose this in Settings."));
    EXPECT_TRUE(p.find("nv.wallet.buyingOff"));
    test::saveScreen(p.view.get(), "wallet-page-buying-off");
    EXPECT_FALSE(p.find("nv.wallet.recharge"));
    EXPECT_FALSE(p.find("nv.wallet.use"));

    // Offline wins over buying off; neither the top-ups nor the use rows show.
    p.set(pageData(150000, {}, MoneyError(QStringLiteral("timeout"), QStringLiteral("x"))), QStringLiteral("Buying is off."));
    EXPECT_TRUE(p.find("nv.wallet.offline"));
    test::saveScreen(p.view.get(), "wallet-page-offline");
    EXPECT_FALSE(p.find("nv.wallet.buyingOff"));
    EXPECT_FALSE(p.find("nv.wallet.helper"));
    EXPECT_FALSE(p.find("nv.wallet.use"));
}

TEST(WalletPageViewTest, TheHelperLineSaysEmptyLowOrHowLong)
{
    WalletPageData d = pageData(0);
    EXPECT_EQ(WalletPageView::helperLine(d, "off"), nv::tr(QStringLiteral("wallet3.empty.text")));
    d = pageData(5000);
    EXPECT_EQ(WalletPageView::helperLine(d, "off"), nv::tr(QStringLiteral("wallet3.low.text"), d.balance));
    d = pageData(50000);
    EXPECT_FALSE(WalletPageView::helperLine(d, "off"));
    d.aboutMinutes = QStringLiteral("About 500 minutes");
    EXPECT_EQ(WalletPageView::helperLine(d, "off"), "About 500 minutes");
    d.message = "off";
    EXPECT_FALSE(WalletPageView::helperLine(d, "off"));
}

TEST(WalletPageViewTest, DetailsStayOpenForTheNextPage)
{
    Page p;
    EXPECT_FALSE(p.find("nv.wallet.detailsBody"));
    QTest::mouseClick(p.find("nv.wallet.details"), Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_TRUE(p.find("nv.wallet.detailsBody"));
    EXPECT_EQ(p.prefs.boolValue(WalletPageView::kDetailsKey), true);

    p.make(p.view->inputs());
    EXPECT_TRUE(p.view->detailsOpen());
    EXPECT_TRUE(p.find("nv.wallet.link.refunds"));
}
