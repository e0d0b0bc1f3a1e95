// The self-test's and the diagnostics' places in settings, against the engine
// stand-in: the your-setup section, the diagnostics settings and the
// self-check list, driven by keyboard and looked at.
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/Prefs.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"
#include "core/selftest/NVYourSetup.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/AppFonts.h"
#include "gui/diagnostics/DiagnosticsSection.h"
#include "gui/diagnostics/SelfCheckSection.h"
#include "gui/diagnostics/SelfTestRow.h"
#include "gui/diagnostics/YourSetupSection.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVSettingsRow.h"
#include "support/FakeAnnouncer.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/GuardStore.h"
#include "support/InkBounds.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/DeskEngine.h"
#include "support/Patience.h"

#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace nv;
using Phase = ProtectionTestDesk::Phase;
using Check = NVProtectionTest::Check;

namespace {

// A self-test whose checks wait for the test to answer them.
struct HeldTest {
    // Members are destroyed in reverse order, so the desk goes first, then the Prefs it holds a
    // pointer to, then the folder that file lies in. Keep the desk last.
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    // The gate and the outcome are shared pointers because the checks closure keeps its own
    // copies: a check still running when this object goes away reads memory that is still alive.
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>(0);
    std::shared_ptr<std::optional<Check>> outcome = std::make_shared<std::optional<Check>>();
    std::unique_ptr<ProtectionTestDesk> desk;

    HeldTest()
    {
        ProtectionTestDesk::Backend b;
        // Each run takes one permit, so it blocks here until finish() or the destructor lets it
        // through. The outcome is read only after the acquire, which makes it the value finish()
        // wrote just before its release.
        b.checks = [gate = gate, outcome = outcome] {
            gate->acquire();
            return *outcome;
        };
        b.allowed = [] { return false; };
        // Work handed over to be done later is dropped, so nothing the desk schedules through this
        // hook can change its phase behind a test's back.
        b.after = [](int, std::function<void()>) {};
        b.prefs = &prefs;
        b.certificateFileThere = [] { return true; };
        desk = std::make_unique<ProtectionTestDesk>(b);
    }
    // This body runs before any member is destroyed, so a check still waiting at the gate is let
    // go while the desk exists. One permit frees one waiting check, so ten leave plenty to spare.
    ~HeldTest() { gate->release(10); }
    // Call this only after a run has started. With no run waiting, the permit would stay in the
    // gate and the next run would pass straight through. An empty result stands for a pass, a
    // Check for the one that failed. It returns once the desk has left its running phase, which
    // can be before the row shows the result.
    void finish(std::optional<Check> result)
    {
        *outcome = result;
        gate->release();
        EXPECT_TRUE(nv::test::waitUntil([this] { return desk->phase().kind != Phase::Kind::running; }, 5000));
    }
};

// Adding the content to the layout makes the frame its parent, so whoever owns the returned frame
// owns both. The margins take 48 of the width: a frame of 720 leaves 672 for the content. The
// stretch takes up spare height, so the content isn't pulled taller.
QWidget* framed(QWidget* content, int width)
{
    auto* frame = new QWidget;
    nvFill(frame, NVRoleKey::canvas);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(content);
    layout->addStretch(1);
    frame->resize(width, frame->sizeHint().height());
    return frame;
}

// Side-by-side grabs on one sheet, for a person to look at.
void saveSheet(const QList<QImage>& shots, const QString& name)
{
    // The sheet is as wide as all the shots together and as high as the tallest: shots of 720×500
    // and 720×620 make 1440×620.
    int width = 0, height = 0;
    for (const QImage& shot : shots) {
        width += shot.width();
        height = std::max(height, shot.height());
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, and shorter shots leave a strip uncovered below
    // them, so the sheet is filled first.
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 0;
    for (const QImage& shot : shots) {
        p.drawImage(x, 0, shot);
        x += shot.width();
    }
    // The painter has to let go of the image before it is copied into a pixmap.
    p.end();
    QLabel holder;
    holder.setPixmap(QPixmap::fromImage(sheet));
    holder.resize(sheet.size());
    EXPECT_FALSE(test::saveScreen(&holder, name).isEmpty());
}

// A desk that talks to the engine and tells nobody else.
DiagnosticsDesk::Backend quietDesk(Prefs& prefs)
{
    // The backend keeps the address of the caller's prefs, so they must outlive the desk built
    // from it. Fields not set here keep their defaults; the stopped-engine test replaces control
    // as well.
    DiagnosticsDesk::Backend b;
    b.allowSender = [](bool) {};
    b.announce = [](const QString&) {};
    b.silenced = [] { return false; };
    b.prefs = &prefs;
    return b;
}

QImage shot(QWidget* frame, bool dark)
{
    nvScope(frame, {.dark = dark});
    // The height is taken again at the current width because a row's words may have changed since
    // the last grab. The short wait runs the event loop so that layout and repainting are done
    // before the picture is taken.
    frame->resize(frame->width(), frame->sizeHint().height());
    QTest::qWait(30);
    return frame->grab().toImage();
}

} // namespace

// A test answers within milliseconds: its running state still stands long
// enough to be seen, and then the result shows, is read out, and the focus
// ring is back on the button that was pressed from the keyboard.
TEST(DiagnosticsSectionsTest, TheSelfTestButtonFollowsTheEngineAndTheTestAndWorksByKeyboard)
{
    AppFonts::registerAll();
    test::guard::Store none;
    GuardState& noEngine = none.make();
    HeldTest t;
    {
        // This section has its own block so that it is gone before the desk it shares is used by
        // the second section.
        YourSetupSection section(noEngine, *t.desk);
        EXPECT_FALSE(section.selfTest()->button()->isEnabled()) << "no engine, no test";
    }

    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    auto* section = new YourSetupSection(g, *t.desk);
    QList<std::pair<int, std::function<void()>>> holds;
    // The row's delayed work is caught in a list instead of being timed, so the test decides when
    // the running state ends. The lambda refers to holds, which is declared before the frame and
    // so outlives the section.
    section->selfTest()->setLater([&](int ms, std::function<void()> work) { holds.append({ms, std::move(work)}); });
    // Plays the timer: exactly one piece of work must be waiting, with the row's own delay. It is
    // taken off the list before it runs, so work that asks for another hold adds to an empty list.
    // A failed ASSERT leaves only this lambda, not the test around it.
    const auto endHold = [&] {
        ASSERT_EQ(holds.size(), 1);
        EXPECT_EQ(holds.first().first, SelfTestRow::kRunningShownMs);
        holds.takeFirst().second();
    };
    std::unique_ptr<QWidget> frame(framed(section, 720));
    frame->show();
    NVButton* run = section->selfTest()->button();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    EXPECT_TRUE(run->isEnabled());
    EXPECT_EQ(section->selfTest()->line(), tr("mac.selftest.sub"));

    // Tab reaches the button; Space runs the test.
    if (QWidget* given = QApplication::focusWidget())
        given->clearFocus(); // the window's own first focus is not the keyboard's
    // The number of stops before the button isn't fixed, so Tab is pressed until it has focus, ten
    // times at most. Each press goes to whatever has the focus now, or to the frame when nothing
    // has.
    for (int i = 0; i < 10 && !run->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame.get(), Qt::Key_Tab);
    ASSERT_TRUE(run->hasFocus());
    // Focus alone isn't enough here: the ring must count it as keyboard focus, because the same is
    // asked again once the button has been disabled and enabled.
    ASSERT_TRUE(NVFocusRing::keyboardFocus(run));
    // Made just before the run, so its list holds what this and the later runs say and nothing
    // from the set-up.
    test::FakeAnnouncer announcer;
    QTest::keyClick(run, Qt::Key_Space);
    EXPECT_EQ(t.desk->phase(), Phase::running());
    EXPECT_EQ(run->text(), tr("mac.selftest.running"));
    EXPECT_FALSE(run->isEnabled());
    EXPECT_EQ(section->selfTest()->line(), tr("mac.selftest.running"));

    // The checks answered at once: the row still says it is testing.
    t.finish(std::nullopt);
    EXPECT_EQ(run->text(), tr("mac.selftest.running"));
    EXPECT_FALSE(run->isEnabled());
    EXPECT_EQ(section->selfTest()->line(), tr("mac.selftest.running"));
    // The result is held back from the announcer as well, so a listener doesn't hear it while the
    // row still says it is testing.
    EXPECT_TRUE(announcer.said.isEmpty());
    endHold();
    EXPECT_EQ(run->text(), tr("mac.selftest.button"));
    EXPECT_TRUE(run->isEnabled());
    EXPECT_TRUE(run->hasFocus()) << "focus comes back to the button";
    EXPECT_TRUE(NVFocusRing::keyboardFocus(run)) << "with its ring, as it left";
    EXPECT_EQ(section->selfTest()->line(), t.desk->line("en"));
    ASSERT_EQ(announcer.said.size(), 1);
    EXPECT_EQ(announcer.said.first().text, t.desk->line("en"));
    // A QPointer turns null when its widget is destroyed, so it shows whether a refresh threw the
    // row away and built another.
    QPointer<NVSettingsRow> row = section->selfTest()->findChild<NVSettingsRow*>("nv.selftest.row");
    ASSERT_TRUE(row);
    for (int poll = 0; poll < 3; ++poll)
        g.refresh();
    QApplication::processEvents();
    EXPECT_TRUE(row) << "a poll that changes nothing makes no new row";
    const QImage passedLight = shot(frame.get(), false);
    const QImage passedDark = shot(frame.get(), true);

    // The same failure twice: each run still shows that it tested, and says its result again.
    run->click();
    t.finish(Check::certificate);
    endHold();
    EXPECT_EQ(section->selfTest()->line(), tr("mac.selftest.fix.certificateHere"));
    run->click();
    // Taking this picture runs the event loop, yet the state can't move on: the check is still
    // blocked at the gate until finish() is called.
    const QImage testingLight = shot(frame.get(), false);
    t.finish(Check::certificate);
    EXPECT_EQ(section->selfTest()->line(), tr("mac.selftest.running"));
    endHold();
    EXPECT_EQ(section->selfTest()->line(), tr("mac.selftest.fix.certificateHere"));
    // One for the pass and one for each failure, 1 + 2 = 3. The two failures have the same words,
    // so an announcer that skipped repeated text would stop at 2.
    EXPECT_EQ(announcer.said.size(), 3);
    saveSheet({testingLight, passedLight, passedDark, shot(frame.get(), false), shot(frame.get(), true)},
              "settings-your-setup");
}

// A failed test's longer line gets the row's height on the settings page a
// person reads it in, at the window's usual and narrowest widths and at 200 %
// text, where the button goes under the words.
TEST(DiagnosticsSectionsTest, AFailedTestsLineReadsWholeOnItsPage)
{
    AppFonts::registerAll();
    // The text size sits in one shared appearance object that other tests use too, so the old
    // value is kept and set again after the last combination.
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        // Two sizes by two widths make four pages. At 920 the 760 cap decides how wide the content
        // is; at 640 the window is narrower than the cap and decides it.
        for (const int width : {920, 640}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", text " << nvLabel(size).toStdString());
            NVAppearance::shared().setTextSize(size);
            test::guard::Store s;
            s.install(54);
            GuardState& g = s.make();
            HeldTest t;
            // Laid out as the settings pages are: one column from the leading edge, scrolled.
            NVScreen page(QStringLiteral("Protection"));
            page.alignLeading();
            page.capContent(760);
            auto* section = new YourSetupSection(g, *t.desk);
            page.content()->addWidget(section);
            page.resize(width, 700);
            page.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
            section->selfTest()->button()->click();
            t.finish(Check::certificate);
            ASSERT_TRUE(nv::test::waitUntil(
                [&] { return section->selfTest()->line() == tr("mac.selftest.fix.certificateHere"); }, 5000));
            // Once the page has settled: a cut stays.
            QStringList faults;
            (void)nv::test::waitUntil([&] { return (faults = test::layoutFaults(&page)).isEmpty(); }, 1000);
            EXPECT_EQ(faults.join(u'\n').toStdString(), "");
        }
    }
    NVAppearance::shared().setTextSize(before);
}

// The button goes disabled while the test runs; the page stays where the
// person had it, rather than following the focus to a control far below.
TEST(DiagnosticsSectionsTest, RunningTheTestKeepsThePageWhereItIs)
{
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    HeldTest t;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // With 600 above it, the section starts below the 500-high window, so the page must scroll to
    // show it. The 1600 below puts the next button far out of view, where a page that followed the
    // focus would visibly jump.
    column->addSpacing(600);
    auto* section = new YourSetupSection(g, *t.desk);
    column->addWidget(section);
    column->addSpacing(1600);
    column->addWidget(new NVButton(QStringLiteral("At the bottom"), {}));
    QScrollArea page;
    page.setWidgetResizable(true);
    // The scroll area takes ownership of the content. It is declared after the desk and the guard
    // state, so the section is destroyed before the objects it refers to.
    page.setWidget(content);
    page.resize(760, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    NVButton* run = section->selfTest()->button();
    page.ensureWidgetVisible(run);
    run->setFocus(Qt::TabFocusReason);
    const int scrolled = page.verticalScrollBar()->value();
    // If the page stood at 0, the later comparisons could hold without proving anything.
    ASSERT_GT(scrolled, 0);
    QTest::keyClick(run, Qt::Key_Space);
    ASSERT_EQ(t.desk->phase(), Phase::running());
    // Qt moves the focus on when the focused button is disabled, and a scroll area may scroll to
    // show the new focus. Pending events are run first so that such a scroll would have happened
    // by now.
    QApplication::processEvents();
    EXPECT_EQ(page.verticalScrollBar()->value(), scrolled);
    t.finish(std::nullopt);
    ASSERT_TRUE(nv::test::waitUntil([&] { return run->isEnabled(); }, 5000));
    QApplication::processEvents();
    EXPECT_TRUE(run->hasFocus());
    // Giving the focus back to the button must not move the page either, so the position is
    // compared a second time.
    EXPECT_EQ(page.verticalScrollBar()->value(), scrolled);
}

TEST(DiagnosticsSectionsTest, TheFeatureTableAndTheWaysAroundAreFixedAndSpoken)
{
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    HeldTest t;
    test::FakeUrlOpener opener;
    YourSetupSection section(g, *t.desk);

    const QList<NVYourSetup::Row> rows = NVYourSetup::features();
    // Each drawn row is found by its key as object name, and its accessible name must be the very
    // sentence the table gives, so what is drawn and what is spoken can't drift apart.
    for (const NVYourSetup::Row& row : rows) {
        auto* drawn = section.findChild<NVSettingsRow*>(row.key);
        ASSERT_TRUE(drawn) << row.key.toStdString();
        EXPECT_EQ(drawn->accessibleName(), NVYourSetup::spoken(row, "en"));
    }
    for (const QString& key : NVYourSetup::aroundKeys())
        EXPECT_TRUE(section.findChild<QWidget*>(key)) << key.toStdString();
    // The loop above checks only the keys the list returns, so a key dropped from the list would
    // go unnoticed without this count.
    EXPECT_EQ(NVYourSetup::aroundKeys().size(), 6);

    auto* how = section.findChild<NVButton*>("nv.yourSetup.howItWorks");
    ASSERT_TRUE(how);
    // The quiet key's text lines up with the lines above it.
    section.resize(620, 1200);
    section.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&section));
    QWidget* above = section.findChild<QWidget*>(NVYourSetup::aroundKeys().last());
    const QRect aboveInk = test::inkBounds(above, above->rect(), QPoint(above->width() - 1, 0));
    const QRect howInk = test::inkBounds(how, how->rect(), QPoint(how->width() - 1, 0));
    ASSERT_FALSE(aboveInk.isEmpty() || howInk.isEmpty());
    // Each left edge is measured inside its own widget and then mapped to the section, since the
    // button has padding that the line above may not have. One pixel apart is accepted, two is
    // not.
    EXPECT_NEAR(how->mapTo(&section, howInk.topLeft()).x(), above->mapTo(&section, aboveInk.topLeft()).x(), 1);
    how->click();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], NVMakerPage::url("/norvale/how-it-works"));
}

TEST(DiagnosticsSectionsTest, ShareMoreFactsAndAReportAgainstTheEngineByKeyboard)
{
    AppFonts::registerAll();
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::DeskEngine desks(engine.sim());
    // One failure among three gives the figures expected further down: the line with 3 and 1, one
    // failed row and two passed rows.
    desks.setReportChecks(QJsonArray{QJsonObject{{"name", "proxy"}, {"result", "pass"}},
                                     QJsonObject{{"name", "certificate"}, {"result", "fail"}, {"detail", "not trusted"}},
                                     QJsonObject{{"name", "firewall rules"}, {"result", "pass"}}});
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    // The prefs are declared before the desk, and the desk before the frame, so each outlives what
    // points to it.
    DiagnosticsDesk desk(quietDesk(prefs));

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* diagnostics = new DiagnosticsSection(g, desk, false, column);
    auto* checks = new SelfCheckSection(g, desk, column);
    layout->addWidget(diagnostics);
    layout->addWidget(checks);
    std::unique_ptr<QWidget> frame(framed(column, 720));
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // The section asks the engine for its state when it opens.
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.status().has_value(); }, 5000));
    // No report has been sent yet, so there must be no failed row. Otherwise finding one later
    // would not show that it came from the report.
    EXPECT_FALSE(checks->findChild<NVSettingsRow*>("nv.selfcheck.failed"));

    // The switch by keyboard: the engine takes the answer.
    NVRowSwitch* share = diagnostics->shareSwitch();
    share->setFocus();
    QTest::keyClick(share, Qt::Key_Space);
    // Two waits, because the answer travels in two steps: the engine stores it first, and the
    // desk's own copy of the status follows. The switch is looked at only after both.
    ASSERT_TRUE(nv::test::waitUntil([&] { return desks.diagnostics().value("optin").toBool(); }, 5000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.status() && desk.status()->optIn; }, 5000));
    EXPECT_TRUE(share->isChecked());
    EXPECT_TRUE(share->hasFocus());

    // The facts open from their button.
    NVButton* factsButton = diagnostics->factsButton();
    factsButton->setFocus();
    QTest::keyClick(factsButton, Qt::Key_Return);
    EXPECT_TRUE(diagnostics->factsOpen());
    EXPECT_TRUE(factsButton->hasFocus());
    auto* panel = diagnostics->findChild<QWidget*>("nv.diag.factsPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->accessibleName().contains(tr("mac.diag.fact.level") + ": essential")) << panel->accessibleName().toStdString();

    // "Send a report" waits for the engine, then shows its line and the checks.
    NVButton* send = diagnostics->sendButton();
    EXPECT_EQ(send->text(), tr("mac.diag.send"));
    send->setFocus();
    QTest::keyClick(send, Qt::Key_Space);
    // The button is disabled within the key press itself, before any event loop runs, so a second
    // press can't start another report.
    EXPECT_FALSE(send->isEnabled());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.sending(); }, 10000));
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(desk.lastReport(), "3 self-checks, 1 with a problem.");
    auto* failed = checks->findChild<NVSettingsRow*>("nv.selfcheck.failed");
    ASSERT_TRUE(failed);
    // The spoken name is the check's name, its result and its detail, each parted by a full stop
    // and a space. The detail here is the text set for the certificate check above.
    EXPECT_EQ(failed->accessibleName(), "certificate. " + tr("mac.selfcheck.fail") + ". not trusted");
    EXPECT_EQ(checks->findChildren<NVSettingsRow*>("nv.selfcheck.passed").size(), 2);
    ASSERT_TRUE(checks->findChild<QLabel*>("nv.selfcheck.at"));

    // The engine's five-second polls that change nothing leave the rows and the focus alone.
    g.refresh();
    QApplication::processEvents();
    QPointer<NVSettingsRow> reportRow = diagnostics->findChild<NVSettingsRow*>("nv.diag.reportRow");
    ASSERT_TRUE(reportRow);
    send->setFocus();
    for (int poll = 0; poll < 3; ++poll)
        g.refresh();
    QApplication::processEvents();
    EXPECT_TRUE(reportRow) << "not made again";
    // The old row being alive doesn't rule out another one in its place, so the lookup must also
    // return the same object.
    EXPECT_EQ(diagnostics->findChild<NVSettingsRow*>("nv.diag.reportRow"), reportRow.data());
    EXPECT_TRUE(send->hasFocus());
    QTest::qWait(30);
    saveSheet({shot(frame.get(), false), shot(frame.get(), true)}, "settings-diagnostics");
    // The last shot left the frame dark, so the scope is put back to its defaults.
    nvScope(frame.get(), {});
}

TEST(DiagnosticsSectionsTest, AStoppedEngineCopiesTheReportAndSaysSo)
{
    test::guard::Store s;
    s.install(54);
    // The failing answer is set before the state is made, so the first ping already finds it.
    // Releasing the gate then lets that ping come back.
    s.ping.ok->store(false);
    GuardState& g = s.make();
    s.ping.gate->release();
    // The ping comes back unanswered: the engine is stopped.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.engineRunning(); }, 5000));
    test::FakeClipboard clipboard;
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    DiagnosticsDesk::Backend b = quietDesk(prefs);
    // The desk's calls get a default-made result at once, so the button has to take the copying
    // path without any engine behind it.
    b.control = [](const Engine::Items&, int) { return EngineResult{}; };
    DiagnosticsDesk desk(b);
    DiagnosticsSection section(g, desk);
    NVButton* send = section.sendButton();
    EXPECT_EQ(send->text(), tr("mac.diag.copy"));
    auto* row = section.findChild<NVSettingsRow*>("nv.diag.reportRow");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->words()->accessibleDescription(), tr("mac.diag.reportClipboard"));
    send->click();
    // One click must put exactly one text on the clipboard; its opening words then show that it is
    // the report.
    ASSERT_EQ(clipboard.texts.size(), 1);
    EXPECT_TRUE(clipboard.texts[0].startsWith("Norvale diagnostic report")) << clipboard.texts[0].toStdString();
}
