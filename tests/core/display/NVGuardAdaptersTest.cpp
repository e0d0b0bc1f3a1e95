/*
 * Checks how raw guard values become what the screen shows: the state of the two doors, the device
 * list and the wallet text. The adapters get the current moment and the language as arguments
 * where they matter, so fixed dates give repeatable results. Times are set on a day when Berlin's
 * clocks change, which exposes arithmetic that takes a day for 24 hours. The device rows join two
 * sources by id, and the account's clock offset corrects the times taken from the store.
 */
#include "core/display/NVGuardAdapters.h"

#include "core/display/NVDoorWords.h"
#include "core/l10n/NVText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using DK = NVDoorStatus::Kind;

const QTimeZone kBerlin("Europe/Berlin");
// Sunday 2026-03-29, the day Berlin's clocks go forward: 10:00 local (08:00 UTC).
const QDateTime kDstDay(QDate(2026, 3, 29), QTime(10, 0), kBerlin);
QDateTime local(int day, int h, int m = 0) { return QDateTime(QDate(2026, 3, day), QTime(h, m), kBerlin); }

// Builds an adjustment for the same date as kDstDay that closes the first door. Whether days is
// set matters: with 4 the now door is expected to read shut(4).
NVDayAdjust door1Closed(std::optional<qint64> days = {})
{
    NVDayAdjust a;
    a.day = QStringLiteral("2026-03-29");
    a.kind = NVDayAdjust::Kind::tighten;
    a.seconds = 300;
    a.door1Closed = true;
    a.days = days;
    return a;
}

AccountDevice device(const QString& id, std::optional<QString> name = {}, std::optional<QString> protection = {})
{
    AccountDevice d;
    d.id = id;
    d.name = name;
    d.protection = protection;
    return d;
}

// The common starting point: the first door is unused for yt and used up for ig and vert, and two
// passes are left. Tests change only what their case needs.
NVGuardValues values()
{
    NVGuardValues g;
    g.zone = kBerlin;
    g.lastRefresh = kDstDay;
    g.emergencyAvailable = {{QStringLiteral("yt"), true}, {QStringLiteral("ig"), false}, {QStringLiteral("vert"), false}};
    g.passesLeft = 2;
    return g;
}

TEST(NVGuardAdaptersTest, NowDoor)
{
    struct Row {
        const char* name;
        std::function<void(NVGuardValues&)> set;
        QString target;
        NVDoorStatus want;
    };
    // A used door returns at the later of the next local midnight and igResetAt. A reset at 23:00
    // tonight therefore still gives midnight on the 30th, while one at 15:00 on the 30th gives
    // 15:00.
    const std::vector<Row> rows{
        {"available", [](NVGuardValues&) {}, QStringLiteral("yt"), NVDoorStatus::available(tr(QStringLiteral("door.1.tag")))},
        // 86,400 s after today's start would be 01:00 on the next day here.
        {"used, no day running, across the clock change", [](NVGuardValues&) {}, QStringLiteral("ig"),
         NVDoorStatus::used(local(30, 0))},
        {"used, day ends tonight", [](NVGuardValues& g) { g.igResetAt = local(29, 23); }, QStringLiteral("ig"),
         NVDoorStatus::used(local(30, 0))},
        {"used, day ends tomorrow afternoon", [](NVGuardValues& g) { g.igResetAt = local(30, 15); },
         QStringLiteral("ig"), NVDoorStatus::used(local(30, 15))},
        {"open door wins over the closed adjustment",
         [](NVGuardValues& g) {
             // An emergency with 100 seconds left makes the door open until now + 100 s, even
             // though the adjustment below says it is closed.
             g.yt = PlatformStatus::emergency(100);
             g.dayAdjust = door1Closed();
         },
         QStringLiteral("yt"), NVDoorStatus::open(kDstDay.addSecs(100))},
        {"shut after hard days",
         [](NVGuardValues& g) {
             g.dayAdjust = door1Closed(4);
         },
         QStringLiteral("yt"), NVDoorStatus::shut(4)},
        {"a later door run leaves the now door to the rules",
         [](NVGuardValues& g) { g.yt = PlatformStatus::pass(60); }, QStringLiteral("yt"),
         NVDoorStatus::available(tr(QStringLiteral("door.1.tag")))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh values for each row, so one row's changes cannot leak into the next.
        NVGuardValues g = values();
        row.set(g);
        EXPECT_EQ(NVGuardAdapters::nvDoors(g, row.target, kDstDay, QStringLiteral("en")).now, row.want);
    }
}

TEST(NVGuardAdaptersTest, LaterDoor)
{
    const QString en = QStringLiteral("en");
    NVGuardValues g = values();
    const QString two = tr(QStringLiteral("door.2.tag"), QStringLiteral("2"));
    EXPECT_EQ(NVGuardAdapters::nvDoors(g, QStringLiteral("yt"), kDstDay, en).later, NVDoorStatus::available(two));

    // A negative count is shown as "0", not "-1", and the weekday of the next free pass is added
    // to the text.
    g.passesLeft = -1;
    g.nextPassFreeAt = local(31, 9); // a Tuesday
    const QString back = tr(QStringLiteral("mac.door.nextBack"), QStringLiteral("Tue"));
    EXPECT_EQ(NVGuardAdapters::nvDoors(g, QStringLiteral("yt"), kDstDay, en).later,
              NVDoorStatus::none(tr(QStringLiteral("door.2.tag"), QStringLiteral("0")) + back));
    // Hindi interface: the Hindi short weekday; any other language: English.
    const NVDoorStatus hindi = NVGuardAdapters::nvDoors(g, QStringLiteral("yt"), kDstDay, QStringLiteral("hi")).later;
    EXPECT_TRUE(hindi.detail.endsWith(tr(QStringLiteral("mac.door.nextBack"), QStringLiteral("मंगल"))))
        << hindi.detail.toStdString();
    EXPECT_EQ(NVDoorWords::weekday(local(31, 9), QStringLiteral("es"), kBerlin), u"Tue");

    // The pass runs from 600 to 720 seconds after now. Before that the door is pending until the
    // start; at exactly 600 it is already open until the end. It takes precedence over passesLeft,
    // which is still -1 here.
    g.pass = PassInfo{QStringLiteral("yt"), kDstDay.addSecs(600), kDstDay.addSecs(720)};
    EXPECT_EQ(NVGuardAdapters::nvDoors(g, QStringLiteral("yt"), kDstDay, en).later,
              NVDoorStatus::pending(kDstDay.addSecs(600)));
    EXPECT_EQ(NVGuardAdapters::nvDoors(g, QStringLiteral("yt"), kDstDay.addSecs(600), en).later,
              NVDoorStatus::open(kDstDay.addSecs(720)));
    // The pass belongs to yt, so another target sees the door as unavailable, with the name of the
    // app that holds it.
    EXPECT_EQ(NVGuardAdapters::nvDoors(g, QStringLiteral("vert"), kDstDay, en).later,
              NVDoorStatus::unavailable(tr(QStringLiteral("mac.door.passFor"), QStringLiteral("YouTube"))));
}

TEST(NVGuardAdaptersTest, DevicesMergeTheFileWithTheStore)
{
    NVGuardValues g;
    g.account.deviceID = QStringLiteral("mac");
    // The offset is subtracted from store times: t - (-30) gives the t + 30 s expected below.
    g.account.clockOffset = -30;
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'773'144'000, Qt::UTC);

    // The account file decides which rows exist and in what order. The mac has no name here and
    // the phone no protection, to show what is filled in for each.
    g.accountDevices = {device(QStringLiteral("mac"), {}, QStringLiteral("on")),
                        device(QStringLiteral("laptop"), QStringLiteral("Laptop"), QStringLiteral("off")),
                        device(QStringLiteral("phone"), QStringLiteral("Phone"))};

    // Contradicts the file, which says this device is on; its off time and reason must not reach
    // the row.
    DeviceInfo macStore;
    macStore.id = QStringLiteral("mac");
    macStore.protection = QStringLiteral("off");
    macStore.offSince = t;
    macStore.reason = QStringLiteral("store says off");
    DeviceInfo laptopStore;
    laptopStore.id = QStringLiteral("laptop");
    laptopStore.protection = QStringLiteral("off");
    laptopStore.offSince = t;
    laptopStore.offConfirmed = true;
    DeviceInfo phoneStore;
    phoneStore.id = QStringLiteral("phone");
    phoneStore.asleep = true;
    phoneStore.asleepSince = t;
    // A second entry for the same id with a different time, so the result reveals which of the two
    // was used.
    DeviceInfo phoneLater = phoneStore;
    phoneLater.asleepSince = t.addSecs(999);
    g.storeDevices = {macStore, laptopStore, phoneStore, phoneLater};

    const QList<NVDevice> rows = NVGuardAdapters::nvDevices(g);
    // Four store entries share three ids, and the duplicate must not add a row.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, u"Unnamed device");
    EXPECT_TRUE(rows[0].isThisDevice);
    EXPECT_EQ(rows[0].protectionOn, true);
    EXPECT_FALSE(rows[0].offSince) << "the file says on: the store's off details do not count";
    EXPECT_FALSE(rows[0].reason);
    EXPECT_EQ(rows[1].protectionOn, false);
    EXPECT_EQ(rows[1].offSince, t.addSecs(30)) << "moved onto this machine's clock";
    EXPECT_EQ(rows[1].offConfirmed, true);
    EXPECT_FALSE(rows[2].protectionOn);
    EXPECT_TRUE(rows[2].asleep);
    EXPECT_EQ(rows[2].asleepSince, t.addSecs(30)) << "the first store entry wins";

    // An offset as small as 1.5 seconds is ignored and the store time stays exactly t.
    g.account.clockOffset = 1.5;
    EXPECT_EQ(NVGuardAdapters::nvDevices(g)[1].offSince, t);
    // NaN must count as no offset. Comparisons with it are false, so a plain "smaller than the
    // limit" test would not catch it.
    g.account.clockOffset = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(NVGuardAdapters::nvDevices(g)[1].offSince, t);
}

TEST(NVGuardAdaptersTest, WalletText)
{
    NVGuardValues g;
    WalletInfo w;
    w.balanceMinor = 25000;
    g.moneyWallet = w;
    // A balance alone is not enough: without a linked account there is no text.
    EXPECT_FALSE(NVGuardAdapters::nvWalletText(g)) << "not linked";
    g.account.linked = true;
    // The balance is held in minor units, so 25000 becomes 250 in the default currency.
    EXPECT_EQ(NVGuardAdapters::nvWalletText(g), u"₹250");
    g.moneyWallet->currency = MoneyCurrency{QStringLiteral("XYZ"), 2, QStringLiteral("X")};
    // For this currency code the amount is shown undivided behind its own symbol.
    EXPECT_EQ(NVGuardAdapters::nvWalletText(g), u"X25000");
    // An inactive wallet gives no text, even though the account is linked and a balance is
    // present.
    g.moneyWallet->walletActive = false;
    EXPECT_FALSE(NVGuardAdapters::nvWalletText(g));
}

} // namespace
} // namespace nv
