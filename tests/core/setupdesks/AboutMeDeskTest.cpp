// The about-me desks: the read's throttle and gates, taking a aboutReply into the
// setup answers, changes that go one at a time so an older aboutReply never lands
// over newer facts, and the other-apps switch that stays pending until the
// account confirms the value still shown.
#include "core/setupdesks/AboutMeDesk.h"
#include "support/Patience.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "support/OfflineSetupDesk.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

using namespace nv;

namespace {

ControlReply aboutReply(const char* json)
{
    return {200, QJsonDocument::fromJson(QByteArray(json)).object()};
}

const char* kAboutFacts1990 = R"({"ok":true,"known":true,"has_profile":true,"birth_year":1990,"city":"Pune"})";

struct AboutDesks {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    SetupDesk setup{&prefs, test::offlineSetupBackend()};
    qint64 version = 60;
    QDateTime now = QDateTime(QDate(2026, 12, 19), QTime(12, 0));
    std::atomic<int> reads{0};
    QMutex lock;
    QList<bool> sentSwitch;
    std::function<ControlReply(bool)> otherReply = [](bool) { return aboutReply(R"({"ok":true})"); };
    std::function<ControlReply(const Engine::Items&)> changeReply;
    OtherAppsDesk other{prefs, {[this](bool on) {
                                    {
                                        QMutexLocker l(&lock);
                                        sentSwitch << on;
                                    }
                                    return otherReply(on);
                                },
                                [this] { return version; }}};
    AboutMeDesk about{{[this] {
                           ++reads;
                           return aboutReply(kAboutFacts1990);
                       },
                       [this](const Engine::Items& items) { return changeReply(items); }, [this] { return version; },
                       [this] { return now; }, &setup, &other}};

    void storeAnswers()
    {
        NVSetupAnswers a;
        a.answeredAt = 1;
        setup.keepQuietly(a);
    }
};

} // namespace

TEST(AboutMeDeskTest, RefreshIsGatedAndThrottled)
{
    AboutDesks d;
    std::optional<std::optional<NVAccountAboutMe>> got;
    const auto took = [&got](const std::optional<NVAccountAboutMe>& a) { got = a; };

    d.about.refresh(false, true, took);
    EXPECT_EQ(d.about.check(), NVAboutMeCheck::signedOut);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());

    d.version = 59; // too old: nothing asked, nothing changed
    got.reset();
    d.about.refresh(true, true, took);
    EXPECT_EQ(d.reads, 0);
    EXPECT_TRUE(got.has_value());
    EXPECT_EQ(d.about.check(), NVAboutMeCheck::signedOut);

    d.version = 60;
    d.about.refresh(true, false, took);
    EXPECT_EQ(d.about.check(), NVAboutMeCheck::checking);
    d.about.refresh(true, true, {}); // a read in flight: not a second one
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.about.check() == NVAboutMeCheck::known; }, 3000));
    EXPECT_EQ(d.reads, 1);
    EXPECT_EQ(d.about.account()->birthYear, 1990);

    d.now = d.now.addSecs(10); // within 20 seconds: the cached facts
    got.reset();
    d.about.refresh(true, false, took);
    EXPECT_EQ(d.reads, 1);
    EXPECT_EQ((*got)->city, "Pune");
    d.about.refresh(true, true, {}); // forced
    ASSERT_TRUE(nv::test::waitUntil([&] { return !d.about.asking(); }, 3000));
    EXPECT_EQ(d.reads, 2);
}

TEST(AboutMeDeskTest, TakeMirrorsIntoAnswersUnlessTheyArePending)
{
    AboutDesks d;
    d.about.take(aboutReply(R"({"ok":true})").json);
    EXPECT_EQ(d.about.check(), NVAboutMeCheck::notChecked);
    d.about.take(aboutReply(R"({"ok":false,"reason":"signed_out"})").json);
    EXPECT_EQ(d.about.check(), NVAboutMeCheck::signedOut);

    d.storeAnswers();
    d.about.take(aboutReply(kAboutFacts1990).json);
    EXPECT_EQ(d.setup.answers()->birthYear, 1990);
    EXPECT_EQ(d.setup.answers()->city, "Pune");
    EXPECT_FALSE(d.setup.pending());

    // Answers waiting to be handed over are not overwritten.
    NVAboutMe form{1985, "Goa", "", false};
    ASSERT_TRUE(d.setup.change(form, "IN", d.now));
    EXPECT_TRUE(d.setup.pending());
    EXPECT_FALSE(d.setup.adopt(*NVAccountAboutMe::json(aboutReply(kAboutFacts1990).json, d.now)));
    EXPECT_EQ(d.setup.answers()->birthYear, 1985);
}

TEST(AboutMeDeskTest, FormIntoAnswersStampsAndListsWhatWasCleared)
{
    AboutDesks d;
    d.storeAnswers();
    ASSERT_TRUE(d.setup.change(NVAboutMe{1990, "Pune", "+919876543210", false}, "IN", d.now));
    ASSERT_TRUE(d.setup.change(NVAboutMe{1990, "Pune", "", false}, "IN", d.now.addSecs(5)));
    const NVSetupAnswers a = *d.setup.answers();
    EXPECT_EQ(a.clearedAboutMe, QStringList{"contact_phone"});
    EXPECT_EQ(a.contactPhone, std::nullopt);
    EXPECT_EQ(a.answeredAt, d.now.addSecs(5).toSecsSinceEpoch());
    EXPECT_EQ(a.profileParams(std::nullopt).value("contact_phone", "x"), "");
    // A young year does not reach the answers; a bad phone stops everything.
    ASSERT_TRUE(d.setup.change(NVAboutMe{2015, "Pune", "", false}, "IN", d.now));
    EXPECT_EQ(d.setup.answers()->birthYear, std::nullopt);
    EXPECT_FALSE(d.setup.change(NVAboutMe{1990, "Pune", "12", false}, "IN", d.now));
}

TEST(AboutMeDeskTest, ChangesGoOneAtATimeSoTheNewestFactsWin)
{
    AboutDesks d;
    std::atomic<int> inFlight{0}, most{0};
    d.changeReply = [&](const Engine::Items& items) {
        most = std::max(most.load(), ++inFlight);
        // The first change is slow; with both on their way its aboutReply would come last.
        QThread::msleep(items.value("city") == "Old" ? 300 : 10);
        --inFlight;
        return aboutReply(QStringLiteral(R"({"ok":true,"known":true,"has_profile":true,"city":"%1"})")
                         .arg(items.value("city"))
                         .toUtf8()
                         .constData());
    };
    QStringList order;
    d.about.change({{"city", "Old"}}, [&](const ControlReply&) { order << "Old"; });
    d.about.change({{"city", "New"}}, [&](const ControlReply&) { order << "New"; });
    EXPECT_TRUE(d.about.changing());
    ASSERT_TRUE(nv::test::waitUntil([&] { return order.size() == 2; }, 3000));
    EXPECT_EQ(order, (QStringList{"Old", "New"}));
    EXPECT_EQ(most, 1);
    EXPECT_EQ(d.about.account()->city, "New");
    EXPECT_FALSE(d.about.changing());

    // A refused change is handed back and not taken.
    d.changeReply = [](const Engine::Items&) { return aboutReply(R"({"ok":false,"error":{"code":"bad_phone"}})"); };
    std::optional<ControlReply> refused;
    d.about.change({{"contact_phone", "+1"}}, [&](const ControlReply& r) { refused = r; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return refused.has_value(); }, 3000));
    EXPECT_EQ(d.about.account()->city, "New");
    EXPECT_EQ(AboutMeDesk::problem(*refused, "en"), nv::tr(QStringLiteral("mc.about.phoneBad"), inLanguage("en")));
}

TEST(AboutMeDeskTest, ProblemWordsFollowTheErrorCode)
{
    const struct {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"ok":false})", "dk.about.notSaved"},
        {R"({"ok":false,"error":{"code":"adults_only"}})", "dk.about.under18"},
        {R"({"ok":false,"error":"no_answers"})", "dk.about.noAnswers"},
        {R"({"ok":false,"code":"signed_out"})", "dk.about.signIn"},
        {R"({"ok":false,"code":"not_available"})", "dk.about.signIn"},
        {R"({"ok":false,"code":"bad_phone"})", "mc.about.phoneBad"},
        {R"({"ok":false,"code":"teapot"})", "dk.about.notSaved"},
    };
    for (const auto& c : cases) {
        const QString text = AboutMeDesk::problem(aboutReply(c.json), "en");
        EXPECT_EQ(text, nv::tr(QString::fromLatin1(c.key), inLanguage("en"))) << c.json;
        EXPECT_NE(text, QString::fromLatin1(c.key)) << "no English for " << c.key;
    }
}

TEST(AboutMeDeskTest, OtherAppsSwitchStaysPendingUntilTheShownValueIsConfirmed)
{
    AboutDesks d;
    d.version = 58; // too old: stored and pending, nothing sent
    d.other.set(true, true);
    QTest::qWait(50);
    EXPECT_TRUE(d.other.pending());
    EXPECT_TRUE(d.sentSwitch.isEmpty());
    {
        OtherAppsDesk again(d.prefs, {}); // a restart keeps both
        EXPECT_TRUE(again.on());
        EXPECT_TRUE(again.pending());
    }
    // While pending the account's value is not taken over.
    d.other.adopt(false);
    EXPECT_TRUE(d.other.on());

    // On and off quickly: the aboutReply about "on" does not confirm "off".
    d.version = 59;
    d.otherReply = [](bool on) {
        QThread::msleep(on ? 100 : 300);
        return aboutReply(R"({"ok":true})");
    };
    d.other.flush(true);
    d.other.set(false, true);
    QTest::qWait(180);
    EXPECT_TRUE(d.other.pending());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !d.other.pending(); }, 3000));
    EXPECT_FALSE(d.other.on());
    EXPECT_EQ(d.sentSwitch, (QList<bool>{true, false}));
    d.other.adopt(true); // no longer pending: the account's value is taken
    EXPECT_TRUE(d.other.on());

    // Under 18: off, refused, no longer pending.
    d.otherReply = [](bool) { return aboutReply(R"({"ok":false,"error":{"code":"adults_only"}})"); };
    d.other.set(true, true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.other.refusedUnder18(); }, 3000));
    EXPECT_FALSE(d.other.on());
    EXPECT_FALSE(d.other.pending());
    EXPECT_EQ(d.prefs.boolValue(OtherAppsDesk::kOn), false);

    // Any other failure stays pending for the next flush; signed out sends nothing.
    d.otherReply = [](bool) { return aboutReply(R"({"ok":false,"error":{"code":"offline"}})"); };
    const qsizetype sent = d.sentSwitch.size();
    d.other.set(true, false);
    QTest::qWait(50);
    EXPECT_EQ(d.sentSwitch.size(), sent);
    d.other.flush(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.sentSwitch.size() == sent + 1; }, 3000));
    QTest::qWait(50);
    EXPECT_TRUE(d.other.pending());
}

TEST(AboutMeDeskTest, OtherAppsSwitchSendsNoSecondTimeAfterASignOut)
{
    AboutDesks d;
    d.version = 59;
    auto held = std::make_shared<QSemaphore>(0);
    d.otherReply = [held](bool) {
        held->acquire();
        return aboutReply(R"({"ok":true})");
    };
    d.other.set(true, true);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        QMutexLocker l(&d.lock);
        return d.sentSwitch.size() == 1;
    }));
    d.other.set(false, true); // waits for the first to come back
    d.other.flush(false);     // signed out meanwhile
    held->release(2);
    // The first answer comes back; a second send would start from it.
    nv::backgroundPool().waitForDone();
    QCoreApplication::processEvents();
    nv::backgroundPool().waitForDone();
    EXPECT_TRUE(d.other.pending()); // "off" still waits for the next sign-in
    QMutexLocker l(&d.lock);
    EXPECT_EQ(d.sentSwitch, QList<bool>{true});
}
