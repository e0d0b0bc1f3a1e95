/*
 * Drives the study rules through run, giving each call an operation name, a JSON document, a fixed
 * time and a zone, and checks the decision, the error, the output and the study that comes back.
 * Plans go in as JSON and results are read again with readStudy, so the round trip is covered too.
 * Stricter plans apply at once, looser ones wait, and an exam day blocks loosening until it ends.
 * Some tests call unionPlan and advance directly to pin down one step.
 */
#include "core/study/NVStudyRules.h"

#include "core/study/NVStudyClock.h"

#include <QDateTime>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace nv::nvstudy_rules_test {
namespace {

using namespace NVStudy;

const QString kZone = QStringLiteral("Europe/Berlin");

// Turns Berlin wall time into epoch seconds. June is two hours ahead of UTC, so 08:00:20 on 2 June
// becomes 06:00:20 UTC.
qint64 at(int y, int mo, int d, int h, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone("Europe/Berlin")).toSecsSinceEpoch();
}

// A Monday morning in June.
const qint64 kNow = at(2025, 6, 2, 8, 0, 20);

Slot win(QList<int> days, const char* start, const char* end, bool yt = true, bool ig = true)
{
    return {days, start, end, yt, ig, true};
}

Plan plan(QList<Slot> slots, std::optional<QString> exam = std::nullopt)
{
    return {slots, exam};
}

QJsonObject doc(const State& s)
{
    return {{"study", s.json()}};
}

// Qt drops a key whose value is Undefined, so passing Undefined as delay sends a request with no
// delay at all.
NVStudy::Result setTo(const State& s, const Plan& p, qint64 now = kNow, QJsonValue delay = kMinDelay)
{
    return run("study.set", doc(s), now, kZone, {{"plan", p.json()}, {"delay", delay}});
}

State stored(const NVStudy::Result& r)
{
    return readStudy(r.state.value("study")).value();
}

const Plan kMonday = plan({win({1}, "09:00", "13:00")});

// A decision of noop leaves rev at 4, while allow raises it to 5 even when the plan covers the
// same minutes. In each case no plan is waiting afterwards and pending_at is null.
TEST(StudyRules, StricterOrEqualPlansApplyAtOnce)
{
    const State s{kMonday, std::nullopt, 4};
    struct Case {
        const char* name;
        Plan next;
        State from;
        const char* decision;
        const char* applied;
    };
    // Asking for the plan already in force is a real change here, because it throws away the
    // looser plan that was waiting.
    const State pendingLooser{kMonday, Pending{Plan::empty(), kNow + kMinDelay}, 4};
    // The split case covers 09:00 to 13:00 in two pieces with no gap, so applied is kept: nothing
    // gets stricter or looser. The stored plan still takes the new two-slot form.
    const QList<Case> cases{
        {"same plan", kMonday, s, "noop", "none"},
        {"same plan while looser waits", kMonday, pendingLooser, "allow", "kept"},
        {"same windows as two slots", plan({win({1}, "09:00", "11:00"), win({1}, "11:00", "13:00")}), s, "allow",
         "kept"},
        {"added window", plan({win({1}, "09:00", "13:00"), win({2}, "09:00", "10:00")}), s, "allow", "now"},
        {"added target", plan({win({1}, "09:00", "13:00", true, true)}), State{plan({win({1}, "09:00", "13:00", false)}), {}, 4},
         "allow", "now"},
        {"added exam day", plan({win({1}, "09:00", "13:00")}, "2025-06-20"), s, "allow", "now"},
    };
    for (const Case& c : cases) {
        const NVStudy::Result r = setTo(c.from, c.next);
        EXPECT_EQ(r.decision, c.decision) << c.name;
        EXPECT_EQ(r.output.value("applied").toString(), c.applied) << c.name;
        EXPECT_TRUE(r.output.value("pending_at").isNull()) << c.name;
        const State after = stored(r);
        EXPECT_EQ(after.rev, QString(c.decision) == "noop" ? 4 : 5) << c.name;
        EXPECT_FALSE(after.pending) << c.name;
        EXPECT_EQ(after.plan, QString(c.decision) == "noop" ? c.from.plan : c.next) << c.name;
    }
}

// The plan in force becomes the union of old and new, and the requested plan waits as pending. An
// empty plan adds nothing to the union, hence applied is none; a moved window does, hence now.
TEST(StudyRules, LooserPlansWaitAndTheirStricterPartAppliesNow)
{
    const State s{kMonday, std::nullopt, 1};
    // Removing the window: the plan in force stays, the empty plan waits to the next whole minute.
    const NVStudy::Result removed = setTo(s, Plan::empty());
    EXPECT_EQ(removed.decision, "schedule");
    EXPECT_EQ(removed.output.value("applied").toString(), "none");
    // 08:00:20 plus three days is 08:00:20 on Thursday 5 June; 40 more seconds reach 08:01:00.
    // Rounding goes up, so the wait does not fall short of the delay.
    EXPECT_EQ(removed.output.value("pending_at").toInteger(), kNow + kMinDelay + 40);
    EXPECT_EQ(stored(removed).plan, kMonday);

    // Moving it: both windows hold until the move takes over.
    const Plan moved = plan({win({1}, "14:00", "18:00")});
    const NVStudy::Result move = setTo(s, moved);
    EXPECT_EQ(move.decision, "schedule");
    EXPECT_EQ(move.output.value("applied").toString(), "now");
    EXPECT_EQ(stored(move).plan.slots.size(), 2);
    EXPECT_EQ(stored(move).pending->plan, moved);

    // Asking again keeps the earlier time; another looser plan keeps the later of the two.
    const State waiting = stored(removed);
    // Counted afresh, this request would come due an hour later. The stored time stands, so
    // repeating a request neither pushes it back nor counts as a change.
    const NVStudy::Result again = setTo(waiting, Plan::empty(), kNow + 3600);
    EXPECT_EQ(again.decision, "noop");
    EXPECT_EQ(again.output.value("pending_at").toInteger(), waiting.pending->at);
    // Asked two hours before kNow, the delay alone would end on Thursday at 06:01. The waiting
    // 08:01 is later and wins, so swapping the pending plan does not shorten the wait.
    const NVStudy::Result other = setTo(waiting, plan({win({1}, "09:00", "10:00")}), kNow - 7200);
    EXPECT_EQ(stored(other).pending->at, waiting.pending->at);
}

TEST(StudyRules, DelaysOutsideThreeToFourDaysAreRefused)
{
    const State s{kMonday, std::nullopt, 0};
    // One second under, one second over, a boolean, a fraction and a missing value; each is
    // refused and the study stays as it was.
    for (const QJsonValue& bad : {QJsonValue(259199), QJsonValue(345601), QJsonValue(true), QJsonValue(259200.5),
                                  QJsonValue(QJsonValue::Undefined)}) {
        const NVStudy::Result r = setTo(s, Plan::empty(), kNow, bad);
        EXPECT_EQ(r.decision, "refuse");
        EXPECT_EQ(r.error, "bad_delay");
        EXPECT_EQ(stored(r), s);
    }
    for (const QJsonValue& good : {QJsonValue(259200), QJsonValue(345600), QJsonValue(259200.0)})
        EXPECT_EQ(setTo(s, Plan::empty(), kNow, good).decision, "schedule");
    // Not read at all for a stricter plan.
    EXPECT_EQ(setTo(s, plan({win({1, 2}, "09:00", "13:00")}), kNow, QJsonValue(true)).decision, "allow");
}

TEST(StudyRules, NothingLoosensWhileAnExamDayLiesAhead)
{
    // The lock runs to the end of the exam day: for 5 June, until is midnight at the start of 6
    // June.
    const State exam{plan({win({1}, "09:00", "13:00")}, "2025-06-05"), std::nullopt, 0};
    const NVStudy::Result r = setTo(exam, Plan::empty());
    EXPECT_EQ(r.error, "exam_locked");
    EXPECT_EQ(r.output, (QJsonObject{{"day", "2025-06-05"}, {"until", at(2025, 6, 6, 0)}}));
    // A looser plan that brings its own coming exam day is held to it.
    const NVStudy::Result brings = setTo(State{kMonday, {}, 0}, plan({}, "2025-06-09"));
    // The stored state has no exam, so the day reported must come from the requested plan.
    EXPECT_EQ(brings.error, "exam_locked");
    EXPECT_EQ(brings.output.value("day").toString(), "2025-06-09");
    // Moving the exam later is stricter.
    EXPECT_EQ(setTo(exam, plan({win({1}, "09:00", "13:00")}, "2025-06-07")).decision, "allow");
    // loosen_check guards the other kinds of loosening the same way.
    auto check = [&](const State& s, QJsonValue kind) {
        return run("study.loosen_check", doc(s), kNow, kZone, {{"kind", kind}});
    };
    EXPECT_EQ(check(exam, "filter_off").error, "exam_locked");
    EXPECT_EQ(check(State::empty(), "filter_off").decision, "allow");
    EXPECT_EQ(check(State::empty(), "holiday").output, (QJsonObject{{"field", "kind"}}));
    EXPECT_EQ(check(State::empty(), QJsonValue::Undefined).error, "bad_args");
}

TEST(StudyRules, UnionsThatWouldNotReadBackAreRefusedAndNothingIsStored)
{
    // Seven windows, each day at its own minute, against a looser plan whose
    // windows overlap each of them: three canonical runs a day.
    QList<Slot> mine;
    QList<Slot> theirs;
    // On day 1 the union is yt from 08:01 to 10:01, both until 12:00, then ig until 14:00. A slot
    // has one start and end for all its days, so the shifted minute keeps day 2 from sharing the
    // first two runs.
    for (int d = 1; d <= 7; ++d) {
        mine << Slot{{d}, QString::asprintf("08:0%d", d), "12:00", true, false, false};
        theirs << Slot{{d}, QString::asprintf("10:0%d", d), "14:00", false, true, false};
    }
    const State s{plan(mine), std::nullopt, 2};
    // Checks the setup first: if the limit grew past this union, the refusal below would no longer
    // be tested.
    ASSERT_GT(unionPlan(s.plan, plan(theirs), zone(kZone)).slots.size(), kMaxSlots);
    const NVStudy::Result r = setTo(s, plan(theirs));
    EXPECT_EQ(r.decision, "refuse");
    EXPECT_EQ(r.error, "bad_plan");
    EXPECT_EQ(r.output, (QJsonObject{{"field", "slots"}, {"reason", "too_many"}}));
    EXPECT_EQ(stored(r), s);
}

TEST(StudyRules, TimeMovesStoredStatesForward)
{
    // A pending plan due while the exam day still runs waits for its end; then both happen in one step.
    State s{plan({win({1}, "09:00", "13:00")}, "2025-06-05"), Pending{Plan::empty(), at(2025, 6, 5, 10)}, 3};
    State during = s;
    // advance changes the state it is given, so each time runs on its own copy of s. At noon the
    // plan has been due for two hours, yet nothing moves.
    EXPECT_TRUE(advance(during, at(2025, 6, 5, 12), zone(kZone)).isEmpty());
    EXPECT_TRUE(during.pending);
    State after = s;
    EXPECT_EQ(advance(after, at(2025, 6, 6, 0, 1), zone(kZone)),
              (QStringList{"study.exam_ended", "study.loosened"}));
    EXPECT_EQ(after.rev, 5);
    EXPECT_EQ(after.plan, Plan::empty());

    EXPECT_EQ(run("study.advance", doc(State::empty()), kNow, kZone, {}).output.value("changes"), QJsonArray());
    EXPECT_EQ(run("study.cancel", doc(State::empty()), kNow, kZone, {}).decision, "noop");
    // By 01:00 on 6 June the exam is over and the pending plan is due, and cancel still answers
    // allow, where an empty state gets noop.
    EXPECT_EQ(run("study.cancel", doc(s), at(2025, 6, 6, 1), kZone, {}).decision, "allow");
    // validate leaves a due plan alone; status applies and stores it.
    const QJsonObject due = doc(State{kMonday, Pending{Plan::empty(), kNow - 60}, 0});
    EXPECT_EQ(run("study.validate", due, kNow, kZone, {{"plan", kMonday.json()}}).state.value("study"),
              due.value("study"));
    EXPECT_EQ(stored(run("study.status", due, kNow, kZone, {})).plan, Plan::empty());
}

TEST(StudyRules, DocumentsKeepGrantsAndDeviceAndRefuseUnknownOperations)
{
    QJsonObject input = doc(State{kMonday, {}, 7});
    input.insert("study_device", QJsonObject{{"uid", "u1"}, {"rev", 3}, {"current", QJsonValue::Null}});
    const NVStudy::Result bad = run("study.holiday", input, kNow, kZone, {});
    EXPECT_EQ(bad.error, "bad_args");
    EXPECT_EQ(bad.output, (QJsonObject{{"field", "event"}}));
    EXPECT_EQ(bad.state.value("study"), input.value("study"));
    // The input had no grants; the result carries an empty array in their place.
    EXPECT_EQ(bad.state.value("grants"), QJsonArray());
    EXPECT_EQ(bad.state.value("study_device"), input.value("study_device"));
    // Over a study that does not read, the study is what is wrong.
    EXPECT_EQ(run("study.holiday", {{"study", 5}}, kNow, kZone, {}).error, "bad_state");
    EXPECT_EQ(run("study.status", {{"study", QJsonObject{{"rev", -1}}}}, kNow, kZone, {}).output,
              (QJsonObject{{"field", "study.rev"}}));
}

} // namespace
} // namespace nv::nvstudy_rules_test
