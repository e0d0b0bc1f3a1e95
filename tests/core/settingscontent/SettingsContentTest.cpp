/*
 * Builds device, wallet, update and account facts by hand, passes them to the settings content
 * functions and compares the returned wording with exact English text. Each time-dependent call
 * gets its current time from the test, so the expected clock times can be worked out from one
 * fixed moment. Many tests run a table of cases in which one fact changes the line, and the order
 * of the rows shows which fact wins. The remaining tests cover the removal facts, the footer and
 * legal texts, and which sections an edition shows.
 */
#include "core/settingscontent/NVBeforeYouGo.h"
#include "core/settingscontent/SettingsContent.h"

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::SettingsContent;

namespace {

// 18:00 in local time, because the lines print wall-clock hours. Every expected time is an offset
// from it: one hour back reads 17:00, and 1800 seconds ahead reads 18:30.
const QDateTime kNow(QDate(2026, 5, 4), QTime(18, 0), Qt::LocalTime);

// Makes a device that reports protection on and nothing else, so a test sets only the facts it is
// about. Passing std::nullopt means the device has reported no protection state, which is not the
// same as "off".
DeviceInfo info(const QString& id, std::optional<QString> protection = QStringLiteral("on"))
{
    DeviceInfo d;
    d.id = id;
    d.name = id;
    d.protection = std::move(protection);
    return d;
}

// Returns the sub line of one row. QList::value gives a default row when the index is out of
// range, so a missing row shows up as an empty string in the comparison instead of an invalid
// access.
QString line(const DeviceRowsInput& in, int row = 0)
{
    return deviceRows(in).value(row).sub;
}

} // namespace

TEST(SettingsContentTest, DeviceLinesFollowEachFactInTheirOrder)
{
    DeviceRowsInput in;
    in.now = kNow;
    in.language = "en";
    EXPECT_TRUE(deviceRows(in).isEmpty());

    struct Case {
        const char* name;
        DeviceInfo device;
        const char* sub;
    };
    // With no protection state, a last-seen time is still enough to replace "Not reported yet":
    // 18:00 less 3600 seconds gives "Last seen at 17:00".
    DeviceInfo seen = info("seen", std::nullopt);
    seen.lastSeen = kNow.addSecs(-3600);
    DeviceInfo prot = info("prot");
    prot.lastSeen = kNow.addSecs(-3600);
    // Off but explicitly unconfirmed reads "Checking…". The last sync is only 60 seconds old, so
    // it is the offline flag, not the age, that brings in "Not synced since 17:59."
    DeviceInfo checking = info("checking", QStringLiteral("off"));
    checking.offConfirmed = false;
    checking.offline = true;
    checking.lastSync = kNow.addSecs(-60);
    DeviceInfo off = info("off", QStringLiteral("off"));
    off.offSince = kNow.addSecs(-2 * 3600);
    off.notConfirmed = true; // an off device never takes the unconfirmed part
    // Off, offline and two hours without a sync would each add wording of their own. Being asleep
    // has to silence all of them.
    DeviceInfo asleep = info("asleep", QStringLiteral("off"));
    asleep.asleep = true;
    asleep.offline = true;
    asleep.lastSync = kNow.addSecs(-7200);
    DeviceInfo unconfirmed = info("unconfirmed");
    unconfirmed.notConfirmed = true;
    // These two sit on either side of the half-hour limit. A sync at 17:31 is 29 minutes old and
    // adds nothing, while one at 17:30 is exactly 30 minutes old and already counts as out of
    // touch.
    DeviceInfo late29 = info("late29");
    late29.lastSync = kNow.addSecs(-29 * 60);
    DeviceInfo late30 = info("late30");
    late30.lastSync = kNow.addSecs(-30 * 60);
    const Case cases[] = {
        {"not reported", info("none", std::nullopt), "Not reported yet"},
        {"last seen", seen, "Last seen at 17:00"},
        {"protected, seen", prot, "Protected · last seen at 17:00"},
        {"off not confirmed, out of touch", checking, "Checking… · Not synced since 17:59."},
        {"off since", off, "Protection off since 16:00"},
        {"asleep: its line alone", asleep, "Asleep"},
        {"not confirmed", unconfirmed, "Protected · Not confirmed yet"},
        {"29 minutes: in touch", late29, "Protected"},
        {"30 minutes: out of touch", late30, "Protected · Not synced since 17:30."},
    };
    for (const Case& c : cases) {
        // The store is replaced for each case, so row 0 is the device under test; the time and
        // language set above stay in force.
        in.store = {c.device};
        EXPECT_EQ(line(in).toStdString(), c.sub) << c.name;
    }
}

// This computer's row reads its own state, as every other screen does, over
// what the account last heard of it; other devices keep their records.
TEST(SettingsContentTest, ThisComputersRowFollowsItsOwnProtection)
{
    DeviceInfo here = info("here");
    here.thisDevice = true;
    DeviceInfo hereOff = info("here", QStringLiteral("off"));
    hereOff.thisDevice = true;
    hereOff.offConfirmed = false;
    // The first two rows have the local state contradict the record in both directions. An unset
    // local state leaves the record in charge, and the last row shows that a local "off" doesn't
    // reach a device that isn't this one.
    const struct {
        DeviceInfo device;
        std::optional<bool> protectedHere;
        const char* sub;
        std::optional<bool> on;
    } cases[] = {
        {here, false, "Protection off", false},
        {hereOff, true, "Protected", true},
        {here, std::nullopt, "Protected", true},
        {info("other"), false, "Protected", true},
    };
    for (const auto& c : cases) {
        DeviceRowsInput in;
        in.now = kNow;
        in.language = "en";
        in.store = {c.device};
        in.thisDeviceProtected = c.protectedHere;
        const DeviceRow row = deviceRows(in).value(0);
        EXPECT_EQ(row.sub.toStdString(), c.sub) << c.device.id.toStdString();
        // The device carried in the row must agree with its text, since code that reads
        // protectionOn would otherwise still see the account's older record.
        EXPECT_EQ(row.device.protectionOn, c.on) << c.device.id.toStdString();
    }
}

TEST(SettingsContentTest, ServerTimesMoveOntoThisClockFromTwoSecondsAndTheFirstDuplicateCounts)
{
    DeviceRowsInput in;
    in.now = kNow;
    in.language = "en";
    DeviceInfo off = info("phone", QStringLiteral("off"));
    // One second past the hour makes the shift visible: an offset of 1.9 leaves 16:00:01 alone,
    // and an offset of 2 turns it into 15:59:59. The offset is subtracted, so -3600 moves the time
    // forward to 17:00:01.
    off.offSince = QDateTime(QDate(2026, 5, 4), QTime(16, 0, 1), Qt::LocalTime);
    // Same id as the first entry but with its own last-seen time. If that time were used, the
    // second row would end in "last seen at 18:00".
    DeviceInfo second = info("phone");
    second.lastSeen = kNow;
    in.store = {off, second};

    in.clockOffset = 1.9;
    QList<DeviceRow> rows = deviceRows(in);
    // Duplicates are not merged, so both rows must exist before they are indexed.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].device.offSince, off.offSince);
    EXPECT_EQ(rows[0].sub, "Protection off since 16:00");
    // The second row's own facts, but the last seen of the first entry (none).
    EXPECT_EQ(rows[1].sub, "Protected");

    in.clockOffset = 2;
    rows = deviceRows(in);
    EXPECT_EQ(rows[0].device.offSince, off.offSince->addSecs(-2));
    in.clockOffset = -3600;
    EXPECT_EQ(deviceRows(in)[0].sub, "Protection off since 17:00");
}

TEST(SettingsContentTest, TheWarningIsAboutTheFirstAwakeConfirmedOffDevice)
{
    // Builds a row with an empty sub line, so offDevice has to decide from the device's facts and
    // not from any wording.
    const auto row = [](const char* id, std::optional<bool> on, std::optional<bool> confirmed, bool asleep = false,
                        bool here = false) {
        NVDevice d;
        d.id = id;
        d.protectionOn = on;
        d.offConfirmed = confirmed;
        d.asleep = asleep;
        d.isThisDevice = here;
        return DeviceRow{d, {}};
    };
    // Each row fails for a different reason: state unknown, off but unconfirmed, off but asleep,
    // and off but this very computer. With nobody left, the result is empty.
    EXPECT_FALSE(offDevice({row("a", std::nullopt, {}), row("b", false, false), row("c", false, true, true),
                            row("here", false, true, false, true)}));
    // An unset confirmation counts as confirmed; only an explicit false holds the warning back.
    // Both b and c qualify, and b wins because it comes first.
    EXPECT_EQ(offDevice({row("a", true, {}), row("b", false, {}), row("c", false, true)})->id, "b");
}

TEST(SettingsContentTest, SignOutNamesThePaidPlacesStillOpenInTheirOrder)
{
    const QString base =
        "Protection stays on. Only the wallet and syncing stop on this computer until you sign in again.";
    EXPECT_EQ(signOutMessage({}, kNow), base);
    // A place whose time ends exactly now is already closed, like one that ended a minute ago, so
    // the paid sentence is left out altogether.
    EXPECT_EQ(signOutMessage({{"yt", kNow}, {"ig", kNow.addSecs(-60)}}, kNow), base);
    // The map sorts by key, so its own order would start with aa and ig. The message instead puts
    // YouTube, Instagram and Shorts and Reels first, then the others alphabetically. An unknown id
    // is shown as it stands, and a site loses its "site:" prefix.
    const QMap<QString, QDateTime> paid{{"ig", kNow.addSecs(1800)},      {"site:example.com", kNow.addSecs(600)},
                                        {"yt", kNow.addSecs(3600)},      {"zz", kNow.addSecs(60)},
                                        {"aa", kNow.addSecs(120)},       {"vert", kNow.addSecs(900)}};
    EXPECT_EQ(signOutMessage(paid, kNow),
              base + " Paid time open on this computer (YouTube until 19:00, Instagram until 18:30, Shorts and Reels "
                     "until 18:15, aa until 18:02, example.com until 18:10, zz until 18:01) closes now; it keeps "
                     "running on your other devices.");
}

TEST(SettingsContentTest, TheUpdateLineTakesTheFirstRuleThatHolds)
{
    struct Case {
        const char* name;
        UpdateLineInput in;
        const char* line;
    };
    // A single-digit hour and minute, so the expected "09:07" also covers the zero padding.
    const QDateTime checked(QDate(2026, 5, 4), QTime(9, 7), Qt::LocalTime);
    // The values are positional: download failure, check error, version ready to install, version
    // in use, reason updates are off, time of the last check. Rows keep lower-ranking values
    // filled in, so the first one has five competing facts and must still show the failure. A
    // "dev" version drops the "You have" sentence.
    const Case cases[] = {
        {"failed", {"Download failed.", "Feed unreadable.", "1.5", "1.4", {}, checked}, "Download failed."},
        {"check error", {{}, "Feed unreadable.", "1.5", "1.4", {}, checked}, "Feed unreadable."},
        {"ready", {{}, {}, "1.5", "1.4", {}, checked},
         "You have 1.4. Checked before it installs: signed with the release key, and its digest matches."},
        {"ready, dev", {{}, {}, "1.5", "dev", {}, {}},
         "Checked before it installs: signed with the release key, and its digest matches."},
        {"off", {{}, {}, {}, "dev", "Updates are off in a development build.", checked},
         "Updates are off in a development build."},
        {"checked", {{}, {}, {}, "1.4", {}, checked}, "Checks every hour · last at 09:07."},
        {"never checked", {{}, {}, {}, "1.4", {}, {}}, "Checks every hour."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(appUpdateLine(c.in).toStdString(), c.line) << c.name;
    EXPECT_EQ(engineRowSub(true, true, 47), "This app carries v47. Updating asks for your password once.");
    EXPECT_EQ(engineRowSub(false, false, 47), "Up to date with this app.");
}

TEST(SettingsContentTest, TheWeeklyLineAsksForAnEmailOnlyWhenTheRecordHasNone)
{
    const QString weekly = ": minutes, free minutes taken, wallet and focus, as a statement.";
    // An unset second argument means it isn't known whether there is an email, so the line doesn't
    // ask for one. Only an explicit false adds the request.
    EXPECT_EQ(weeklySub(std::nullopt, std::nullopt, 45), "Once a week" + weekly);
    EXPECT_EQ(weeklySub("Monday 08:00", true, 45), "Every Monday 08:00" + weekly);
    // The last number chooses where the reader is sent: from 36 it is Settings › Account, and at
    // 35 it is still the account page.
    EXPECT_EQ(weeklySub(std::nullopt, false, 36), "Once a week" + weekly + " Add an email in Settings › Account to get it.");
    EXPECT_EQ(weeklySub(std::nullopt, false, 35),
              "Once a week" + weekly + " Add an email address on your account page to get it.");
}

TEST(SettingsContentTest, TheVersionLineNamesADevelopmentBuildOrTheNumberedOne)
{
    // "dev" replaces both the version and the build number, so the "0" isn't printed. An engine
    // version of 0 is printed as it is, as v0.
    EXPECT_EQ(versionLine("Norvale", "dev", "0", 45), "Norvale · development build · engine v45 · by Orvanta");
    EXPECT_EQ(versionLine("Norvale Test", "1.4.2", "212", 0), "Norvale Test 1.4.2 (212) · engine v0 · by Orvanta");
    EXPECT_EQ(sellerLines({}), QStringList{"The seller's address and our grievance officer are on the contact page."});
    EXPECT_EQ(sellerLines({"Orvanta Ltd, Pune"}), QStringList{"Orvanta Ltd, Pune"});
    const auto links = legalLinks();
    // This has to stop the test on a wrong count, because first() and last() below need a list
    // that isn't empty.
    ASSERT_EQ(links.size(), 6);
    EXPECT_EQ(links.first().first, "Terms of Service");
    EXPECT_TRUE(links.last().second.path().endsWith("/norvale/legal/trademarks"));
}

TEST(SettingsContentTest, TheBeforeYouGoFactsHoldTwoToFourLines)
{
    const QString open = "Shorts and Reels open again on this computer, with no limit.";
    const QString money = "Your wallet stays on your account for your other devices.";
    const QString now = "Removal starts right away.";
    const QString wait = "The wait is drawn at random, 14 to 23 hours, starting now. Then you have 90 minutes to "
                         "confirm. It asks for your password. You can cancel during the wait.";
    // The opening line and the removal line are present in every combination; the day count and
    // the wallet line are optional, which gives two to four lines. Zero or negative days leave out
    // the count, so -3 gives the same two-line shape.
    EXPECT_EQ(NVBeforeYouGo::facts(0, false, false, "en"), (QStringList{open, now}));
    EXPECT_EQ(NVBeforeYouGo::facts(-3, false, true, "en"), (QStringList{open, wait}));
    // One day takes the singular, and with the wallet line and the wait this is the full set of
    // four, in order.
    EXPECT_EQ(NVBeforeYouGo::facts(1, true, true, "en"),
              (QStringList{"You've been on track for 1 day.", open, money, wait}));
    EXPECT_EQ(NVBeforeYouGo::facts(12, true, false, "en").first(), "You've been on track for 12 days.");
}

TEST(SettingsContentTest, TheTestEditionSwapsTheInvitationsForItsOwnSection)
{
    // The second argument says whether this is the test edition. These sections ignore it,
    // "testbuild" needs it, and the two invitation sections appear only without it.
    for (const char* id : {"selfcheck", "weekly", "remove", "account"}) {
        EXPECT_TRUE(sectionShown(id, true)) << id;
        EXPECT_TRUE(sectionShown(id, false)) << id;
    }
    EXPECT_TRUE(sectionShown("testbuild", true));
    EXPECT_FALSE(sectionShown("testbuild", false));
    for (const char* id : {"invite", "stop-friend"}) {
        EXPECT_FALSE(sectionShown(id, true)) << id;
        EXPECT_TRUE(sectionShown(id, false)) << id;
    }
}
