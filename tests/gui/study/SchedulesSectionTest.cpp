/*
 * Drives the schedules section through a real desk and a simulated engine: clicks and keys change
 * the desk's draft, Save or Keep sends a request, and settle() waits for the answer before
 * anything is checked. Expectations look at both ends, the lines on screen and the document the
 * engine has stored. Showing the section starts a load, so a test sets the clock and the stored
 * plan before it builds the page. The router is shared by the whole process, so tests that
 * navigate reset it before and after.
 */
#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/shell/AppRouter.h"
#include "core/study/NVStudyClock.h"
#include "core/study/NVStudyStatusLine.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSwitch.h"
#include "gui/study/ScheduleCard.h"
#include "gui/study/ScheduleDayChip.h"
#include "gui/study/SchedulesRow.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/study/SchedulesSection.h"

#include "support/Gallery.h"
#include "support/Screens.h"
#include "tests/gui/study/StudySim.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv::schedules_section_test {
namespace {

// Looks the text up in the current language, so the expectations hold whichever language the run
// uses.
QString text(const char* key, const QuobiStrings::Args& args = {})
{
    return QuobiLocale::text(QString::fromLatin1(key), args, QuobiLocale::current());
}

// The section on a canvas of the product's colours, shown and laid out.
struct Shown {
    QWidget* canvas;
    SchedulesSection* section;

    // The canvas is shown here, which makes the section load; whatever that first answer depends
    // on must be in the simulation already.
    Shown(test::StudySim& sim, bool dark = false, int width = 560)
    {
        canvas = test::galleryCanvas(dark);
        auto* column = new QVBoxLayout(canvas);
        column->setContentsMargins(16, 16, 16, 16);
        section = new SchedulesSection(*sim.state, *sim.desk, canvas);
        column->addWidget(section);
        column->addStretch(1);
        canvas->resize(width, 1400);
        canvas->show();
    }
    // Deletes the section too, as a child of the canvas. The section refers to the simulation's
    // state and desk, so a Shown must be declared after its StudySim to be destroyed first.
    ~Shown() { delete canvas; }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        return section->findChild<T*>(QString::fromLatin1(name));
    }
    // Asks whether the widget would show if the section did, so the answer does not depend on the
    // window. A name that is not found counts as not visible.
    bool visible(const char* name) const
    {
        QWidget* w = find(name);
        return w && w->isVisibleTo(section);
    }
    // A missing or hidden line reads as empty, so one comparison with a text checks both the words
    // and that they are on show.
    QString shown(const char* name) const
    {
        auto* t = find<NVRunsText>(name);
        return t && t->isVisibleTo(section) ? t->text() : QString();
    }
    // A failed ASSERT here leaves only this helper: the test is marked as failed but goes on with
    // its next line.
    void click(QAbstractButton* button) const
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        button->click();
    }
};

// Seconds since the epoch for a full hour in Berlin, whatever time zone the machine is in.
qint64 berlinAt(int y, int mo, int d, int h)
{
    return QDateTime(QDate(y, mo, d), QTime(h, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch();
}

TEST(SchedulesSection, WithoutAnAccountOnlyTheSignInLineShows)
{
    AppRouter::shared().resetForTests();
    test::StudySim sim(false);
    Shown s(sim);
    QCoreApplication::processEvents();
    // Requests of other kinds are allowed; what must not happen without an account is an operation
    // whose name starts with "study".
    EXPECT_TRUE(sim.engine->requests().isEmpty() || [&] {
        for (const auto& r : sim.engine->requests())
            if (r.op.startsWith("study"))
                return false;
        return true;
    }());
    EXPECT_EQ(s.shown("nv.sched.line"), text("sched2.signIn"));
    EXPECT_FALSE(s.visible("nv.sched.now"));
    EXPECT_FALSE(s.visible("nv.sched.save"));

    // While the spend sheet is open the click must not ask for a sign-in. Once it is closed, the
    // same button leads to the account part of the settings.
    AppRouter::shared().setSpendSheetOpen(true);
    s.click(s.section->contentButton());
    EXPECT_FALSE(AppRouter::shared().wantsSignIn());
    AppRouter::shared().setSpendSheetOpen(false);
    s.click(s.section->contentButton());
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
    EXPECT_EQ(AppRouter::shared().settingsFocus(), AppRouter::Destination::account);
    EXPECT_TRUE(AppRouter::shared().wantsSignIn());
    AppRouter::shared().resetForTests();
}

TEST(SchedulesSection, SavesKeepsAndWaitsThroughTheEngine)
{
    test::StudySim sim;
    const qint64 now = berlinAt(2025, 6, 2, 8); // a Monday
    // Fixes the engine's clock at Monday 08:00, one hour before the study window starts. The
    // waiting time and the texts below are computed from this instant.
    sim.study.setNow([now] { return now; });
    Shown s(sim);
    ASSERT_TRUE(sim.settle());
    ASSERT_EQ(sim.desk->phase(), StudyDesk::Phase::ready);
    EXPECT_TRUE(s.section->cards().isEmpty());
    EXPECT_FALSE(s.section->saveButton()->isEnabled()); // nothing changed yet

    // Adding the study window is stricter: it applies at once.
    s.click(s.find<NVButton>("nv.sched.add.study"));
    ASSERT_EQ(s.section->cards().size(), 1);
    s.click(s.section->saveButton());
    // Checked before settle(), while the request is still under way: the button is off, so a
    // second click cannot send the same save again.
    EXPECT_TRUE(s.visible("nv.sched.saving"));
    EXPECT_FALSE(s.section->saveButton()->isEnabled());
    ASSERT_TRUE(sim.settle());
    EXPECT_EQ(s.shown("nv.sched.note"), text("sched2.savedNow"));
    EXPECT_FALSE(s.visible("nv.sched.pending"));
    // Read back from the engine's document, because the card in the editor would be there even if
    // nothing had been stored.
    EXPECT_EQ(NVStudy::readStudy(sim.study.document().value("study")).value().plan.slots.size(), 1);
    // At 08:00 the window from 09:00 has not begun, so the status line names today's weekday and
    // 09:00 as the next start.
    EXPECT_EQ(s.shown("nv.sched.now"),
              text("sched2.next", {QuobiStrings::Arg::text(NVStudyStatusLine::weekday(berlinAt(2025, 6, 2, 9), sim.desk->tz(), QuobiLocale::current())),
                                   QuobiStrings::Arg::text("09:00")}));

    // Removing it is looser: it waits three days, and Keep is offered.
    s.click(s.section->cards().first()->removeButton());
    s.click(s.section->saveButton());
    ASSERT_TRUE(sim.settle());
    const auto stored = NVStudy::readStudy(sim.study.document().value("study")).value();
    ASSERT_TRUE(stored.pending);
    // Three days of 86400 seconds after Monday 08:00 is Thursday 08:00 in Berlin, as no clock
    // change falls between; hence the 08:00 in the text below.
    EXPECT_EQ(stored.pending->at, now + 3 * 86400);
    EXPECT_EQ(stored.plan.slots.size(), 1);
    EXPECT_EQ(s.section->cards().size(), 1); // the plan in force is back in the editor
    const QString waits = text("study.waits", {QuobiStrings::Arg::text(NVStudyStatusLine::weekdayDay(
                                                    stored.pending->at, sim.desk->tz(), QuobiLocale::current())),
                                                QuobiStrings::Arg::text("08:00")});
    // The same sentence appears twice: once as the answer to the save and once as the line for the
    // waiting plan.
    EXPECT_EQ(s.shown("nv.sched.note"), waits);
    EXPECT_EQ(s.shown("nv.sched.pending"), waits);
    ASSERT_TRUE(s.visible("nv.sched.keep"));

    s.click(s.section->keepButton());
    ASSERT_TRUE(sim.settle());
    EXPECT_FALSE(s.visible("nv.sched.pending"));
    // Keep drops the waiting change and leaves the plan in force, so the later date no longer
    // applies.
    EXPECT_FALSE(NVStudy::readStudy(sim.study.document().value("study")).value().pending);
    EXPECT_EQ(s.shown("nv.sched.note"), text("sched2.savedNow"));
}

TEST(SchedulesSection, ExamDayLockAndRefusalsShowTheEnginesWords)
{
    test::StudySim sim;
    const qint64 now = berlinAt(2025, 6, 2, 8);
    sim.study.setNow([now] { return now; });
    // The exam is on 6 June, four days after the fixed clock, so the plan is locked when the test
    // tries to loosen it.
    const NVStudy::Plan plan{{{{1}, "09:00", "13:00", true, true, true}}, QStringLiteral("2025-06-06")};
    sim.study.setDocument({{"study", NVStudy::State{plan, std::nullopt, 1}.json()}});
    Shown s(sim);
    ASSERT_TRUE(sim.settle());
    EXPECT_TRUE(s.visible("nv.sched.exam"));
    EXPECT_TRUE(s.section->examSwitch()->isChecked());
    s.click(s.section->cards().first()->removeButton());
    s.click(s.section->saveButton());
    ASSERT_TRUE(sim.settle());
    // The expected sentence comes from the engine's own table, in Hindi when that is the current
    // language and in English otherwise.
    const QString language = QuobiLocale::current() == u"hi" ? "hi" : "en";
    EXPECT_EQ(s.shown("nv.sched.note"), sim::StudyEngine::texts("exam_locked").value(language).toString());
    EXPECT_TRUE(s.section->cards().isEmpty()); // the draft stays as edited
    // A refused save leaves the section ready with its editor open, while a refused load, as
    // below, puts a single line in its place.
    EXPECT_EQ(sim.desk->phase(), StudyDesk::Phase::ready);

    // An engine that says the account is signed out: the sign-in line.
    sim.study.setRefusal(QStringLiteral("signed_out"));
    // The page is already open, so the test asks the desk for a new load itself to let the refusal
    // through.
    sim.desk->load();
    ASSERT_TRUE(sim.settle());
    EXPECT_EQ(s.shown("nv.sched.line"), text("sched2.signIn"));
    sim.study.setRefusal(QStringLiteral("unknown_op"));
    sim.desk->load();
    ASSERT_TRUE(sim.settle());
    EXPECT_EQ(s.shown("nv.sched.line"), text("sched2.engine"));
}

TEST(SchedulesSection, EditorLimitsAndExamDay)
{
    test::StudySim sim;
    Shown s(sim);
    ASSERT_TRUE(sim.settle());
    // Five work windows and one sleep window make six, the most the editor takes. The add row goes
    // at six and comes back as soon as one is removed.
    for (int i = 0; i < 5; ++i)
        s.click(s.find<NVButton>("nv.sched.add.work"));
    EXPECT_TRUE(s.section->addRow()->isVisibleTo(s.section));
    s.click(s.find<NVButton>("nv.sched.add.sleep"));
    EXPECT_EQ(s.section->cards().size(), 6);
    EXPECT_FALSE(s.section->addRow()->isVisibleTo(s.section));
    s.click(s.section->cards().last()->removeButton());
    EXPECT_TRUE(s.section->addRow()->isVisibleTo(s.section));

    // The exam day: 14 days ahead at first, kept across off and on, within today + 366 days.
    EXPECT_FALSE(s.section->examDateField()->isVisibleTo(s.section));
    s.click(s.section->examSwitch());
    // No clock is set in this test, so today is the real date, taken in the desk's zone. Near
    // midnight the UTC date could be a day off.
    const QTimeZone tz = sim.desk->tz();
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(tz).date();
    EXPECT_EQ(sim.desk->draft().examDay, today.addDays(14).toString("yyyy-MM-dd"));
    ASSERT_TRUE(s.section->examDateField()->isVisibleTo(s.section));
    EXPECT_EQ(s.section->examDateField()->minimumDate(), today);
    // The reach is a number of seconds added to the present instant and only then turned into a
    // day, so the expected limit is computed in the same way.
    EXPECT_EQ(s.section->examDateField()->maximumDate(),
              QDateTime::currentDateTimeUtc().addSecs(SchedulesSection::kExamReach).toTimeZone(tz).date());
    // Named on screen, not only to a screen reader; yesterday and the day after the reach are refused.
    QLabel* named = nullptr;
    // Finds the label by its buddy link, which is also what ties the label to the field, rather
    // than by its words.
    for (QLabel* l : s.section->findChildren<QLabel*>())
        if (l->buddy() == s.section->examDateField())
            named = l;
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->text(), "Exam day");
    EXPECT_TRUE(named->isVisibleTo(s.section));
    EXPECT_GE(s.section->examDateField()->height(), 44);
    // One day outside each limit. The check is on the draft, which must not take the refused day
    // whatever the field then shows.
    for (const QDate refused : {today.addDays(-1), today.addDays(367)}) {
        s.section->examDateField()->setDate(refused);
        EXPECT_NE(sim.desk->draft().examDay, refused.toString("yyyy-MM-dd"));
    }
    // Moves the day away from the default of 14 days, so that switching off and on shows whether
    // the chosen day is kept or the default comes back.
    s.section->examDateField()->setDate(today.addDays(20));
    s.click(s.section->examSwitch());
    s.click(s.section->examSwitch());
    EXPECT_EQ(sim.desk->draft().examDay, today.addDays(20).toString("yyyy-MM-dd"));
    // The identifier is shared with the exam status line.
    EXPECT_EQ(s.section->examSwitch()->objectName(), "nv.sched.exam");
}

// Going Back and opening the page again loads once more, and the answer
// brings the saved plan back into the editor: unsaved edits go.
TEST(SchedulesSection, ReopeningThePageDropsUnsavedEdits)
{
    test::StudySim sim;
    {
        // The inner block closes the page while the simulation and its desk live on. The unsaved
        // draft is therefore still in the desk when the second page opens, and only the new load
        // can clear it.
        Shown s(sim);
        ASSERT_TRUE(sim.settle());
        s.click(s.find<NVButton>("nv.sched.add.sleep"));
        s.click(s.section->examSwitch());
        ASSERT_TRUE(s.section->saveButton()->isEnabled());
    }
    Shown again(sim);
    ASSERT_TRUE(sim.settle());
    EXPECT_TRUE(again.section->cards().isEmpty());
    // Cards and draft are checked separately, since an empty editor alone would not prove that the
    // desk had dropped the edits.
    EXPECT_TRUE(sim.desk->draft().items.isEmpty());
    EXPECT_FALSE(sim.desk->draft().examOn);
    EXPECT_FALSE(again.section->saveButton()->isEnabled());
}

TEST(SchedulesSection, TheFocusPageRowLeadsHereAndSummarisesThePlan)
{
    AppRouter::shared().resetForTests();
    test::StudySim sim;
    // All seven days from 00:00 to 24:00, so each window runs straight into the next one and the
    // plan has no end to announce.
    const NVStudy::Plan plan{{{{1, 2, 3, 4, 5, 6, 7}, "00:00", "24:00", true, true, true}}, std::nullopt};
    sim.study.setDocument({{"study", NVStudy::State{plan, std::nullopt, 1}.json()}});
    QWidget* canvas = test::galleryCanvas(false);
    auto* row = new SchedulesRow(*sim.state, *sim.desk, canvas);
    // The simulation has a plan, but the row has not been shown yet and so knows of none.
    EXPECT_EQ(row->row()->sub(), text("sched2.none"));
    canvas->show(); // showing reads the plan
    ASSERT_TRUE(sim.settle());
    // Always on: no window ends within the week, so no status line, only "on".
    EXPECT_EQ(row->row()->sub(), text("settings2.on"));
    row->row()->click();
    EXPECT_EQ(AppRouter::shared().settingsPage(), NVSettingsPage::schedules);
    // The row refers to the simulation's state and desk, so it must go before they do.
    delete canvas;
    AppRouter::shared().resetForTests();
}

TEST(SchedulesSection, TheExamDayFieldWritesLatinFiguresInHindi)
{
    test::StudySim sim;
    test::L10nFixture fixture;
    fixture.languages({QStringLiteral("en:ready"), QStringLiteral("hi:ready")}).load();
    QuobiLocale::setChoice(QStringLiteral("hi"), false);
    // Without this the test could pass for nothing, as an English date has Latin figures anyway.
    ASSERT_EQ(QuobiLocale::current(), "hi");
    {
        // The block destroys the page while the language fixture is still in place.
        Shown s(sim);
        ASSERT_TRUE(sim.settle());
        s.click(s.section->examSwitch());
        const QString shown = s.section->examDateField()->text();
        EXPECT_EQ(s.section->examDateField()->locale().name(), "hi_IN");
        // latinDigits() has nothing to replace when the figures are Latin already. An empty text
        // would pass this too, which is why the year is looked for next.
        EXPECT_EQ(NVStudyStatusLine::latinDigits(shown), shown) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(QString::number(s.section->examDateField()->date().year())));
    }
}

TEST(SchedulesSection, DayTextsAsDates)
{
    const QTimeZone berlin("Europe/Berlin");
    // A day text becomes noon of that day in the given zone; a text in another form, or none at
    // all, gives no date.
    EXPECT_EQ(SchedulesSection::date(QStringLiteral("2025-06-10"), berlin),
              QDateTime(QDate(2025, 6, 10), QTime(12, 0), berlin));
    EXPECT_EQ(SchedulesSection::date(QStringLiteral("10.06.2025"), berlin), std::nullopt);
    EXPECT_EQ(SchedulesSection::date(std::nullopt, berlin), std::nullopt);
    // 23:30 UTC on 10 June is 01:30 on 11 June in Berlin, which is two hours ahead in summer. The
    // day is the one in the zone passed in, not the one in the value.
    EXPECT_EQ(SchedulesSection::dayString(QDateTime(QDate(2025, 6, 10), QTime(23, 30), QTimeZone::utc()), berlin),
              "2025-06-11");
}

// Save and Keep pressed by keys leave the keys in the card while the engine
// works and then on a control of it where the pressed one was, not on a
// control elsewhere on the page.
TEST(SchedulesSection, AfterSaveOrKeepTheKeysStayInTheCard)
{
    test::StudySim sim;
    const qint64 now = berlinAt(2025, 6, 2, 8);
    sim.study.setNow([now] { return now; });
    Shown s(sim);
    ASSERT_TRUE(sim.settle());
    // A control of the page before the card, as the sidebar stands before it.
    auto* elsewhere = new QPushButton(QStringLiteral("Today"), s.canvas);
    elsewhere->show();
    // Qt moves the focus along the tab order when the focused control is disabled or hidden. This
    // puts a control outside the card in that order, so focus that leaves the card has somewhere
    // to land.
    QWidget::setTabOrder(elsewhere, s.section);
    s.canvas->activateWindow();
    // Without an active window the application has no focus widget to check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.canvas));
    // The section itself counts here, as it may hold the focus while its buttons are off. After
    // the answer, press() asks for a control inside it.
    const auto inCard = [&] {
        QWidget* f = QApplication::focusWidget();
        return f == s.section || s.section->isAncestorOf(f);
    };
    const auto press = [&](QAbstractButton* button) {
        ASSERT_TRUE(button && button->isEnabled());
        // The tab reason marks the focus as coming from the keyboard, which the ring check at the
        // end of press() depends on.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_TRUE(sim.desk->busy());
        EXPECT_TRUE(inCard()) << "while the engine works";
        ASSERT_TRUE(sim.settle());
        QCoreApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_TRUE(s.section->isAncestorOf(focused)) << focused->objectName().toStdString();
        // Being in the card is not enough: the control must be one the user can see, use and reach
        // with Tab.
        EXPECT_TRUE(focused->isVisible() && focused->isEnabled() && (focused->focusPolicy() & Qt::TabFocus))
            << focused->objectName().toStdString();
        EXPECT_TRUE(NVFocusRing::keyboardFocus(focused)) << "with its ring, as the keys came from the keyboard";
    };
    s.click(s.find<NVButton>("nv.sched.add.study"));
    press(s.section->saveButton());
    // A looser plan waits, with Keep offered; Keep goes with the wait.
    s.click(s.section->cards().first()->removeButton());
    press(s.section->saveButton());
    ASSERT_TRUE(s.visible("nv.sched.keep"));
    // Keep is hidden once the wait is gone, so the focus cannot stay on the pressed button and
    // must move to another control in the card.
    press(s.section->keepButton());
    EXPECT_FALSE(s.visible("nv.sched.keep"));
    EXPECT_FALSE(test::saveScreen(s.canvas, "schedules-keys-after-keep").isEmpty());
}

TEST(SchedulesSection, EditsByKeyboardAlone)
{
    test::StudySim sim;
    Shown s(sim);
    ASSERT_TRUE(sim.settle());
    s.click(s.find<NVButton>("nv.sched.add.study"));
    s.canvas->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.canvas));
    s.find<NVButton>("nv.sched.add.study")->setFocus(Qt::TabFocusReason);

    // Back-tab from the add buttons to the card's last chip, Sunday.
    auto focused = [] { return QApplication::focusWidget(); };
    // The loops over Tab and Back-tab have an upper bound, so a break in the tab order fails the
    // check after them instead of hanging the test.
    for (int i = 0; i < 20 && !qobject_cast<ScheduleDayChip*>(focused()); ++i)
        QTest::keyClick(focused(), Qt::Key_Backtab);
    ScheduleCard* card = s.section->cards().first();
    // From Sunday's chip to Monday's takes six steps if each chip is its own tab stop.
    for (int i = 0; i < 10 && focused() != card->chip(1); ++i)
        QTest::keyClick(focused(), Qt::Key_Backtab);
    ASSERT_EQ(focused(), card->chip(1));
    QTest::keyClick(focused(), Qt::Key_Space); // Monday off
    EXPECT_FALSE(sim.desk->draft().items.first().days.contains(1));
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), card->chip(2));
    for (int i = 0; i < 10 && focused() != card->startField(); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), card->startField());
    // Down opens the menu. The next keys go to the menu itself, where one step down from 09:00 is
    // 09:30, or 540 + 30 = 570 minutes.
    QTest::keyClick(focused(), Qt::Key_Down);
    ASSERT_TRUE(card->startField()->menu());
    QTest::keyClick(card->startField()->menu(), Qt::Key_Down);
    QTest::keyClick(card->startField()->menu(), Qt::Key_Return);
    EXPECT_EQ(sim.desk->draft().items.first().start, 570); // 09:00 → 09:30

    for (int i = 0; i < 40 && focused() != s.section->saveButton(); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), s.section->saveButton());
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_TRUE(sim.settle());
    const auto stored = NVStudy::readStudy(sim.study.document().value("study")).value();
    ASSERT_EQ(stored.plan.slots.size(), 1);
    // The study preset covers days 1 to 6. With Monday switched off, 2 to 6 remain, stored in
    // ascending order although the draft keeps them as a set.
    EXPECT_EQ(stored.plan.slots.first().days, (QList<int>{2, 3, 4, 5, 6}));
    // The draft's 570 minutes are stored as a clock text, 570 = 9 * 60 + 30.
    EXPECT_EQ(stored.plan.slots.first().start, "09:30");
}

} // namespace
} // namespace nv::schedules_section_test
