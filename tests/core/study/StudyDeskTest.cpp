/*
 * Tests the desk that sits between the study editor and its backend: load, save and keep start a
 * call, and the answer later fills phase, note, status, draft and saved. A scripted backend holds
 * its calls until the test releases an answer, so a test can look at the desk while work is still
 * running. The usual order is to queue an answer, start the call, then wait until the desk is
 * idle. The last test uses the demo backend instead.
 */
#include "core/l10n/QuobiLocale.h"
#include "core/study/DemoStudyBackend.h"
#include "core/study/NVStudyStatusLine.h"
#include "core/study/StudyDesk.h"
#include "support/Patience.h"

#include "tests/support/TempDir.h"

#include <QDateTime>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace nv::study_desk_test {
namespace {

using Kind = NVStudyIssue::Kind;

QString text(const char* key)
{
    return QuobiLocale::text(QString::fromLatin1(key), {}, QuobiLocale::current());
}

// Answers with what the test queued, each call held until the test lets it go.
class ScriptedBackend : public StudyBackend {
public:
    std::deque<StudyResult> answers;
    // Starts with no permits, so a call blocks until answer releases one.
    QSemaphore gate;
    QStringList calls;
    QMutex lock;

    // Logs the call only once it is let through. Calls that wait together may pass in either
    // order, and they take answers from the front in that order.
    StudyResult next(const QString& call)
    {
        gate.acquire();
        QMutexLocker locker(&lock);
        calls << call;
        StudyResult r = answers.front();
        answers.pop_front();
        return r;
    }
    StudyResult get() override { return next("get"); }
    StudyResult set(const NVStudy::Plan&) override { return next("set"); }
    StudyResult keep() override { return next("keep"); }
};

NVStudyAnswer answerOf(const NVStudy::State& state, QJsonObject status = {}, std::optional<qint64> pendingAt = {})
{
    return {state, status, QTimeZone("Europe/Berlin"), std::nullopt, std::nullopt, pendingAt};
}

const NVStudy::Plan kStudy{{{{1, 2, 3, 4, 5, 6}, "09:00", "13:00", true, true, true}}, std::nullopt};

// Members are built in the order written: prefs needs dir, and desk needs backend and prefs.
struct Harness {
    test::TempDir dir;
    Prefs prefs{dir.path() + "/prefs.json"};
    std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
    StudyDesk desk{backend, &prefs};
    QStringList said;

    Harness()
    {
        desk.setAnnouncer([this](const QString& t) { said << t; });
    }
    // Pushes before it releases, so the call let through finds an answer to take.
    void answer(StudyResult r)
    {
        backend->answers.push_back(std::move(r));
        backend->gate.release();
    }
    bool settle() { return nv::test::waitUntil([this] { return !desk.busy(); }, 5000); }
    // The answer is queued before load starts. A failed ASSERT in here leaves this helper only,
    // and the test itself goes on.
    void loaded(const NVStudy::State& s, QJsonObject status = {})
    {
        answer(answerOf(s, status));
        desk.load();
        ASSERT_TRUE(settle());
    }
};

TEST(StudyDesk, StartsLoadingAndTakesAnAnswer)
{
    Harness h;
    EXPECT_EQ(h.desk.phase(), StudyDesk::Phase::loading);
    EXPECT_EQ(h.desk.rowSub(), text("sched2.none"));
    EXPECT_TRUE(h.desk.draft().items.isEmpty());
    h.desk.save(); // nothing saved yet: nothing to compare with
    EXPECT_FALSE(h.desk.busy());

    const qint64 ends = QDateTime(QDate(2025, 6, 2), QTime(13, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch();
    h.loaded({kStudy, std::nullopt, 2},
             {{"active", true}, {"in_window", true}, {"ends_at", ends}, {"exam", QJsonObject{{"day", "2025-06-20"}}}});
    EXPECT_EQ(h.desk.phase(), StudyDesk::Phase::ready);
    EXPECT_EQ(h.desk.draft().items.size(), 1);
    EXPECT_EQ(h.desk.draft().items[0].preset, "study");
    EXPECT_FALSE(h.desk.draftChanged());
    // The expected line is made by the same function from the same fields, so this checks that the
    // desk passes on status, zone and language, and not the wording.
    EXPECT_EQ(h.desk.status().value("line"), NVStudyStatusLine::make(
        {{"active", true}, {"in_window", true}, {"ends_at", ends}}, h.desk.tz(), QuobiLocale::current()));
    EXPECT_TRUE(h.desk.status().contains("exam"));
    EXPECT_FALSE(h.desk.status().contains("pending"));
    EXPECT_EQ(h.desk.rowSub(), h.desk.status().value("line"));
    EXPECT_EQ(h.desk.note(), std::nullopt);
}

// Each load replaces the whole status: without an exam line the row says on, and with an empty
// plan it says none.
TEST(StudyDesk, RowSubtitleFallsBackToExamThenOn)
{
    Harness h;
    h.loaded({kStudy, std::nullopt, 0}, {{"exam", QJsonObject{{"day", "2025-06-20"}}}});
    EXPECT_EQ(h.desk.rowSub(), h.desk.status().value("exam"));
    h.loaded({kStudy, std::nullopt, 0});
    EXPECT_EQ(h.desk.rowSub(), text("settings2.on"));
    h.loaded(NVStudy::State::empty());
    EXPECT_EQ(h.desk.rowSub(), text("sched2.none"));
}

TEST(StudyDesk, SaveNotesWhenALooserPlanWaitsAndStoresTheNames)
{
    Harness h;
    h.loaded({kStudy, std::nullopt, 0});
    h.desk.editDraft([](NVStudyDraft& d) { d.items.clear(); });
    ASSERT_TRUE(h.desk.draftChanged());
    const qint64 at = QDateTime(QDate(2025, 6, 5), QTime(9, 30), QTimeZone("Europe/Berlin")).toSecsSinceEpoch();
    // The stored time is 09:29 while pendingAt is 09:30. The note must say 09:30, so it follows
    // pendingAt and not the state.
    h.answer(answerOf({kStudy, NVStudy::Pending{NVStudy::Plan::empty(), at - 60}, 1}, {}, at));
    h.desk.save();
    EXPECT_TRUE(h.desk.busy());
    h.desk.save(); // busy: not sent twice
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.backend->calls, (QStringList{"get", "set"}));
    const QString expected = QuobiLocale::text(
        "study.waits", {QuobiStrings::Arg::text("Thu 5 Jun"), QuobiStrings::Arg::text("09:30")}, "en");
    // The expected text has an English day name, so it is compared only when the current language
    // is English.
    if (QuobiLocale::current() == u"en") {
        EXPECT_EQ(h.desk.note(), expected);
    }
    EXPECT_EQ(h.said.last(), h.desk.note());
    EXPECT_TRUE(h.desk.status().contains("pending"));

    // A window from a preset keeps its name across the save.
    h.desk.editDraft([](NVStudyDraft& d) { d.add(*NVStudyPreset::of("work")); });
    h.answer(answerOf({kStudy, std::nullopt, 2}));
    h.desk.save();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.desk.note(), text("sched2.savedNow"));
    // The key is made of start, end and day digits, so the name belongs to the window's shape and
    // not to its place in the list.
    EXPECT_EQ(h.prefs.dict(StudyDesk::kNamesKey)->value("10:00-18:00-12345"), "work");
}

TEST(StudyDesk, IssuesMoveThePhaseOrFillTheNote)
{
    {
        Harness h;
        // With no state loaded yet, a failure moves the phase; at the end of this test a saved
        // state keeps it at ready.
        h.answer(err(NVStudyIssue{Kind::offline, {}}));
        h.desk.load();
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(h.desk.phase(), StudyDesk::Phase::offline);
        EXPECT_EQ(h.desk.note(), text("sched2.failed"));
    }
    for (auto [kind, phase] : {std::pair{Kind::engine, StudyDesk::Phase::engine},
                               std::pair{Kind::signedOut, StudyDesk::Phase::signedOut}}) {
        Harness h;
        h.answer(err(NVStudyIssue{kind, {}}));
        h.desk.load();
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(h.desk.phase(), phase);
    }
    Harness h;
    h.loaded({kStudy, std::nullopt, 0});
    h.desk.editDraft([](NVStudyDraft& d) { d.items.clear(); });
    const NVStudyDraft edited = h.desk.draft();
    // A refusal shows its own message as the note and leaves the draft alone, so the edits are
    // still there to change and send again.
    h.answer(err(NVStudyIssue{Kind::refused, QStringLiteral("Not before your exam.")}));
    h.desk.save();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.desk.phase(), StudyDesk::Phase::ready);
    EXPECT_EQ(h.desk.note(), "Not before your exam.");
    EXPECT_EQ(h.desk.draft(), edited);
    // A failed reload with a state in hand only says so.
    h.answer(err(NVStudyIssue{Kind::offline, {}}));
    h.desk.load();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.desk.phase(), StudyDesk::Phase::ready);
    EXPECT_TRUE(h.desk.saved());
    EXPECT_EQ(h.desk.note(), text("sched2.failed"));
}

// The section's own Back and reopen: a reload brings the saved plan back into
// the editor, whether or not the engine's plan moved meanwhile.
TEST(StudyDesk, AReloadDropsUnsavedEdits)
{
    const NVStudy::Plan work{{{{1, 2, 3, 4, 5}, "10:00", "18:00", true, true, true}}, std::nullopt};
    // Both loads answer with rev 1, so the draft must be replaced even when rev is the same, and
    // in the first round the plan is the same too.
    for (const NVStudy::Plan& comesBack : {kStudy, work}) {
        Harness h;
        h.loaded({kStudy, std::nullopt, 1});
        h.desk.editDraft([](NVStudyDraft& d) { d.add(*NVStudyPreset::of("sleep")); });
        ASSERT_TRUE(h.desk.draftChanged());
        h.loaded({comesBack, std::nullopt, 1});
        EXPECT_EQ(h.desk.draft().plan(), comesBack);
        EXPECT_FALSE(h.desk.draftChanged());
    }
}

// Keep does not wait for a running save: both go to the engine and each
// answer is taken as it arrives.
TEST(StudyDesk, KeepRunsBesideASave)
{
    Harness h;
    h.loaded({kStudy, NVStudy::Pending{NVStudy::Plan::empty(), 5000000000}, 0});
    int finished = 0;
    // Counts the changed signals that arrive while the desk is not busy.
    QObject::connect(&h.desk, &StudyDesk::changed, [&] { finished += h.desk.busy() ? 0 : 1; });
    h.desk.editDraft([](NVStudyDraft& d) { d.items[0].start = 480; });
    // Signals up to this point, such as one from the edit, must not count towards the two awaited
    // below.
    finished = 0;
    h.desk.save();
    h.desk.keep();
    h.desk.load(); // busy: waits
    // Both answers are alike because either call may take either one.
    h.answer(answerOf({kStudy, std::nullopt, 2}));
    h.answer(answerOf({kStudy, std::nullopt, 2}));
    ASSERT_TRUE(nv::test::waitUntil([&] { return finished == 2; }, 5000));
    // Sorted, since the two calls may get through in any order. The single get is the first load;
    // the one asked for while busy was not sent.
    QStringList calls = h.backend->calls;
    calls.sort();
    EXPECT_EQ(calls, (QStringList{"get", "keep", "set"}));
    EXPECT_FALSE(h.desk.busy());
    EXPECT_EQ(h.desk.saved()->rev, 2);
    EXPECT_FALSE(h.desk.status().contains("pending"));
    EXPECT_EQ(h.desk.note(), text("sched2.savedNow"));
}

TEST(StudyDesk, WorksOverTheDemoBackend)
{
    test::TempDir dir;
    Prefs prefs(dir.path() + "/prefs.json");
    auto demo = std::make_shared<DemoStudyBackend>(QTimeZone("Europe/Berlin"), kStudy);
    StudyDesk desk(demo, &prefs);
    desk.load();
    // save does nothing until a plan has been loaded, so ready must come first.
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.phase() == StudyDesk::Phase::ready; }, 5000));
    desk.editDraft([](NVStudyDraft& d) { d.add(*NVStudyPreset::of("sleep")); });
    desk.save();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 5000));
    EXPECT_EQ(desk.note(), text("sched2.savedNow"));
    EXPECT_EQ(desk.draft().items.size(), 2); // stricter: the plan in force is the draft as sent
    EXPECT_FALSE(desk.draftChanged());
}

} // namespace
} // namespace nv::study_desk_test
