// What the Deep Focus confirm sheet says before a session: its rows by the
// account's devices, open grants and the cancel window; the site count; and
// whether it may start, signed in or not, with or without prices.
#include "core/focus/DeepConfirmModel.h"
#include "core/focus/DeepStakeModel.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;
using Row = DeepConfirmModel::Row;

namespace {

const V3Words kConfirmW{QStringLiteral("en")};

// Prices with a break on sale for 9900 minor units, which is 99.00 at two decimals, and a cancel
// window of the given length. The result of from is dereferenced unchecked, so the object has to
// stay one that it accepts.
V3Pricing confirmPricing(int cancelSeconds)
{
    return *V3Pricing::from(QJsonObject{
        {"rate_version", "t"},
        {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}, {"decimals", 2}}},
        {"rules", QJsonObject{{"cancel_start_seconds", cancelSeconds}}},
        {"items", QJsonArray{QJsonObject{{"item", "break"}, {"breakable", true}, {"amount_minor", 9900}}}}});
}

AccountDevice device(const char* id, const char* platform)
{
    AccountDevice d;
    d.id = QString::fromLatin1(id);
    d.platform = QString::fromLatin1(platform);
    return d;
}

// The plain case from which each test departs: 25 minutes starting at 10:00 UTC, signed in, with
// prices and a cancel window of 0. No devices or grants are filled in, so a test adds the ones it
// is about.
DeepConfirmModel::Input confirmInput()
{
    DeepConfirmModel::Input in;
    in.w = kConfirmW;
    in.minutes = 25;
    in.now = QDateTime(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());
    in.tz = QTimeZone::utc();
    in.linked = true;
    in.deviceID = QStringLiteral("mac-1");
    in.pricing = confirmPricing(0);
    return in;
}

// Expected texts are looked up by key in the same English words the model is given. A reworded
// text therefore leaves the tests alone, while a wrong key or argument fails them.
QString t(const char* key, const QuobiStrings::Args& args = {})
{
    return kConfirmW.t(QString::fromLatin1(key), args);
}

} // namespace

TEST(DeepConfirmModelTest, TheRowsFollowTheAccountTheGrantsAndTheCancelWindow)
{
    using Arg = QuobiStrings::Arg;
    const QString thisDevice = t("deep.thisDevice");
    struct Case {
        const char* what;
        std::function<void(DeepConfirmModel::Input&)> change;
        QList<QString> extra; // the rows between the fixed four and the last
    };
    // Each case changes the plain input in one respect and lists the rows this adds, in their
    // order. A lone device adds none, a phone adds a second row after the list of devices, and a
    // cancel window of 120 seconds adds a row where 0 adds none.
    const Case cases[] = {
        {"one device", [](auto& in) { in.devices = {device("mac-1", "linux")}; }, {}},
        {"two devices, no phone",
         [](auto& in) { in.devices = {device("mac-1", "linux"), device("w", "windows")}; },
         {t("deep.c4AllDevices", {Arg::text(thisDevice + ", Windows")})}},
        {"a phone among them",
         [](auto& in) { in.devices = {device("mac-1", "linux"), device("p", "iPhone")}; },
         {t("deep.c4AllDevices", {Arg::text(thisDevice + ", iPhone")}), t("deep.iphoneJoins")}},
        {"two open grants: the first",
         [](auto& in) {
             // Both grants end 600 seconds after 10:00, so the row reads 10:10. There is one row
             // for the two of them, and it names the first in the list.
             const QDateTime at = in.now.addSecs(600);
             in.openGrants = {V3OpenGrant{QStringLiteral("yt"), at}, V3OpenGrant{QStringLiteral("ig"), at}};
         },
         {t("deep.paidRunning", {Arg::text(QStringLiteral("YouTube")), Arg::text(QStringLiteral("10:10"))})}},
        {"cancel window 120", [](auto& in) { in.pricing = confirmPricing(120); }, {t("deep.cancelInfo", {Arg::number(120)})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeepConfirmModel::Input in = confirmInput();
        c.change(in);
        const DeepConfirmModel m = DeepConfirmModel::make(in);
        // Four fixed rows, the extra ones and a closing row: the case with a phone has 5 + 2 = 7,
        // with its extras at 4 and 5. This is an ASSERT because the lines below index into the
        // rows and must not run past a shorter list.
        ASSERT_EQ(m.rows.size(), 5 + c.extra.size());
        EXPECT_EQ(m.rows[0], (Row{Row::Kind::ok, t("deep.r.mac1"), std::nullopt}));
        EXPECT_EQ(m.rows[1].kind, Row::Kind::lock);
        EXPECT_EQ(m.rows[2].text, t("deep.r.callsComputer"));
        EXPECT_EQ(m.rows[3].text, t("deep.r.computerExit"));
        for (int i = 0; i < c.extra.size(); ++i)
            EXPECT_EQ(m.rows[4 + i].text, c.extra[i]);
        EXPECT_EQ(m.rows.last().text, t("mc.deep.r.macQuit2"));
    }

    // Without prices the lock row says there is no break here.
    DeepConfirmModel::Input bare = confirmInput();
    bare.pricing.reset();
    const DeepConfirmModel m = DeepConfirmModel::make(bare);
    // The break text goes in the lock row itself, so the row keeps its place and kind and only its
    // words change.
    EXPECT_EQ(m.rows[1], (Row{Row::Kind::lock, t("deep.noBreakHere"), std::nullopt}));
    // and no other row offers a break.
    for (const Row& row : m.rows)
        EXPECT_NE(row.text, t("deep.r.computerExit"));
}

TEST(DeepConfirmModelTest, TitleSitesAndWhetherItMayStart)
{
    DeepConfirmModel::Input in = confirmInput();
    in.allowedSites = {QStringLiteral("a.com"), QStringLiteral("b.com")};
    DeepConfirmModel m = DeepConfirmModel::make(in);
    // The title names the time of the end, not the length: 10:00 plus 25 minutes is 10:25.
    EXPECT_EQ(m.title, t("deep.confirmTitle", {QuobiStrings::Arg::text(QStringLiteral("10:25"))}));
    EXPECT_EQ(m.siteCount, t("deep.macSiteCount", {QuobiStrings::Arg::number(2), QuobiStrings::Arg::number(20)}));
    EXPECT_TRUE(m.canAddSite);
    EXPECT_TRUE(m.canStart);
    EXPECT_FALSE(m.needsOnline);

    in.minutes = 0; // until 07:00 the next morning
    EXPECT_EQ(DeepConfirmModel::make(in).title, t("deep.confirmTitle", {QuobiStrings::Arg::text(QStringLiteral("07:00"))}));

    // The two sites already allowed and these 18 make 20, the limit named in the site count above,
    // so there is no room for another.
    for (int i = 0; i < 18; ++i)
        in.allowedSites << QStringLiteral("s%1.com").arg(i);
    EXPECT_FALSE(DeepConfirmModel::make(in).canAddSite);

    // Starting needs both prices and a signed-in account, and each lack has its own text. Here the
    // account is still linked, so the missing prices alone ask the user to go online.
    in.pricing.reset();
    m = DeepConfirmModel::make(in);
    EXPECT_FALSE(m.canStart);
    EXPECT_EQ(m.needsOnline, t("deep.needsOnline"));
    in.linked = false;
    // The prices are put back so that the missing sign-in is the one thing left to stop the start.
    in.pricing = confirmPricing(0);
    m = DeepConfirmModel::make(in);
    EXPECT_FALSE(m.canStart);
    EXPECT_EQ(m.needsOnline, t("deep.needsSignIn"));
}

TEST(DeepConfirmModelTest, WhereTheDesktopHidesNothingNoRowSaysItDoes)
{
    const QString hides = t("deep.r.mac1"), covers = t("deep.takeover.wayland");
    for (const bool canHide : {true, false}) {
        SCOPED_TRACE(canHide);
        DeepConfirmModel::Input in = confirmInput();
        in.canHide = canHide;
        // The first row follows canHide: it says that apps are hidden where the desktop can do so,
        // and otherwise gives the takeover text.
        EXPECT_EQ(DeepConfirmModel::make(in).rows[0].text, canHide ? hides : covers);
        QStringList mine;
        // The rules model gets the same prices and the same flag, and its rows for this device
        // must agree with the confirm sheet. If no device were marked isMe, the list would stay
        // empty and one of the two checks below would fail in either pass.
        for (const DeepRulesModel::Device& d : DeepRulesModel(V3Words{"en"}, in.pricing, canHide).devices)
            if (d.isMe)
                mine = d.rows;
        EXPECT_EQ(mine.contains(hides), canHide);
        EXPECT_EQ(mine.contains(covers), !canHide);
    }
}
