// The invite and stop-friend desks over a fake backend that answers when the
// test lets it: one request at a time, answers from before a sign-out
// dropped, a failure kept beside the record, the form trimmed and its e-mail
// emptied after a friend is named, and quiet in the test edition.
#include "core/growth/InviteDesk.h"
#include "core/growth/NVInviteInfo.h"
#include "core/growth/StopFriendDesk.h"
#include "support/Patience.h"

#include "core/accountdesks/ReferralDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "support/FakeClipboard.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Each operation waits for one release() before it answers with what is set.
class HeldBackend final : public GrowthBackend {
public:
    // Runs off the test's thread, as it blocks until a permit comes. The call is counted before
    // the wait, so a started request shows at once, and invite is read after it, so the answer is
    // what the test set last before release().
    GrowthResult<NVInviteInfo> invites() override
    {
        ++calls;
        gate.acquire();
        return invite;
    }
    GrowthResult<NVStopFriend> stopFriend() override { return friendAnswer("load"); }
    GrowthResult<NVStopFriend> addStopFriend(const QString& email, const QString& name, const QString& language) override
    {
        sentEmail = email;
        sentName = name;
        sentLanguage = language;
        return friendAnswer("add");
    }
    GrowthResult<NVStopFriend> endStopFriend() override { return friendAnswer("end"); }

    void release(int n = 1) { gate.release(n); }

    GrowthResult<NVInviteInfo> invite = err(NVGrowthIssue{"offline"});
    GrowthResult<NVStopFriend> state = err(NVGrowthIssue{"offline"});
    // Atomic because backend calls raise it while the test's thread may read it. The plain fields
    // beside it have no such guard: set them before release(), and read them once the desk has
    // settled.
    std::atomic<int> calls{0};
    QString sentEmail, sentName, sentLanguage, lastOp;

private:
    GrowthResult<NVStopFriend> friendAnswer(const char* op)
    {
        ++calls;
        gate.acquire();
        lastOp = QString::fromLatin1(op);
        return state;
    }
    QSemaphore gate;
};

// The result of fromJson is dereferenced unchecked, so the code must be one it accepts. "FIRST" is
// fine; "AB" is too short and would dereference an empty optional.
NVInviteInfo sampleInvite(const char* code)
{
    return *NVInviteInfo::fromJson(QJsonObject{{"code", QString(code)}, {"link", QString("https://h.example/i/" + QString(code))}});
}

// Tells whether the condition came true in time. Callers assert on it, since the lines that follow
// often dereference what the wait was for.
bool settle(const std::function<bool()>& done)
{
    return nv::test::waitUntil(done, 5000);
}

// Member order matters: parts holds pointers to toasts and referrals, and both desks are built
// from parts, so those come first and are destroyed last. The lambda captures this, so a Desks
// must stay where it was built; it reads testEdition at each call, which lets a test switch it
// afterwards.
struct Desks {
    std::shared_ptr<HeldBackend> backend = std::make_shared<HeldBackend>();
    bool testEdition = false;
    // Answers with no referral record, so an invitation seen through these desks can come only
    // from the held backend.
    ReferralDesk referrals{ReferralDesk::Backend{[] { return AccountResult<std::optional<NVReferral>>(std::nullopt); },
                                                 [] { return false; }}};
    NVToastCenter toasts;
    GrowthDeskParts parts{[this] { return testEdition; }, &toasts, &referrals};
    InviteDesk invite{parts};
    StopFriendDesk stop{parts};

    Desks()
    {
        invite.setBackend(backend);
        stop.setBackend(backend);
    }
    // Frees requests that a failed assertion left waiting at the gate. This body runs before the
    // members are destroyed, so the desks are still whole when the permits arrive.
    ~Desks() { backend->release(10); }
};

} // namespace

TEST(GrowthDesksTest, InviteRefreshesOnceAndDropsAnswersFromBeforeSignOut)
{
    Desks d;
    d.backend->invite = sampleInvite("FIRST");
    d.invite.refresh(true);
    // Asked again while the first request is under way, which must not start another. A single
    // release() is therefore enough, and the count stays at 1.
    d.invite.refresh(true);
    EXPECT_TRUE(d.invite.loading());
    d.backend->release();
    ASSERT_TRUE(settle([&] { return !d.invite.loading(); }));
    EXPECT_EQ(d.backend->calls, 1);
    EXPECT_EQ(d.invite.current()->code, QStringLiteral("FIRST"));

    // Signed out while asked: the answer belongs to no one now.
    d.invite.refresh(true);
    // False stands for signed out. It clears the record "FIRST" at once, without waiting for the
    // request still held at the gate.
    d.invite.refresh(false);
    EXPECT_FALSE(d.invite.info());
    d.backend->invite = sampleInvite("LATE");
    d.backend->release();
    // A dropped answer changes nothing that could be waited for, so the test runs the event loop
    // for a while to give a wrongly kept one time to land.
    QTest::qWait(100);
    EXPECT_FALSE(d.invite.info());
    EXPECT_FALSE(d.invite.loading());

    // Signed out and in again while the first is under way: only the second counts.
    d.invite.refresh(true);
    d.invite.refresh(false);
    d.invite.refresh(true);
    d.backend->invite = sampleInvite("SECOND");
    // One permit for each request. With a single one, the dropped request could take it and leave
    // the one that counts blocked.
    d.backend->release(2);
    ASSERT_TRUE(settle([&] { return d.invite.info().has_value(); }));
    EXPECT_EQ(d.invite.info()->code, QStringLiteral("SECOND"));
}

TEST(GrowthDesksTest, InviteKeepsItsRecordBesideAFailureAndFallsBackOnTheReferral)
{
    Desks d;
    d.backend->invite = sampleInvite("KEPT1");
    d.invite.refresh(true);
    d.backend->release();
    ASSERT_TRUE(settle([&] { return !d.invite.loading(); }));
    d.backend->invite = err(NVGrowthIssue{"rate_limited"});
    d.invite.refresh(true);
    d.backend->release();
    ASSERT_TRUE(settle([&] { return !d.invite.loading(); }));
    EXPECT_EQ(d.invite.issue()->code, QStringLiteral("rate_limited"));
    EXPECT_EQ(d.invite.current()->code, QStringLiteral("KEPT1"));

    // No record loaded, but a referral record: the link on the maker's host.
    ReferralDesk referrals{ReferralDesk::Backend{[] {
                                                     NVReferral r;
                                                     r.code = "REF42";
                                                     r.link = QUrl("https://h.example/r");
                                                     return AccountResult<std::optional<NVReferral>>(r);
                                                 },
                                                 [] { return false; }}};
    // This desk gets no backend, so its only possible source is the referral desk it points to.
    InviteDesk fallback{GrowthDeskParts{[] { return false; }, &d.toasts, &referrals}};
    EXPECT_FALSE(fallback.current());
    GuardSnapshot linked;
    linked.account.linked = true;
    referrals.refresh(linked);
    // The fallback desk is never refreshed itself; loading the referral desk is enough for
    // current() to have a value.
    ASSERT_TRUE(settle([&] { return fallback.current().has_value(); }));
    EXPECT_EQ(fallback.current()->source, NVInviteInfo::Source::referrals);
    EXPECT_EQ(fallback.current()->code, QStringLiteral("REF42"));

    test::FakeClipboard clipboard;
    fallback.copyLink(*fallback.current());
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_TRUE(clipboard.texts[0].startsWith(u"https://"));
    // The server's link is copied as it is encoded, never decoded.
    const auto encoded = NVInviteInfo::fromJson({{"code", "ABCDE"}, {"link", "https://h.example/i/caf%C3%A9?n=a%20b"}});
    ASSERT_TRUE(encoded);
    fallback.copyLink(*encoded);
    ASSERT_EQ(clipboard.texts.size(), 2);
    EXPECT_EQ(clipboard.texts[1], QStringLiteral("https://h.example/i/caf%C3%A9?n=a%20b"));
}

TEST(GrowthDesksTest, TestEditionLoadsNothing)
{
    Desks d;
    d.testEdition = true;
    d.backend->invite = sampleInvite("NOPE1");
    d.invite.refresh(true);
    d.stop.refresh(true);
    // Leaves time for a stray request to start and be counted before the check for zero calls.
    QTest::qWait(50);
    EXPECT_EQ(d.backend->calls, 0);
    EXPECT_FALSE(d.invite.loading() || d.stop.busy());
    EXPECT_FALSE(d.invite.current());
}

TEST(GrowthDesksTest, CanSendAtTheNameLimit)
{
    Desks d;
    // Valid once trimmed and left alone through the loop, so canSend() turns on the name only.
    d.stop.setEmail(" a@b.co ");
    // One flag is two code points and four UTF-16 units. Forty of them have a size() of 160 and
    // still pass, so the limit of 40 can't be checked with QString::size().
    const QString flag = QStringLiteral("🇮🇳"); // one character as people count it
    const struct {
        QString name;
        bool can;
    } cases[] = {
        {QString(40, u'n'), true}, {QString(41, u'n'), false}, {"  " + QString(40, u'n') + "\n", true},
        {flag.repeated(40), true},  {flag.repeated(41), false}, {"   ", false}, {"", false},
    };
    for (const auto& c : cases) {
        d.stop.setName(c.name);
        EXPECT_EQ(d.stop.canSend(), c.can) << c.name.size();
    }
    d.stop.setName("Asha");
    // The name is good here, so the refusal comes from the address: one letter after the last dot
    // is too few.
    d.stop.setEmail("a@b.c");
    EXPECT_FALSE(d.stop.canSend());
}

TEST(GrowthDesksTest, AddTrimsBothFieldsAndEmptiesOnlyTheEmail)
{
    Desks d;
    NVStopFriend named;
    named.enabled = named.friendAvailable = true;
    named.friend_ = NVStopFriend::Friend{"invited", "f•••@x.in", "Asha"};
    d.backend->state = named;
    d.stop.setEmail("  friend@x.in\n");
    d.stop.setName(" Asha ");
    d.stop.add("hi-IN");
    EXPECT_TRUE(d.stop.busy());
    EXPECT_FALSE(d.stop.canSend());
    d.stop.end(); // dropped while busy
    // One permit more than the add needs. Had end() got through, it could finish too and the count
    // would be 2.
    d.backend->release(2);
    ASSERT_TRUE(settle([&] { return !d.stop.busy(); }));
    EXPECT_EQ(d.backend->calls, 1);
    EXPECT_EQ(d.backend->sentEmail, QStringLiteral("friend@x.in"));
    EXPECT_EQ(d.backend->sentName, QStringLiteral("Asha"));
    EXPECT_EQ(d.backend->sentLanguage, QStringLiteral("hi-IN"));
    EXPECT_EQ(d.stop.email(), QString());
    // Trimming applies to what is sent, not to the field: the name keeps its spaces as typed.
    EXPECT_EQ(d.stop.name(), QStringLiteral(" Asha "));
    EXPECT_EQ(d.stop.info(), named);
    ASSERT_TRUE(d.toasts.current());
    EXPECT_EQ(d.toasts.current()->lead, nv::tr("growth.mac.friend.sent"));

    // A refusal keeps both fields and the state, beside the issue.
    d.toasts.setCurrent(std::nullopt);
    d.backend->state = err(NVGrowthIssue{"friend_exists"});
    d.stop.setEmail("other@x.in");
    // Needs no release(): of the two permits given above the first add used one, and this request
    // takes the other. The name is still in its field, so only the e-mail had to be typed again.
    d.stop.add("en");
    ASSERT_TRUE(settle([&] { return !d.stop.busy(); }));
    EXPECT_EQ(d.stop.issue()->code, QStringLiteral("friend_exists"));
    EXPECT_EQ(d.stop.email(), QStringLiteral("other@x.in"));
    EXPECT_EQ(d.stop.info(), named);
    EXPECT_FALSE(d.toasts.current());
}

TEST(GrowthDesksTest, StopFriendSignOutDropsTheAnswerAndKeepsTheFields)
{
    Desks d;
    NVStopFriend open;
    open.enabled = open.friendAvailable = true;
    d.backend->state = open;
    d.stop.setEmail("a@b.co");
    d.stop.refresh(true);
    d.stop.refresh(false);
    // Signing out ends the busy state at once, though the request is still blocked in the backend.
    EXPECT_FALSE(d.stop.busy());
    d.backend->release();
    QTest::qWait(100);
    EXPECT_FALSE(d.stop.info());
    EXPECT_EQ(d.stop.email(), QStringLiteral("a@b.co"));
}
