/*
 * Checks how the account file on disk becomes an AccountFile: which of several places it is read
 * from, how loosely typed values are accepted, and what remains when nothing can be read.
 * AccountFile::load takes no arguments and depends on the current engine folder and the version
 * held by RunningEngine, so the fixture sets both before each test. Most tests write a file and
 * load it again; the last one hands JSON and a clock to fromJson and leaves the disk out.
 */
#include "core/account/AccountFile.h"
#include "core/engine/RunningEngine.h"
#include "support/EngineFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using nv::test::EngineFolder;

namespace {

// Values are deliberately of mixed types: truth values as "yes" and "true", a number as padded
// text, and list entries that lack the field they need. A change here has to be matched by the
// counts in FullRecord.
const char* kFull = R"({
  "available": "yes", "linked": true, "device_id": "dev-1", "updated_at": "2026-03-01T10:00:00Z",
  "server_reachable": false, "clock_offset": " -3.5 ",
  "user": {"phone_masked": "+91 •••• 42", "email_masked": "a•••@example.com"},
  "wallet": {"balance": {"minor": 5000, "currency": "INR"}, "settings": {"enabled": true}},
  "pricing": {"rate_version": "r7", "items": [{"item": "minutes.15", "amount_minor": 500}]},
  "intent_paid": [{"intent_id": "i1", "status": "paid"}],
  "disclosures": ["Text", {"text": "Object text"}, {"title": "none"}, 12],
  "refund_url": "https://example.com/refund",
  "devices": [{"id": "d1", "protection": "off"}, {"name": "no id"}],
  "shared_budget": "true",
  "device_alerts": {"d1": {"asleep": true}},
  "spend_returns": [{"intent_id": "s1", "amount_minor": 100}],
  "notices_at": 1700000000
})";

class AccountFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // load() looks in the current engine folder, so this has to come before any test body
        // runs.
        engine.makeCurrent();
        RunningEngine::shared().setVersion(std::nullopt);
    }
    // The shared RunningEngine outlives the fixture. A version left in it would decide which file
    // is read in a later test of the same process.
    void TearDown() override { RunningEngine::shared().setVersion(std::nullopt); }
    QString path(const QString& relative) const { return engine.path() + u'/' + relative; }

    EngineFolder engine;
};

} // namespace

TEST_F(AccountFileTest, FullRecord)
{
    engine.dataFile(QStringLiteral("account.json"), kFull);
    const AccountFile f = AccountFile::load();
    EXPECT_TRUE(f.account.present);
    EXPECT_TRUE(f.account.linked);
    EXPECT_TRUE(f.account.available);
    EXPECT_FALSE(f.account.serverReachable);
    // The file has " -3.5 " as text: the spaces are trimmed and the rest is read as a number.
    EXPECT_EQ(f.account.clockOffset, -3.5);
    EXPECT_EQ(f.account.deviceID, u"dev-1");
    EXPECT_EQ(f.account.identityLine(), u"+91 •••• 42 · a•••@example.com");
    ASSERT_TRUE(f.wallet);
    EXPECT_EQ(f.wallet->balanceMinor, 5000);
    // The balance is kept in hundredths, so 5000 reads as ₹50, with no decimals for a whole
    // amount.
    EXPECT_EQ(f.wallet->balanceText(), u"₹50");
    ASSERT_TRUE(f.pricing);
    EXPECT_EQ(f.pricing->rateVersion, u"r7");
    EXPECT_EQ(f.pricing->minutes().size(), 1);
    EXPECT_EQ(f.intentPaid.size(), 1);
    // Three of the four entries survive: the string, the object's "text", and the number 12 turned
    // into text. The object with only a title has nothing to show and is left out.
    EXPECT_EQ(f.disclosure.lines, (QStringList{QStringLiteral("Text"), QStringLiteral("Object text"), QStringLiteral("12")}));
    EXPECT_EQ(f.disclosure.refundURL, QUrl(QStringLiteral("https://example.com/refund")));
    // The second entry has a name but no id, and a device without an id is dropped.
    ASSERT_EQ(f.devices.size(), 1);
    EXPECT_EQ(f.devices[0].protection, u"off");
    EXPECT_TRUE(f.sharedBudget);
    EXPECT_EQ(f.deviceAlerts.size(), 1);
    EXPECT_EQ(f.spendReturns.size(), 1);
    EXPECT_EQ(f.noticesAt, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_FALSE(f.adjust); // an account-file adjustment needs a valid "until"
}

TEST_F(AccountFileTest, MinimalAndUnlinked)
{
    engine.dataFile(QStringLiteral("account.json"), R"({"linked": false, "wallet": {"balance": {"minor": 1}},
        "devices": [{"id": "d"}], "notices_at": 5, "available": 2, "user": "x", "user_email": "y"})");
    const AccountFile f = AccountFile::load();
    EXPECT_TRUE(f.account.present);
    EXPECT_FALSE(f.account.linked);
    EXPECT_TRUE(f.account.available); // 2 is not a truth value: the default holds
    // The file does hold a wallet and a device, but "linked": false keeps them out of the record.
    EXPECT_FALSE(f.wallet);
    EXPECT_TRUE(f.devices.isEmpty());
    EXPECT_FALSE(f.noticesAt);
    // "user" is a string here and not an object, so no masked phone or email is found and the
    // general words are used. The top-level user_email doesn't stand in for them.
    EXPECT_EQ(f.account.identityLine(), u"your Norvale account");

    engine.dataFile(QStringLiteral("account.json"), R"({"available": "no", "user": {"email_masked": "e"}})");
    EXPECT_FALSE(AccountFile::load().account.available);
    // With only one of phone and email, the line is that one alone, without the dot between.
    EXPECT_EQ(AccountFile::load().account.identityLine(), u"e");
}

TEST_F(AccountFileTest, UnreadableGivesTheEmptyRecord)
{
    const AccountFile empty;
    // Nothing has been written yet, so this is the case of a missing file. It must equal a default
    // record in every field.
    EXPECT_EQ(AccountFile::load(), empty);
    EXPECT_FALSE(empty.account.present);
    // The defaults are hopeful: a missing file by itself must not read as sign-in being
    // unavailable or the server being down.
    EXPECT_TRUE(empty.account.available);
    EXPECT_TRUE(empty.account.serverReachable);

    // Three ways to fail: valid JSON that is not an object, an object cut short, and bytes that
    // are not JSON at all.
    for (const QByteArray& garbage : {QByteArray("[1, 2]"), QByteArray(R"({"linked": tr)"), QByteArray("\xff\xfe garbage")}) {
        engine.dataFile(QStringLiteral("account.json"), garbage);
        EXPECT_EQ(AccountFile::load(), empty) << garbage.constData();
    }
    // A folder where the file should be.
    engine.remove(QStringLiteral("data/account.json"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("account.json"))));
    EXPECT_EQ(AccountFile::load(), empty);
}

TEST_F(AccountFileTest, ChoosesTheFileByVersion)
{
    // The device_id in each file names its place, so the id that comes back tells which file was
    // read.
    engine.file(QStringLiteral("account.json"), R"({"device_id": "top"})");
    engine.dataFile(QStringLiteral("account.json"), R"({"device_id": "data"})");
    const auto device = [] { return AccountFile::load().account.deviceID.value_or(QString()); };

    EXPECT_EQ(device(), u"data"); // no version reported
    // Versions 36 and 35 are the two sides of the change: from 36 the data folder comes first, at
    // 35 the top folder does.
    RunningEngine::shared().setVersion(36);
    EXPECT_EQ(device(), u"data");
    RunningEngine::shared().setVersion(35);
    EXPECT_EQ(device(), u"top");

    // The app's own file wins whatever the version, but never through a link.
    engine.dataFile(QStringLiteral("real.json"), R"({"device_id": "app"})");
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/app"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("data/real.json")), path(QStringLiteral("data/app/account.json"))));
    // Had the link been followed, the id would be "app" from real.json. Version 35 then falls to
    // the top file, and 36 below to the one in data.
    EXPECT_EQ(device(), u"top");
    RunningEngine::shared().setVersion(36);
    EXPECT_EQ(device(), u"data");
    // This removes the link and not its target. It has to go before the plain file is written, or
    // the write could pass through it into real.json.
    QFile::remove(path(QStringLiteral("data/app/account.json")));
    engine.dataFile(QStringLiteral("app/account.json"), R"({"device_id": "app"})");
    // 35 would otherwise choose the top file, so "app" shows that the app's own file comes before
    // the version rule.
    RunningEngine::shared().setVersion(35);
    EXPECT_EQ(device(), u"app");

    // A link in place of data/account.json is passed over too.
    engine.remove(QStringLiteral("data/app/account.json"));
    engine.remove(QStringLiteral("data/account.json"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("data/real.json")), path(QStringLiteral("data/account.json"))));
    // 36 prefers the data folder, but its file is now a link, so the search goes on to the top
    // one.
    RunningEngine::shared().setVersion(36);
    EXPECT_EQ(device(), u"top");
}

TEST_F(AccountFileTest, AdjustmentWithUntilIsKept)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const QJsonObject o = QJsonDocument::fromJson(R"({"linked": true, "clock_offset": 60,
        "adjust": {"day": "2023-11-14", "kind": "reward", "seconds": 600, "until": 1700003660}})").object();
    const AccountFile f = AccountFile::fromJson(o, now);
    ASSERT_TRUE(f.adjust);
    // "until" is in server time and the offset is 60 seconds, so 1700003660 becomes 1700003600 by
    // the local clock, which is 3600 after now.
    EXPECT_EQ(f.adjust->until, now.addSecs(3600));
}
