/*
 * Covers how replies about the study plan become answers or issues, and how the in-memory backend
 * plays the same rules. The first two tests feed JSON texts to the readers: a usable reply gives
 * state, zone, status and decision, a failed one gives a kind and perhaps a text for the user. The
 * last two drive DemoStudyBackend through set, keep and get with a clock they control. Both
 * backends hand back the same issue type, so callers can treat them alike.
 */
#include "core/l10n/QuobiLocale.h"
#include "core/study/DemoStudyBackend.h"
#include "core/study/LiveStudyBackend.h"
#include "core/study/NVStudyRules.h"

#include "tests/support/JsonText.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nv::nvstudy_answer_test {
namespace {

using test::json;
using Kind = NVStudyIssue::Kind;

const QTimeZone berlin("Europe/Berlin");

// The HTTP status is 200 for each table row, so the kind of issue must come from the body alone.
ControlReply reply(const char* text)
{
    return {200, json(text).toObject()};
}

TEST(StudyAnswer, ReadsTheEngineReply)
{
    // This is a Monday, day 1, at 10:00 in Berlin, inside the 09:00 to 13:00 slot used below. That
    // is why the computed status says in_window.
    const qint64 now = QDateTime(QDate(2025, 6, 2), QTime(10, 0), berlin).toSecsSinceEpoch();
    auto read = [&](const char* text) { return NVStudyAnswer::fromJson(json(text).toObject(), berlin, now); };
    EXPECT_FALSE(read(R"({"ok":true})"));
    EXPECT_FALSE(read(R"({"ok":true,"study":{"rev":2}})")); // no plan: a null plan, refused
    // A reply with just a plan is enough: a missing rev reads as 0, a missing pending as none, and
    // a missing tz as the zone passed in.
    const auto bare = read(R"({"ok":true,"study":{"plan":{"slots":[{"days":[1],"start":"09:00","end":"13:00",
                              "blocks":{"yt":true,"ig":true,"pack":true}}],"exam":null}}})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->state.rev, 0);
    EXPECT_FALSE(bare->state.pending);
    EXPECT_EQ(bare->tz.id(), "Europe/Berlin");
    // No status: computed here, with no grants.
    EXPECT_EQ(bare->status.value("in_window"), true);
    EXPECT_EQ(bare->decision, std::nullopt);

    // A zone that is sent but unknown becomes UTC, not the Berlin zone passed in, unlike a missing
    // one. A status that is sent is kept as it came and not computed again, and a pending_at of
    // 1234.0 is read as a whole number.
    const auto full = read(R"({"study":{"plan":{"slots":[],"exam":null},"pending":null,"rev":3},"tz":"Nowhere/Land",
                              "status":{"active":true},"decision":"schedule","applied":"none","pending_at":1234.0})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->tz.id(), "UTC");
    EXPECT_EQ(full->status, (QJsonObject{{"active", true}}));
    EXPECT_EQ(full->decision, "schedule");
    EXPECT_EQ(full->applied, "none");
    EXPECT_EQ(full->pendingAt, 1234);
}

TEST(StudyAnswer, FailedRepliesBecomeIssues)
{
    struct Case {
        std::string reply;
        const char* language;
        Kind kind;
        std::optional<QString> text;
    };
    // A fragment without outer braces, so that rows can place it beside the error code or inside
    // the error object.
    const char* texts = R"("text":{"en":"No looser plans before an exam.","hi":"परीक्षा से पहले नहीं।"})";
    // The error may be a plain code or an object with a code, and its text may stand in either
    // place. The asked language is taken first, then English: "fr" gets the English line, "hi" its
    // own when there is one. A text that is not an object by language is dropped. Sign-in errors
    // drop theirs as well, while rate_limited counts as offline but keeps its words.
    const QList<Case> cases{
        {R"({"ok":false,"error":"unknown_op"})", "en", Kind::engine, {}},
        {R"({"ok":false,"error":{"code":"engine_outdated"}})", "en", Kind::engine, {}},
        {R"({"ok":false,"error":"signed_out","text":{"en":"x"}})", "en", Kind::signedOut, {}},
        {R"({"ok":false,"error":{"code":"auth_required"}})", "en", Kind::signedOut, {}},
        {"{}", "en", Kind::offline, {}},
        {std::string(R"({"ok":false,"error":"bad_plan",)") + texts + "}", "hi", Kind::refused,
         QStringLiteral("परीक्षा से पहले नहीं।")},
        {std::string(R"({"ok":false,"error":{"code":"exam_locked",)") + texts + "}}", "fr", Kind::refused,
         QStringLiteral("No looser plans before an exam.")},
        {R"({"ok":false,"error":"exam_locked","text":{"en":"Only English."}})", "hi", Kind::refused,
         QStringLiteral("Only English.")},
        {R"({"ok":false,"error":"exam_locked","text":"plain"})", "en", Kind::refused, {}},
        {R"({"ok":false,"error":"rate_limited","text":{"en":"Slow down."}})", "en", Kind::offline,
         QStringLiteral("Slow down.")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NVStudyIssue::of(reply(c.reply.c_str()), QString::fromLatin1(c.language)), (NVStudyIssue{c.kind, c.text}))
            << c.reply;
    }
    // A reply may say ok and still carry no study. That is an issue of kind offline, not an empty
    // answer.
    EXPECT_EQ(LiveStudyBackend::answer({200, json(R"({"ok":true})").toObject()}).error(),
              (NVStudyIssue{Kind::offline, {}}));
}

TEST(DemoStudyBackend, RunsTheRulesInMemory)
{
    qint64 now = QDateTime(QDate(2025, 6, 2), QTime(10, 0), berlin).toSecsSinceEpoch();
    const NVStudy::Plan monday{{{{1}, "09:00", "13:00", true, true, true}}, std::nullopt};
    DemoStudyBackend demo(berlin, monday);
    // The clock holds now by reference, so raising the variable further down moves the backend's
    // time.
    demo.setNow([&now] { return now; });
    EXPECT_EQ(demo.get().value().status.value("in_window"), true);

    // Dropping the only slot loosens the plan, so it is not applied at once: it waits for
    // kMinDelay and stands as pending.
    const StudyResult loosened = demo.set(NVStudy::Plan::empty());
    ASSERT_TRUE(loosened);
    EXPECT_EQ(loosened.value().decision, "schedule");
    EXPECT_EQ(loosened.value().pendingAt, now + NVStudy::kMinDelay);
    EXPECT_TRUE(loosened.value().state.pending);

    // Two keeps raise the revision by two and leave nothing pending.
    const qint64 rev = demo.state().rev;
    EXPECT_EQ(demo.keep().value().decision, "allow");
    EXPECT_EQ(demo.keep().value().state.rev, rev + 2);
    EXPECT_FALSE(demo.state().pending);

    // A pending plan takes effect on the first answer after its time.
    ASSERT_TRUE(demo.set(NVStudy::Plan::empty()));
    // One minute past the due time. No timer runs here; the next get() puts the waiting plan in
    // place.
    now += NVStudy::kMinDelay + 60;
    EXPECT_EQ(demo.get().value().state.plan, NVStudy::Plan::empty());
}

TEST(DemoStudyBackend, RefusesWhatTheRulesRefuseAndKeepsItsState)
{
    const qint64 now = QDateTime(QDate(2025, 6, 2), QTime(10, 0), berlin).toSecsSinceEpoch();
    // The exam is two days after the test's today. An empty plan would remove both the exam and
    // its lock, so it is refused.
    DemoStudyBackend demo(berlin, {{}, QStringLiteral("2025-06-04")});
    demo.setNow([now] { return now; });
    const NVStudy::State before = demo.state();
    const StudyResult r = demo.set(NVStudy::Plan::empty());
    ASSERT_FALSE(r);
    // The expected text is looked up in the current language, so the test holds under whatever
    // locale it runs in.
    EXPECT_EQ(r.error(), (NVStudyIssue{Kind::refused, QuobiLocale::text("study.examHint", {}, QuobiLocale::current())}));
    // Comparing the whole state also shows that a refusal does not raise the revision.
    EXPECT_EQ(demo.state(), before);
    // A plan that does not pass the reader is refused without a text.
    const StudyResult past = demo.set({{}, QStringLiteral("2020-01-01")});
    EXPECT_EQ(past.error(), (NVStudyIssue{Kind::refused, {}}));
}

} // namespace
} // namespace nv::nvstudy_answer_test
