/*
 * Checks the readers that turn device JSON into records, alerts and text keys. The types have
 * similar fields but follow different rules, so one must not be changed to match another without
 * looking at both: given the same two reasons, DeviceInfo takes protection_reason and
 * AccountDevice takes reason. The tests stand alone, each feeding literal JSON to a reader and
 * checking what was kept, replaced or dropped.
 */
#include "core/account/AccountDevice.h"
#include "core/account/DeviceInfo.h"
#include "core/account/NVDeepDevice.h"
#include "core/account/NVDeviceAlert.h"
#include "support/JsonText.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QJsonObject obj(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(DeviceInfoTest, ReadsDevices)
{
    EXPECT_FALSE(DeviceInfo::fromJson(obj(R"({"name": "x"})")));
    const auto on = DeviceInfo::fromJson(obj(R"({"id": "d1", "protection": "on", "off_since": 1700000000})"));
    EXPECT_EQ(on->name, u"Unnamed device");
    // The JSON has a date, but it counts only while protection is off.
    EXPECT_FALSE(on->offSince);
    const auto off = DeviceInfo::fromJson(obj(R"({"id": "d1", "protection": "off", "off_since": 1700000000,
        "off_confirmed": "false", "asleep": "yes", "asleep_since": 1700000001, "reason": "r", "protection_reason": "pr",
        "offline": 1, "not_confirmed": false, "not_confirmed_since": 5})"));
    EXPECT_EQ(off->offSince, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_FALSE(off->offConfirmed);
    EXPECT_TRUE(off->asleep);
    EXPECT_TRUE(off->asleepSince);
    EXPECT_EQ(off->reason, u"pr");
    // The number 1 is taken as true, as "yes" is for asleep and "false" as false for
    // off_confirmed.
    EXPECT_EQ(off->offline, true);
    // As with off_since, a date is dropped when the state it belongs to is not set.
    EXPECT_FALSE(off->notConfirmedSince);
    // The number 3 and the object without an id are skipped. An id given as the number 7 is
    // accepted.
    EXPECT_EQ(DeviceInfo::list(test::json(R"([{"id": "a"}, 3, {"x": 1}, {"id": 7}])")).size(), 2);
    EXPECT_TRUE(DeviceInfo::list(test::json(R"({"id": "a"})")).isEmpty());
}

TEST(DeviceInfoTest, Detail)
{
    // A fixed zone keeps the 14:05 below from shifting with the computer's own.
    const QTimeZone utc(QByteArrayLiteral("UTC"));
    const auto detail = [&](const char* json) { return DeviceInfo::fromJson(obj(json))->detail(utc); };
    EXPECT_EQ(detail(R"({"id": "a", "platform": "MacOS"})"), u"Linux");
    EXPECT_EQ(detail(R"({"id": "a", "platform": "ChromeOS"})"), u"ChromeOS");
    // Only "ios" is the iPhone's platform in a device record; "iphone" is not in its table.
    EXPECT_EQ(detail(R"({"id": "a", "platform": "iPhone"})"), u"iPhone");
    EXPECT_EQ(detail(R"({"id": "a", "platform": "iphone"})"), u"iphone");
    EXPECT_EQ(detail(R"({"id": "a", "platform": "<b>x</b>"})"), u"<b>x</b>");
    // The parts are joined in a set order: platform, model, last seen, protection. Missing ones
    // leave no dot behind.
    EXPECT_EQ(detail(R"({"id": "a", "platform": "ios", "model": "iPhone 15", "protection": "partial"})"),
              u"iPhone · iPhone 15 · protection partly on");
    EXPECT_EQ(detail(R"({"id": "a", "platform": "windows", "last_seen": "2026-03-03T14:05:00Z", "protection": "off"})"),
              u"Windows · seen 3 Mar, 14:05 · protection off");
    // Protection that is on is the normal state and adds no words, so nothing is left to show.
    EXPECT_EQ(detail(R"({"id": "a", "protection": "on"})"), u"");
}

TEST(AccountDeviceTest, ReadsEntries)
{
    const auto d = AccountDevice::fromJson(obj(R"({"id": "a", "reason": "r", "protection_reason": "pr",
        "deep_focus": "paused", "protection": "off", "off_confirmed": false})"));
    EXPECT_EQ(d->reason, u"r");
    // "paused" is not among the accepted values and reads as absent, where "stopped" is kept.
    EXPECT_FALSE(d->deepFocus);
    // This compares with false, as the field may also be absent, and that is a different answer.
    EXPECT_EQ(d->offConfirmed, false);
    EXPECT_EQ(AccountDevice::fromJson(obj(R"({"id": "a", "deep_focus": "stopped"})"))->deepFocus, u"stopped");
    EXPECT_FALSE(AccountDevice::fromJson(obj(R"({"id": "a", "deep_focus": ""})"))->deepFocus);
    EXPECT_FALSE(AccountDevice::fromJson(obj(R"({"name": "a"})")));
}

TEST(NVDeviceAlertTest, ListsAlertsByDevice)
{
    const auto list = NVDeviceAlert::list(test::json(R"({"M2": {"asleep": true}, "M1": {"silent": true, "since": 1700000000}, "M3": "x"})"));
    // M3 holds a string and not an object, so it is dropped. The rest come in order of id, which
    // puts M1 first although M2 is written first.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].deviceID, u"M1");
    EXPECT_TRUE(list[0].silent);
    EXPECT_FALSE(list[0].asleep);
    EXPECT_EQ(list[0].since, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_TRUE(list[1].asleep);
    EXPECT_FALSE(list[1].name);
    EXPECT_TRUE(NVDeviceAlert::list(test::json("[1]")).isEmpty());
    EXPECT_TRUE(NVDeviceAlert::list(QJsonValue()).isEmpty());
    EXPECT_EQ(NVDeepDevice::reasonKey(QStringLiteral("needs_usage")), u"mac.deepDevice.reason.usage");
    // Reason codes are matched by exact case, and an unknown one gives no key, so the caller needs
    // a fallback.
    EXPECT_FALSE(NVDeepDevice::reasonKey(QStringLiteral("NEEDS_USAGE")));
}
