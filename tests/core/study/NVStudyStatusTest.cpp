/*
 * Covers what is read from a study at a given moment, and the readers that turn stored JSON into
 * typed values. The first tests build a State, call status with a fixed Berlin time and compare
 * the JSON fields. The later ones feed broken documents to readStudy, readDevice and readPayload,
 * and then run accept, which decides whether a payload replaces what a device holds. A refusal
 * from status or readStudy names the field at fault.
 */
#include "core/study/NVStudyClock.h"
#include "core/study/NVStudyStatus.h"

#include "tests/support/JsonText.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nv::nvstudy_status_test {
namespace {

using namespace NVStudy;
using test::json;

const QTimeZone berlin = zone(QJsonValue(QStringLiteral("Europe/Berlin")));

qint64 at(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), berlin).toSecsSinceEpoch();
}

State monday(QList<Slot> slots, std::optional<QString> exam = std::nullopt, std::optional<Pending> pending = {})
{
    return {{slots, exam}, pending, 0};
}

// An Undefined target means none was asked for, and the result then has no target key; JSON null
// is a different case and is refused.
QJsonObject statusOf(const State& s, qint64 now, QJsonValue target = QJsonValue::Undefined, QList<Grant> g = {})
{
    return status(s, g, now, berlin, target).value();
}

QJsonValue n(qint64 t)
{
    return QJsonValue(t);
}

TEST(StudyStatus, WindowsEndsStartsAndChanges)
{
    const QJsonValue null(QJsonValue::Null);
    const QJsonObject none = statusOf(State::empty(), at(2025, 6, 2, 10));
    EXPECT_EQ(none, (QJsonObject{{"active", true}, {"reason", null}, {"in_window", false},
                                 {"blocks", QJsonObject{{"yt", false}, {"ig", false}, {"pack", false}, {"vert", false}}},
                                 {"doors_open", true}, {"ends_at", null}, {"next_start", null}, {"changes_at", null},
                                 {"exam", null}}));

    // 2025-06-02 is a Monday.
    const State yt = monday({{{1}, "09:00", "13:00", true, false, false}});
    // The slot sets only yt, yet vert is blocked as well; the ig-only state further down blocks it
    // too.
    const QJsonObject in = statusOf(yt, at(2025, 6, 2, 10));
    EXPECT_EQ(in.value("blocks"), (QJsonObject{{"yt", true}, {"ig", false}, {"pack", false}, {"vert", true}}));
    EXPECT_EQ(in.value("doors_open"), false);
    EXPECT_EQ(in.value("ends_at"), n(at(2025, 6, 2, 13)));
    EXPECT_EQ(in.value("changes_at"), n(at(2025, 6, 2, 13)));
    EXPECT_EQ(in.value("next_start"), null);
    const QJsonObject before = statusOf(yt, at(2025, 6, 2, 8));
    EXPECT_EQ(before.value("next_start"), n(at(2025, 6, 2, 9)));
    EXPECT_EQ(before.value("changes_at"), n(at(2025, 6, 2, 9)));
    // The end is exclusive: at 13:00 sharp the window is over, and the next start is a week on,
    // Monday 9 June.
    EXPECT_EQ(statusOf(yt, at(2025, 6, 2, 13)).value("next_start"), n(at(2025, 6, 9, 9)));

    const State adjacent = monday({{{1}, "09:00", "13:00", true, false, false}, {{1}, "13:00", "17:00", false, true, false}});
    // ends_at is when blocking stops, and changes_at is when the set of blocked targets next
    // differs. The windows meet at 13:00, so yt gives way to ig there while the blocking runs on
    // to 17:00.
    const QJsonObject adj = statusOf(adjacent, at(2025, 6, 2, 10));
    EXPECT_EQ(adj.value("ends_at"), n(at(2025, 6, 2, 17)));
    EXPECT_EQ(adj.value("changes_at"), n(at(2025, 6, 2, 13)));

    const QJsonObject always = statusOf(monday({{{1, 2, 3, 4, 5, 6, 7}, "00:00", "24:00", true, true, true}}),
                                        at(2025, 6, 2, 10));
    EXPECT_EQ(always.value("in_window"), true);
    EXPECT_EQ(always.value("ends_at"), null);
    EXPECT_EQ(always.value("next_start"), null);
}

TEST(StudyStatus, ExamAndPendingTimes)
{
    // With no windows at all, the exam day still sets reason, and its end at midnight is the next
    // change.
    const QJsonObject exam = statusOf(monday({}, "2025-06-02"), at(2025, 6, 2, 10));
    EXPECT_EQ(exam.value("reason"), "exam");
    EXPECT_EQ(exam.value("exam"), (QJsonObject{{"day", "2025-06-02"}, {"until", at(2025, 6, 3, 0)}}));
    EXPECT_EQ(exam.value("changes_at"), n(at(2025, 6, 3, 0)));
    // An exam day that has passed is left out of status and view, though the state still holds it.
    EXPECT_TRUE(statusOf(monday({}, "2025-06-02"), at(2025, 6, 3, 10)).value("exam").isNull());
    EXPECT_TRUE(view(monday({}, "2025-06-02"), at(2025, 6, 3, 10), berlin).value("exam").isNull());

    const qint64 now = at(2025, 6, 2, 10);
    const Pending due{Plan::empty(), now + 3 * 86400};
    EXPECT_EQ(statusOf(monday({}, {}, due), now).value("changes_at"), n(due.at));
    // Held back by an exam day 10 days out: beyond the 8-day horizon.
    EXPECT_TRUE(statusOf(monday({}, "2025-06-12", due), now).value("changes_at").isNull());
}

TEST(StudyStatus, TargetsAndGrants)
{
    const qint64 now = at(2025, 6, 2, 10);
    const State igOnly = monday({{{1}, "09:00", "13:00", false, true, true}});
    auto target = [&](const char* name, QList<Grant> g = {}) {
        return statusOf(igOnly, now, QString::fromLatin1(name), g).value("target").toObject();
    };
    const QJsonValue null(QJsonValue::Null);
    EXPECT_EQ(target("vert"), (QJsonObject{{"target", "vert"}, {"blocked", true}, {"open_until", null}}));
    EXPECT_EQ(target("vert", {{"scroll", "vert", now - 60, now + 600}}).value("open_until"), n(now + 600));
    EXPECT_EQ(target("yt", {{"scroll", "yt", now - 60, now + 600}}).value("blocked"), false); // not blocked at all
    // Neither grant helps here: paid does not open pack, and scroll does not open ig.
    EXPECT_EQ(target("pack", {{"paid", "pack", now - 60, now + 600}}).value("blocked"), true);
    EXPECT_EQ(target("ig", {{"scroll", "ig", now - 60, now + 600}}).value("blocked"), true);
    // With two running grants the later end counts: 900 seconds from now, not 600.
    EXPECT_EQ(target("ig", {{"paid", "ig", now - 60, now + 600}, {"paid", "ig", now - 60, now + 900}})
                  .value("open_until"),
              n(now + 900));
    // A grant must have begun and must end after now; one starting a second from now and one
    // ending exactly now both leave ig blocked.
    EXPECT_EQ(target("ig", {{"paid", "ig", now + 1, now + 600}, {"paid", "ig", now - 60, now}}).value("blocked"), true);
    for (const QJsonValue& bad : {QJsonValue("tiktok"), QJsonValue(1), QJsonValue(QJsonValue::Null)}) {
        const auto r = status(igOnly, {}, now, berlin, bad);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), (Refusal{"bad_args", {{"field", "target"}}}));
    }
    EXPECT_FALSE(statusOf(igOnly, now).contains("target"));

    EXPECT_TRUE(grants(json("{}")).isEmpty());
    // Bad entries are dropped one by one: the first has no at, the second a string as until, the
    // third a number as tgt. Only the last survives.
    EXPECT_EQ(grants(json(R"([{"typ":"paid","tgt":"ig","until":5},{"typ":"paid","tgt":"ig","at":1,"until":"5"},
                             {"typ":"paid","tgt":3,"at":1,"until":5},{"typ":"scroll","tgt":"vert","at":1,"until":5}])")),
              (QList<Grant>{{"scroll", "vert", 1, 5}}));
}

TEST(StudyState, ReadersNameTheBadField)
{
    // Null, missing and an object without known keys all read as the empty state, so a missing
    // field takes its default.
    EXPECT_EQ(readStudy(QJsonValue::Null).value(), State::empty());
    EXPECT_EQ(readStudy(test::absent).value(), State::empty());
    EXPECT_EQ(readStudy(json(R"({"extra":1})")).value(), State::empty());
    EXPECT_EQ(readStudy(json(R"({"pending":{"at":-5,"plan":{"slots":[],"exam":null}}})")).value().pending->at, -5);
    struct Case {
        const char* study;
        const char* field;
    };
    // A rev that is present must be a whole number from 0 up; null is refused although a missing
    // rev is fine. Errors inside pending or plan name that part and not the inner key.
    for (const Case& c : {Case{"3", "study"}, Case{R"({"rev":-1})", "study.rev"}, Case{R"({"rev":2.5})", "study.rev"},
                          Case{R"({"rev":null})", "study.rev"}, Case{R"({"rev":true})", "study.rev"},
                          Case{R"({"pending":{"at":"5","plan":{"slots":[],"exam":null}}})", "study.pending"},
                          Case{R"({"plan":{"slots":[]}})", "study.plan"}}) {
        const auto r = readStudy(json(c.study));
        ASSERT_FALSE(r) << c.study;
        EXPECT_EQ(r.error(), (Refusal{"bad_state", {{"field", c.field}}})) << c.study;
    }
}

TEST(StudyState, DevicesTakeOnlyNewerPayloadsOfTheirAccount)
{
    const Payload p{"u1", 0, 1000, "", Plan::empty(), std::nullopt};
    const Device empty = readDevice(QJsonValue::Null).value();
    EXPECT_EQ(empty, Device{});
    // A rev of -1 is accepted and lies below a payload's lowest rev of 0, so a device that holds
    // nothing yet can take that payload.
    EXPECT_TRUE(readDevice(json(R"({"rev":-1,"uid":null})")));
    EXPECT_FALSE(readDevice(json(R"({"rev":-2})")));
    EXPECT_FALSE(readDevice(json(R"({"uid":5})")));
    EXPECT_EQ(readDevice(json(R"({"current":{"v":2}})")).error().output.value("field"), "study_device.current");

    // The last one lacks the pending key: it must be present, even if only as null.
    for (const char* bad : {R"({"v":2})", R"({"v":1,"uid":"","rev":0,"iat":0,"tz":"","plan":{"slots":[],"exam":null},"pending":null})",
                            R"({"v":1,"uid":"u","rev":-1,"iat":0,"tz":"","plan":{"slots":[],"exam":null},"pending":null})",
                            R"({"v":1,"uid":"u","rev":0,"iat":0,"tz":"","plan":{"slots":[],"exam":null}})"})
        EXPECT_FALSE(readPayload(json(bad))) << bad;
    EXPECT_EQ(readPayload(p.json()), p);

    const Device mine{"u1", -1, std::nullopt};
    EXPECT_EQ(readDevice(mine.json()).value(), mine);
    auto reason = [](const Acceptance& a) { return a.output.value("reason").toString(); };
    // Only the JSON boolean true counts as a good signature; the string and the number 1 are
    // turned down.
    EXPECT_EQ(reason(accept(mine, p.json(), "true", 1000)), "signature");
    EXPECT_EQ(reason(accept(mine, p.json(), 1, 1000)), "signature");
    EXPECT_EQ(reason(accept(mine, 5, true, 1000)), "shape");
    EXPECT_EQ(reason(accept(Device{}, p.json(), true, 1000)), "uid");
    // The payload was issued at 1000. At 700 it is 300 seconds ahead and still accepted; at 699 it
    // is 301 ahead and refused as future.
    EXPECT_EQ(accept(mine, p.json(), true, 700).decision, "allow");
    EXPECT_EQ(reason(accept(mine, p.json(), true, 699)), "future");
    const Acceptance took = accept(mine, p.json(), true, 1000);
    EXPECT_EQ(took.output, (QJsonObject{{"applied", "update"}}));
    EXPECT_EQ(took.device, (Device{"u1", 0, p}));
    EXPECT_EQ(accept(took.device, p.json(), true, 1000).output, (QJsonObject{{"ignored", "equal_rev"}}));
    Payload older = p;
    older.rev = 0;
    // The payload's rev 0 is behind the device's 4. That is stale but not an error, so error stays
    // empty.
    const Device ahead{"u1", 4, std::nullopt};
    const Acceptance stale = accept(ahead, older.json(), true, 1000);
    EXPECT_EQ(stale.decision, "stale");
    EXPECT_EQ(stale.error, std::nullopt);
    EXPECT_EQ(stale.output, (QJsonObject{{"ignored", "lower_rev"}}));
    EXPECT_EQ(accept(mine, p.json(), false, 1000).error, "bad_jws");
}

} // namespace
} // namespace nv::nvstudy_status_test
