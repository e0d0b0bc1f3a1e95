/*
 * Tests how plan JSON is read, refused and written. readPlanShape() checks form alone and reports
 * the first problem as a field path and a reason. readPlanInput() also holds the exam day against
 * today in the user's zone and wraps problems in a Refusal. A table of broken plans covers the
 * first, and single tests cover limits, the round trip, the strict scalar readers and the date
 * window.
 */
#include "core/study/NVStudyClock.h"
#include "core/study/NVStudyPlan.h"

#include "tests/support/JsonText.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nv::nvstudy_plan_test {
namespace {

using namespace NVStudy;
using test::json;

// One broken plan and the problem it must give. name serves both as the failure message and as the
// source of the test's name.
struct Case {
    const char* name;
    const char* plan;
    const char* field;
    const char* reason;
};

// Holds no state; it exists to carry the Case parameter into the test below.
class PlanShape : public ::testing::TestWithParam<Case> {};

TEST_P(PlanShape, RefusesWithFieldAndReason)
{
    const Case& c = GetParam();
    const auto read = readPlanShape(json(c.plan));
    // The assertion has to stop the test here, because error() is asked for next and a plan that
    // was read has none.
    ASSERT_FALSE(read) << c.name;
    // Path and reason are compared together, so the right reason at the wrong place fails too.
    EXPECT_EQ(read.error(), (PlanProblem{QString::fromLatin1(c.field), QString::fromLatin1(c.reason)})) << c.name;
}

// Works by joining adjacent string literals, so body must itself be a literal. As it is pasted
// between the brackets, a body may hold several slots, as the "second slot" row does.
#define ONE_SLOT(body) R"({"slots":[)" body R"(],"exam":null})"
// One member without a comma or closing brace, so each row adds its own "}" and can put other
// members before it.
#define BLOCKS R"("blocks":{"yt":true,"ig":false,"pack":true})"

// Stray keys are named in sorted order, alpha before zeta, and come before missing ones. An absent
// exam is refused, since no exam must be written as null. Days are whole numbers from 1 to 7
// without repeats. 24:00 is allowed as an end but not as a start, and 00:00 the other way round,
// so a window to midnight has one spelling. Line breaks around a time or day are refused, which a
// pattern ending in a plain "$" would let through at the end. Slots are read in order and before
// the exam, so the first fault decides.
INSTANTIATE_TEST_SUITE_P(
    Study, PlanShape,
    ::testing::Values(
        Case{"null", "null", "plan", "not_object"},
        Case{"array", "[]", "plan", "not_object"},
        Case{"stray keys", R"({"slots":[],"exam":null,"zeta":1,"alpha":2})", "alpha", "unknown_key"},
        Case{"no exam key", R"({"slots":[]})", "exam", "not_object"},
        Case{"exam as text", R"({"slots":[],"exam":"2025-01-01"})", "exam", "not_object"},
        Case{"exam empty", R"({"slots":[],"exam":{}})", "exam.day", "bad_day"},
        Case{"exam stray", R"({"slots":[],"exam":{"day":"2025-01-01","x":1}})", "exam.x", "unknown_key"},
        Case{"exam short month", R"({"slots":[],"exam":{"day":"2025-2-01"}})", "exam.day", "bad_day"},
        Case{"exam with a final line break", R"({"slots":[],"exam":{"day":"2025-06-10\n"}})", "exam.day", "bad_day"},
        Case{"slots missing", R"({"exam":null})", "slots", "not_list"},
        Case{"slots object", R"({"slots":{},"exam":null})", "slots", "not_list"},
        Case{"slot text", ONE_SLOT(R"("x")"), "slots[0]", "not_object"},
        Case{"slot stray", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"10:00","extra":1,)" BLOCKS "}"),
             "slots[0].extra", "unknown_key"},
        Case{"days empty", ONE_SLOT(R"({"days":[],"start":"09:00","end":"10:00",)" BLOCKS "}"), "slots[0].days",
             "bad_days"},
        Case{"day 0", ONE_SLOT(R"({"days":[0],"start":"09:00","end":"10:00",)" BLOCKS "}"), "slots[0].days", "bad_days"},
        Case{"day 8", ONE_SLOT(R"({"days":[8],"start":"09:00","end":"10:00",)" BLOCKS "}"), "slots[0].days", "bad_days"},
        Case{"day 2.5", ONE_SLOT(R"({"days":[2.5],"start":"09:00","end":"10:00",)" BLOCKS "}"), "slots[0].days",
             "bad_days"},
        Case{"day true", ONE_SLOT(R"({"days":[true],"start":"09:00","end":"10:00",)" BLOCKS "}"), "slots[0].days",
             "bad_days"},
        Case{"days missing", ONE_SLOT(R"({"start":"09:00","end":"10:00",)" BLOCKS "}"), "slots[0].days", "bad_days"},
        Case{"repeat", ONE_SLOT(R"({"days":[1,1],"start":"09:00","end":"10:00",)" BLOCKS "}"), "slots[0].days",
             "repeat"},
        Case{"start 24:00", ONE_SLOT(R"({"days":[1],"start":"24:00","end":"10:00",)" BLOCKS "}"), "slots[0].start",
             "bad_time"},
        Case{"start with a final line break", ONE_SLOT(R"({"days":[1],"start":"09:00\n","end":"10:00",)" BLOCKS "}"),
             "slots[0].start", "bad_time"},
        Case{"end after a line break", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"\n10:00",)" BLOCKS "}"),
             "slots[0].end", "bad_time"},
        Case{"start one digit", ONE_SLOT(R"({"days":[1],"start":"9:00","end":"10:00",)" BLOCKS "}"), "slots[0].start",
             "bad_time"},
        Case{"end 09:60", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"09:60",)" BLOCKS "}"), "slots[0].end",
             "bad_time"},
        Case{"end 00:00", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"00:00",)" BLOCKS "}"), "slots[0].end",
             "bad_time"},
        Case{"end number", ONE_SLOT(R"({"days":[1],"start":"09:00","end":900,)" BLOCKS "}"), "slots[0].end",
             "bad_time"},
        Case{"empty", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"09:00",)" BLOCKS "}"), "slots[0].end", "empty"},
        Case{"blocks missing", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"10:00"})"), "slots[0].blocks",
             "bad_blocks"},
        Case{"pack missing", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"10:00","blocks":{"yt":true,"ig":true}})"),
             "slots[0].blocks.pack", "bad_blocks"},
        Case{"flag number", ONE_SLOT(R"({"days":[1],"start":"09:00","end":"10:00","blocks":{"yt":1,"ig":true,"pack":true}})"),
             "slots[0].blocks.yt", "bad_blocks"},
        Case{"stray block key before missing flags",
             ONE_SLOT(R"({"days":[1],"start":"09:00","end":"10:00","blocks":{"vert":true}})"), "slots[0].blocks.vert",
             "unknown_key"},
        Case{"second slot",
             ONE_SLOT(R"({"days":[1],"start":"09:00","end":"10:00",)" BLOCKS R"(},{"days":[9],"start":"09:00","end":"10:00",)" BLOCKS "}"),
             "slots[1].days", "bad_days"},
        Case{"first error wins", R"({"slots":[{"days":[]},{"days":[9]}],"exam":"x"})", "slots[0].days", "bad_days"}),
    [](const auto& info) {
        // GoogleTest allows just letters, digits and underscores in these names, so "day 2.5"
        // becomes day_2_5. Two rows whose names differ in punctuation alone would end up with the
        // same name, which GoogleTest rejects.
        QString n = QString::fromLatin1(info.param.name);
        for (QChar& c : n)
            if (!c.isLetterOrNumber())
                c = u'_';
        return n.toStdString();
    });

// Builds valid slots whose days go round from 1 to 7 and whose start is the index as an hour. At
// index 7 the day is 1 again. count must stay at 24 or below, as a start of 24:00 is not a valid
// time.
QJsonArray slots(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(Slot{{1 + i % 7}, QString::asprintf("%02d:00", i), QStringLiteral("23:30"), true, false, false}.json());
    return list;
}

TEST(StudyPlan, FourteenSlotsReadAndFifteenAreTooMany)
{
    // 14 is the last count allowed, and slots on top of each other are no problem: all of these
    // run until 23:30.
    EXPECT_TRUE(readPlanShape(QJsonObject{{"slots", slots(14)}, {"exam", QJsonValue::Null}}));
    // Refused before any slot is looked at, even a broken one.
    QJsonArray fifteen = slots(14);
    // If slots were read before they were counted, this text would give slots[14] and not_object
    // instead.
    fifteen.append(QStringLiteral("broken"));
    const auto read = readPlanShape(QJsonObject{{"slots", fifteen}, {"exam", QJsonValue::Null}});
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), (PlanProblem{"slots", "too_many"}));
}

TEST(StudyPlan, ReadsWhatItWritesAndSortsDays)
{
    // Days come unsorted, a day is written as 4.0, and one slot has no block flag on; all of it is
    // accepted.
    const auto read = readPlanShape(json(
        R"({"slots":[{"days":[7,1,3],"start":"23:00","end":"06:00","blocks":{"yt":false,"ig":false,"pack":false}},
                     {"days":[4.0],"start":"09:00","end":"24:00","blocks":{"yt":true,"ig":true,"pack":false}}],
            "exam":{"day":"2025-02-30"}})"));
    ASSERT_TRUE(read);
    const Plan& plan = read.value();
    // Sorting on reading lets two plans with the same days in another order compare as equal.
    EXPECT_EQ(plan.slots[0].days, (QList<int>{1, 3, 7}));
    EXPECT_EQ(plan.slots[1].days, (QList<int>{4}));
    EXPECT_EQ(plan.examDay, QStringLiteral("2025-02-30")); // only the shape is checked
    // Reads the written form again; a field that json() left out or spelled differently would show
    // up here.
    const auto again = readPlanShape(plan.json());
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), plan);
    EXPECT_EQ(readPlanShape(Plan::empty().json()).value(), Plan::empty());
}

TEST(StudyPlan, ScalarReadersAreStrict)
{
    // The largest whole number taken lies just below 9e15, where a double still holds each integer
    // exactly. The far larger 1e300 must be refused before any cast, since converting a double
    // beyond the integer's range is undefined in C++.
    EXPECT_EQ(int_(QJsonValue(8999999999999999.0)), 8999999999999999LL);
    EXPECT_FALSE(int_(QJsonValue(9e15)));
    EXPECT_EQ(int_(QJsonValue(-3)), -3);
    EXPECT_EQ(int_(QJsonValue(3.0)), 3);
    // Booleans and number-like texts are not converted, so a wrong JSON type cannot pass as a
    // value.
    EXPECT_FALSE(int_(QJsonValue(true)));
    EXPECT_FALSE(int_(QJsonValue(QStringLiteral("5"))));
    EXPECT_FALSE(int_(QJsonValue(1e300)));
    // Neither 1 nor the text "true" counts as true.
    EXPECT_FALSE(bool_(QJsonValue(1)));
    EXPECT_FALSE(bool_(QJsonValue(QStringLiteral("true"))));
    EXPECT_TRUE(isBool(QJsonValue(false)));
    // The end of the day is 1440, one past the last minute, 1439, so that a window's end can be
    // exclusive.
    EXPECT_EQ(minutesOf(QStringLiteral("24:00")), 1440);
    EXPECT_EQ(minutesOf(QStringLiteral("17:45")), 1065);
}

TEST(StudyPlan, ExamDayWindowIsSeenInTheUsersZone)
{
    // 2025-06-10 23:30 UTC: already the 11th in Berlin, still the 10th in UTC.
    const qint64 now = QDateTime(QDate(2025, 6, 10), QTime(23, 30), QTimeZone::utc()).toSecsSinceEpoch();
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone utc = QTimeZone::utc();
    auto withExam = [](const char* day) {
        return QJsonValue(QJsonObject{{"slots", QJsonArray()}, {"exam", QJsonObject{{"day", day}}}});
    };
    // Gives an empty string when the plan is accepted, and otherwise the reason from the refusal's
    // output.
    auto reason = [&](const char* day, const QTimeZone& tz) -> QString {
        const auto read = readPlanInput(withExam(day), now, tz);
        return read ? QString() : read.error().output.value("reason").toString();
    };
    // Today itself is allowed in UTC. The same text and instant are past in Berlin, where it is
    // already 01:30 on the 11th.
    EXPECT_EQ(reason("2025-06-10", utc), QString());
    EXPECT_EQ(reason("2025-06-10", berlin), "past");
    EXPECT_EQ(reason("2025-06-09", utc), "past");
    // No 29 February lies between, so 365 days lead to 10 June 2026 and 366 to the 11th, the last
    // day allowed.
    EXPECT_EQ(reason("2026-06-11", utc), QString()); // today + 366
    EXPECT_EQ(reason("2026-06-12", utc), "too_far");
    // A fault of form comes back under the code bad_plan, with the field and reason of the shape
    // check as its output.
    const auto bad = readPlanInput(json(R"({"slots":[]})"), now, utc);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), (Refusal{"bad_plan", {{"field", "exam"}, {"reason", "not_object"}}}));
}

} // namespace
} // namespace nv::nvstudy_plan_test
