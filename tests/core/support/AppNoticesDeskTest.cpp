/*
 * Drives an AppNoticesDesk through a fixture that plays the server, the notification area and the
 * clock. Notices come in either through noticesAt, which decides whether to run the fetch
 * callback, or straight through take with a list and a time. The tests read the results from the
 * desk and from the ids that the post and markRead callbacks record. Fetches run off the test's
 * thread, so the fetched list is locked and the tests wait on conditions.
 */
#include "core/support/AppNoticesDesk.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QThread>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);

NVAppNotice notice(const QString& id, const QString& kind = "news")
{
    // Expiry, read time and body stay at their defaults, so each test sets only the field it is
    // about.
    NVAppNotice n;
    n.id = id;
    n.kind = kind;
    n.title = "Title " + id;
    return n;
}

// A desk whose fetches the test answers one by one.
struct Notices {
    Notices()
        : prefs(dir.filePath("prefs.json"))
    {
        AppNoticesDesk::Setup s;
        s.fetch = [this] {
            QList<NVAppNotice> answer;
            {
                // The answer is copied before the count goes up: once a test sees fetches at 1, a
                // later change to list can show only in another fetch.
                QMutexLocker locker(&lock);
                answer = list;
            }
            ++fetches;
            // Held until the test lets the answer go, so a change meanwhile can be shown.
            while (hold.load())
                QThread::msleep(5);
            return Result<QList<NVAppNotice>, AccountError>(answer);
        };
        s.post = [this](const NVAppNotice& n) { posted << n.id; };
        s.markRead = [this](const QString& id) {
            QMutexLocker locker(&lock);
            read << id;
        };
        s.defaults = &prefs;
        s.now = [] { return kNow; };
        desk = std::make_unique<AppNoticesDesk>(s);
    }
    bool settled() { return nv::test::waitUntil([&] { return !desk->asking(); }, 5000); }

    // Order matters: prefs takes its path from dir, and desk comes last so that it is destroyed
    // first, while the members its callbacks reach through this still exist.
    test::TempDir dir;
    Prefs prefs;
    std::atomic<int> fetches{0};
    std::atomic<bool> hold{false};
    QMutex lock;
    QList<NVAppNotice> list;
    QStringList read;
    QStringList posted;
    std::unique_ptr<AppNoticesDesk> desk;
};

} // namespace

TEST(AppNoticesDeskTest, FetchesOnTheFirstSignedInRefreshThenOnlyOnANewTime)
{
    Notices n;
    const QDateTime t1 = kNow.addSecs(-60), t2 = kNow.addSecs(-30);
    // The number is the running total after the step, not the step's own share: 1, 1, 2, 2, 3, 3,
    // 4.
    struct Step {
        std::optional<QDateTime> at;
        bool signedIn;
        int fetches;
    };
    const Step steps[] = {
        {std::nullopt, true, 1}, // first after launch, even without a time
        {std::nullopt, true, 1},
        {t1, true, 2},
        {t1, true, 2}, // the same time
        {t2, true, 3},
        {t2, false, 3}, // signed out
        {t2, true, 4},  // signed in again: fetches though the time is the same
    };
    for (const Step& s : steps) {
        n.desk->noticesAt(s.at, s.signedIn);
        ASSERT_TRUE(n.settled());
        EXPECT_EQ(n.fetches.load(), s.fetches);
    }
}

TEST(AppNoticesDeskTest, ANewTimeDuringAFetchFetchesOnceMoreWhenItEnds)
{
    Notices n;
    n.hold = true;
    n.desk->noticesAt(kNow.addSecs(-60), true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return n.fetches.load() == 1; }, 5000));
    // The server's list changes after the running fetch has read it.
    {
        QMutexLocker locker(&n.lock);
        n.list = {notice("late")};
    }
    n.desk->noticesAt(kNow.addSecs(-10), true);
    n.hold = false;
    // The count alone is not enough, since it reaches 2 before the second fetch has handed over
    // its answer.
    ASSERT_TRUE(nv::test::waitUntil([&] { return n.fetches.load() == 2 && !n.desk->asking(); }, 5000));
    ASSERT_TRUE(n.settled());
    ASSERT_EQ(n.desk->notices().size(), 1);
    EXPECT_EQ(n.desk->notices().first().id, "late");
}

TEST(AppNoticesDeskTest, ExpiredGoReadStayUnpostedAndASupportAnswerIsPostedOnce)
{
    Notices n;
    NVAppNotice expired = notice("expired", NVAppNotice::kSupportReply);
    // An expiry equal to now already counts as expired, while one second later still stays.
    expired.expiresAt = kNow;
    NVAppNotice soon = notice("soon");
    soon.expiresAt = kNow.addSecs(1);
    NVAppNotice answer = notice("answer", NVAppNotice::kSupportReply);
    NVAppNotice readAnswer = notice("readAnswer", NVAppNotice::kSupportReply);
    readAnswer.readAt = kNow.addSecs(-5);
    NVAppNotice readNews = notice("readNews");
    readNews.readAt = kNow.addSecs(-5);
    const QList<NVAppNotice> list{expired, soon, answer, readAnswer, readNews};

    n.desk->take(list, kNow);
    QStringList kept;
    for (const auto& x : n.desk->notices())
        kept << x.id;
    EXPECT_EQ(kept, QStringList({"soon", "answer", "readAnswer", "readNews"}));
    EXPECT_EQ(n.posted, QStringList({"answer"}));
    n.desk->take(list, kNow);
    EXPECT_EQ(n.posted, QStringList({"answer"})) << "never twice";
    // The posted ids are also kept in the prefs, under kPostedKey.
    EXPECT_EQ(n.prefs.list(AppNoticesDesk::kPostedKey), QJsonArray({"answer"}));
    // Four notices are kept but one is for today: the read ones are out, and so is the support
    // answer, though it is unread.
    ASSERT_EQ(n.desk->forToday().size(), 1);
    EXPECT_EQ(n.desk->forToday().first().id, "soon");

    n.desk->markRead(n.desk->forToday().first());
    EXPECT_TRUE(n.desk->forToday().isEmpty()) << "gone at once";
    ASSERT_TRUE(nv::test::waitUntil([&] {
        QMutexLocker locker(&n.lock);
        return n.read == QStringList({"soon"});
    }, 5000));

    // Its notification: the body, or the title when there is none.
    answer.body = "We answered.";
    EXPECT_EQ(AppNoticesDesk::postOf(answer).body, "We answered.");
    EXPECT_EQ(AppNoticesDesk::postOf(notice("x", NVAppNotice::kSupportReply)).body, "Title x");
    EXPECT_EQ(AppNoticesDesk::postOf(answer).id, "app-notice-answer");

    n.desk->noticesAt(std::nullopt, false);
    EXPECT_TRUE(n.desk->notices().isEmpty());
}

TEST(AppNoticesDeskTest, NoticesReadLeniently)
{
    // Of four entries two survive: "b" has only an id and 7 is no object. Inside data the number 5
    // becomes the text "5" and the array is dropped.
    const auto list = NVAppNotice::list(QJsonDocument::fromJson(R"([
        {"id":"a","kind":"news","data":{"t":"x","n":5,"l":[1]}},
        {"id":"b"}, 7,
        {"id":"c","kind":"support.reply","title":"T","body":"B","expires_at":"2026-03-05T10:00:00Z"}])")
                                            .array());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].title, "");
    EXPECT_EQ(list[0].data, (QMap<QString, QString>{{"t", "x"}, {"n", "5"}}));
    ASSERT_TRUE(list[1].expiresAt);
}
