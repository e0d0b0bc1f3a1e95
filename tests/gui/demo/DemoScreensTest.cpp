// The test edition's screens on the offscreen platform: agreeing by keyboard,
// declining and reading again, the banner, removing Norvale Test through a
// fake runner after its question, the gallery's shortcut.
#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVTesterAgreement.h"
#include "core/install/TestBuildDesk.h"
#include "core/settingsdesks/SettingsActions.h"
#include "gui/demo/ComponentGallery.h"
#include "gui/demo/DemoCommands.h"
#include "gui/demo/TestBuildBanner.h"
#include "gui/demo/TestBuildSettingsSection.h"
#include "gui/demo/TesterAgreementScreen.h"
#include "gui/demo/TesterDeclinedScreen.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVColors.h"
#include "gui/design/AppFonts.h"
#include "gui/display/NVLedger.h"
#include "gui/display/NVMonthLine.h"
#include "gui/display/NVUseWalletButton.h"
#include "gui/display/NVWalletLine.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVLimitTiles.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/NVToastHost.h"
#include "support/Pixels.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/TabFocus.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The members depend on their order: the folder gives prefs its path and prefs is handed to the
// desk. They are destroyed the other way round, so the folder goes last.
struct Desk {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    TestBuildDesk desk{prefs};
};

// Qt gives keyboard focus only inside the active window, so the tests that use Tab or keys come
// through here. A window that does not become active is a failed check, but the test carries on.
void showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

} // namespace

// The screen takes its clock as a function, so the test hands it a fixed moment and can compare
// the stored time exactly.
TEST(DemoScreensTest, AgreeingByKeyboardKeepsTheVersionAndItsTime)
{
    AppFonts::registerAll();
    Desk d;
    const QDateTime at(QDate(2026, 11, 8), QTime(10, 0), Qt::UTC);
    TesterAgreementScreen screen(d.desk, TesterAgreementScreen::builtInURL(), [at] { return at; });
    screen.resize(900, 640);
    showActive(screen);
    EXPECT_TRUE(screen.link()->url().toString().startsWith("https://"));
    // Moving there with Tab proves that the button can be reached without a mouse. The test stops
    // if it cannot, since the key press below is sent to the button directly.
    ASSERT_TRUE(test::tabTo(&screen, screen.agreeButton()));
    QTest::keyClick(screen.agreeButton(), Qt::Key_Return);
    EXPECT_EQ(d.desk.acceptedVersion(), NVTesterAgreement::kCurrent);
    EXPECT_EQ(d.desk.acceptedAt(), at);
    EXPECT_FALSE(d.desk.needsAgreement(true));
}

// The two screens never meet; they share only the desk. Declining sets its flag and leaves the
// version empty, and reading again clears the flag without accepting, so the agreement is still
// needed afterwards.
TEST(DemoScreensTest, DecliningShowsTheRefusalAndReadingAgainLeadsBack)
{
    AppFonts::registerAll();
    Desk d;
    TesterAgreementScreen agreement(d.desk, TesterAgreementScreen::builtInURL(), [] { return QDateTime::currentDateTimeUtc(); });
    agreement.resize(900, 640);
    showActive(agreement);
    ASSERT_TRUE(test::tabTo(&agreement, agreement.declineButton()));
    QTest::keyClick(agreement.declineButton(), Qt::Key_Return);
    EXPECT_TRUE(d.desk.declined());
    EXPECT_EQ(d.desk.acceptedVersion(), std::nullopt);

    // The count is read once at the end, so it also shows that reading again did not call the quit
    // function.
    int quits = 0;
    TesterDeclinedScreen declined(d.desk, [&] { ++quits; });
    declined.resize(900, 640);
    showActive(declined);
    ASSERT_TRUE(test::tabTo(&declined, declined.readAgainButton()));
    QTest::keyClick(declined.readAgainButton(), Qt::Key_Return);
    EXPECT_FALSE(d.desk.declined());
    EXPECT_TRUE(d.desk.needsAgreement(true));
    declined.quitButton()->click();
    EXPECT_EQ(quits, 1);
}

// One section goes through three rounds with the same button: answering no, answering yes while
// the demonstration state is set, and answering yes once it is cleared. The fake backend counts
// what each round asks for.
TEST(DemoScreensTest, TheSectionRemovesNorvaleTestAfterAskingButNeverInADemonstration)
{
    AppFonts::registerAll();
    // The state is static and outlives this test, which is why it is cleared again at the end.
    DemoTestBuild::setState(DemoTestBuild::Case::accepted);
    Desk d;
    d.desk.accept(NVTesterAgreement::kCurrent, QDateTime(QDate(2026, 11, 8), QTime(10, 0), Qt::UTC));
    auto guard = test::quietGuard();
    QList<Engine::UninstallAction> ran;
    int unregistered = 0, wiped = 0, quits = 0;
    SettingsActions::Backend fake;
    fake.certificateTrusted = [] { return true; };
    fake.trustCertificate = [] { return EngineResult{true, {}, {}}; };
    // The fake only notes the action and reports success, so a run leaves a list that can be
    // compared and nothing is really uninstalled.
    fake.uninstall = [&](Engine::UninstallAction a) {
        ran << a;
        return EngineResult{true, {}, {}};
    };
    fake.loginStatus = [] { return platform::LoginItem::Status::enabled; };
    fake.unregisterLoginItem = [&] { ++unregistered; };
    fake.wipe = [&] { ++wiped; };
    // The handlers are filled in before the backend is handed over. They hold references to the
    // counters above, which are declared earlier and therefore outlive the actions object.
    SettingsActions actions(fake);

    // The page owns the banner and the section. It is declared after the guard, the desk and the
    // actions, so it is destroyed before them and the section never outlives what it was given.
    QWidget page;
    nvFill(&page, NVRoleKey::canvas);
    auto* banner = new TestBuildBanner(&page);
    auto* section = new TestBuildSettingsSection(*guard, d.desk, actions, [&] { ++quits; }, &page);
    banner->setGeometry(0, 0, 640, 70);
    section->setGeometry(0, 90, 640, 200);
    page.resize(640, 300);
    showActive(page);
    EXPECT_EQ(banner->accessibleName(), "Norvale Test. " + TestBuildBanner::line());
    EXPECT_EQ(TestBuildSettingsSection::agreementLine(d.desk.acceptedVersion(), d.desk.acceptedAt()),
              "Version 2026-11-06, accepted on 8 Nov 2026.");

    auto* remove = section->findChild<NVButton*>("nv.settings.testbuild.remove");
    ASSERT_TRUE(remove);
    remove->click();
    // The question is looked up again after each click on the button. The test stops when there is
    // none, because the next step goes through the pointer.
    ASSERT_TRUE(section->confirm());
    // Keeping it runs nothing.
    section->confirm()->findChild<QAbstractButton*>("no")->click();
    // Nothing is expected to happen, so there is no event to wait for; the short wait gives a
    // removal that starts late the time to show itself.
    QTest::qWait(20);
    EXPECT_TRUE(ran.isEmpty());

    // A demonstration says so, and confirming changes nothing and quits nothing.
    remove->click();
    ASSERT_TRUE(section->confirm());
    EXPECT_TRUE(section->confirm()->text().startsWith("This is a demonstration")) << section->confirm()->text().toStdString();
    section->confirm()->findChild<QAbstractButton*>("yes")->click();
    QTest::qWait(50);
    EXPECT_TRUE(ran.isEmpty());
    // The counters only go up, so a sum of 0 means that each of the three is 0.
    EXPECT_EQ(unregistered + wiped + quits, 0);

    // The test edition itself removes.
    DemoTestBuild::setState(std::nullopt);
    // The section is not built again after the state changed, so this round also shows that the
    // state is not fixed when the section is made.
    remove->click();
    ASSERT_TRUE(section->confirm());
    section->confirm()->findChild<QAbstractButton*>("yes")->click();
    // The quit is the signal to wait for. The uninstall, the login item and the wipe are read
    // straight after it, so all three must be done before the quit is asked for.
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1; }, 3000));
    EXPECT_EQ(ran, QList{Engine::UninstallAction::confirm});
    EXPECT_EQ(unregistered, 1);
    EXPECT_EQ(wiped, 1);
    DemoTestBuild::setState(std::nullopt);
}

// The look switch shows the look the gallery opens in, dark or light.
TEST(DemoScreensTest, TheGallerysDarkSwitchShowsTheLookItOpensIn)
{
    // The mode is set before the gallery is built, because the opening look is what is under test.
    // The box, the gallery's own value and the environment its children read must agree.
    for (const bool dark : {true, false}) {
        NVAppearance::shared().setMode(dark ? NVAppearance::Mode::dark : NVAppearance::Mode::light);
        ComponentGallery gallery;
        EXPECT_EQ(gallery.darkBox()->isChecked(), dark);
        EXPECT_EQ(gallery.dark(), dark);
        EXPECT_EQ(NVViewEnv::of(&gallery).dark, dark);
    }
    // The appearance object is shared by the whole process, so without the reset the light mode of
    // the last pass would carry over to later tests.
    NVAppearance::resetSharedToDefaultsForTests();
}

TEST(DemoScreensTest, TheShortcutOpensTheGalleryLightOrDark)
{
    AppFonts::registerAll();
    QWidget window;
    window.resize(400, 300);
    auto* commands = new DemoCommands(&window);
    showActive(window);
    EXPECT_EQ(commands->galleryShortcut()->key(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    // shown() is null until the window exists. The condition below stores the pointer while it
    // tests it, so the checks after the wait use the window that was found.
    ComponentGallery* gallery = nullptr;
    ASSERT_TRUE(nv::test::waitUntil([&] { return (gallery = ComponentGallery::shown()) != nullptr; }, 2000));
    EXPECT_EQ(gallery->windowTitle(), "Norvale components");
    EXPECT_GE(gallery->minimumWidth(), 900);
    EXPECT_GE(gallery->minimumHeight(), 640);
    EXPECT_EQ(gallery->size(), QSize(1280, 780));
    // Asked again, the one window comes forward.
    EXPECT_EQ(ComponentGallery::openWindow(), gallery);
    // At its own size nothing is wider than the window.
    auto* scroller = gallery->findChild<QScrollArea*>();
    ASSERT_TRUE(scroller);
    // The layout has to settle first: a scroll bar that is only needed once the contents have
    // their final width would otherwise be missed.
    QApplication::processEvents();
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    // The limit tiles in a row and stacked, each with a choice made, and a tile picks.
    auto* wide = gallery->findChild<NVLimitTiles*>("tilesWide");
    auto* narrow = gallery->findChild<NVLimitTiles*>("tilesNarrow");
    ASSERT_TRUE(wide && narrow);
    EXPECT_EQ(wide->selection(), 30);
    EXPECT_EQ(narrow->selection(), 15);
    // The first and the third tile tell the two layouts apart: in a row they share the same y, and
    // stacked the third lies below the first.
    EXPECT_EQ(wide->tiles()[0]->y(), wide->tiles()[2]->y());
    EXPECT_LT(narrow->tiles()[0]->y(), narrow->tiles()[2]->y());
    EXPECT_LE(narrow->tiles()[2]->geometry().bottom(), narrow->height()) << "the stacked tiles are whole";
    // The tiles may lie below the part on show, so they are scrolled in before the click. The
    // third tile then moves the choice from 30 to 60.
    scroller->ensureWidgetVisible(wide);
    QTest::mouseClick(wide->tiles()[2], Qt::LeftButton);
    EXPECT_EQ(wide->selection(), 60);
    EXPECT_FALSE(test::saveScreen(wide->parentWidget(), "component-gallery-tiles").isEmpty());
    // A toast shows over the gallery as it does over the main window.
    QTest::mouseClick(gallery->findChild<NVButton*>("showToast"), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] {
        // Only direct children are searched, so the toast must belong to the gallery window itself
        // and not to the contents that scroll.
        NVToastView* view = gallery->findChild<NVToastView*>(QString(), Qt::FindDirectChildrenOnly);
        return view && view->isVisible();
    }, 2000));
    // The toast centre is shared, so the toast is taken away here; left standing, it could cover
    // part of the picture saved next.
    NVToastCenter::shared().setCurrent(std::nullopt);
    scroller->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(test::saveScreen(gallery, "component-gallery").isEmpty());
    gallery->setDark(true);
    QApplication::processEvents();
    // The "Dark" box reads in the scheme's own text colour, light on dark.
    const NVViewEnv env = NVViewEnv::of(gallery->darkBox());
    EXPECT_TRUE(test::draws(gallery->darkBox(), env[NVRoleKey::text]));
    EXPECT_GT(env[NVRoleKey::text].lightness(), env[NVRoleKey::canvas].lightness());
    // Plain widgets follow the box too, not the program's light look.
    NVAppearance::shared().setMode(NVAppearance::Mode::light);
    // The program's mode is light by now while the gallery is still dark, so these colours can
    // match the dark scheme only if the palette follows the gallery's own setting.
    QWidget* plain = scroller->widget();
    EXPECT_EQ(plain->palette().color(QPalette::Base), NV::Role::surface.resolve(Scheme::dark));
    EXPECT_EQ(plain->palette().color(QPalette::Text), NV::Role::text.resolve(Scheme::dark));
    EXPECT_FALSE(test::saveScreen(gallery, "component-gallery-dark").isEmpty());
    // Going back to light must repaint the same plain widget, which shows that the palette is
    // renewed on each switch and not only on the first.
    gallery->setDark(false);
    EXPECT_EQ(plain->palette().color(QPalette::Base), NV::Role::surface.resolve(Scheme::light));
    NVAppearance::resetSharedForTests();
    gallery->close();
}

TEST(DemoScreensTest, TheGalleryShowsTheLedgerAndTheWalletPieces)
{
    AppFonts::registerAll();
    ComponentGallery gallery;
    gallery.resize(ComponentGallery::kWidth, ComponentGallery::kHeight);
    gallery.show();
    auto* ledger = gallery.findChild<NVLedger*>(QStringLiteral("nv.gallery.ledger"));
    ASSERT_TRUE(ledger);
    // A day's allowance: the opening line, the uses, the refused request and what is left, with references.
    EXPECT_TRUE(ledger->refsShown());
    // Widgets of this name are counted in pairs, so eight of them make the four entries named
    // above.
    EXPECT_EQ(ledger->findChildren<QWidget*>(QStringLiteral("nv.ledger.row")).size() / 2, 4);
    EXPECT_EQ(ledger->spokenFoot(), QStringLiteral("Left today: 11:30"));
    // An entry with its note stands on two lines, neither over the other, also
    // once the ledger is made again for another scheme.
    // The rows settle in the loop's next turns, however busy the machine: wait for
    // every text to stand at its height, then say what is not whole.
    const auto settled = [&] {
        for (QWidget* row : gallery.findChild<NVLedger*>(QStringLiteral("nv.gallery.ledger"))
                                ->findChildren<QWidget*>(QStringLiteral("nv.ledger.row")))
            for (const NVRunsText* text : row->findChildren<NVRunsText*>())
                if (row->isVisible() && text->height() < text->heightForWidth(text->width()))
                    return false;
        return true;
    };
    // The result of the wait is not checked. When it runs out, the loop below fails instead and
    // names the text that is cut or overlapped, with the stage given by `when`.
    const auto rowsWhole = [&](const char* when) {
        nv::test::waitUntil(settled, 5000);
        for (QWidget* row : gallery.findChild<NVLedger*>(QStringLiteral("nv.gallery.ledger"))
                                ->findChildren<QWidget*>(QStringLiteral("nv.ledger.row"))) {
            if (!row->isVisible())
                continue;
            const QList<NVRunsText*> texts = row->findChildren<NVRunsText*>();
            for (qsizetype i = 0; i < texts.size(); ++i) {
                // The texts may sit in different parents, so each rectangle is moved into the
                // row's coordinates before any two are compared.
                const QRect a(texts[i]->mapTo(row, QPoint(0, 0)), texts[i]->size());
                EXPECT_TRUE(row->rect().contains(a)) << when << ": " << qPrintable(texts[i]->text());
                EXPECT_GE(texts[i]->height(), texts[i]->heightForWidth(texts[i]->width()))
                    << when << ": " << qPrintable(texts[i]->text());
                // Starting at i + 1 compares each pair once: three texts give 0-1, 0-2 and 1-2,
                // and no text is held against itself.
                for (qsizetype j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(a.intersects(QRect(texts[j]->mapTo(row, QPoint(0, 0)), texts[j]->size())))
                        << when << ": " << qPrintable(texts[i]->text()) << " / " << qPrintable(texts[j]->text());
            }
        }
    };
    rowsWhole("first");

    QWidget* pieces = gallery.findChild<QWidget*>(QStringLiteral("nv.gallery.wallet"));
    ASSERT_TRUE(pieces);
    const QList<NVWalletLine*> lines = pieces->findChildren<NVWalletLine*>();
    // The count is asserted because both lines are used by index below: the first has the open
    // button and the second has none.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0]->findChild<NVButton*>(QStringLiteral("nv.walletLine.open")));
    EXPECT_FALSE(lines[1]->findChild<NVButton*>(QStringLiteral("nv.walletLine.open")));
    EXPECT_EQ(lines[0]->findChild<NVButton*>(QStringLiteral("nv.walletLine.open"))->trailingSymbol(), u"chevron.right");
    // Beside the button the eyebrow is cut with an ellipsis, never mid-word.
    auto* eyebrow = lines[0]->findChild<NVEyebrow*>();
    ASSERT_TRUE(eyebrow);
    EXPECT_TRUE(eyebrow->isElided());
    // The second line has no button to share its width with, so its eyebrow must be shown whole.
    // Together the two checks tie the ellipsis to the lack of room.
    EXPECT_FALSE(lines[1]->findChild<NVEyebrow*>()->isElided());
    EXPECT_TRUE(pieces->findChild<NVMonthLine*>());
    auto* use = pieces->findChild<NVUseWalletButton*>();
    ASSERT_TRUE(use);
    // Press and release are sent apart because the state between them is what matters: the face
    // must move to y 2 while the button is held, and a click would let go at once.
    QTest::mousePress(use, Qt::LeftButton, {}, use->rect().center());
    EXPECT_TRUE(nv::test::waitUntil([&] { return use->face()->y() == 2; }, 1000));
    QTest::mouseRelease(use, Qt::LeftButton, {}, use->rect().center());

    // The whole gallery, not only what the window shows.
    QWidget* content = pieces->parentWidget();
    for (bool dark : {false, true}) {
        gallery.setDark(dark);
        // The ledger is made again for the new scheme.
        QApplication::processEvents();
        // Checked again in each scheme, since the rows of the new ledger have to be laid out from
        // the start.
        rowsWhole(dark ? "dark" : "light");
        EXPECT_FALSE(test::saveScreen(content, dark ? "component-gallery-all-dark" : "component-gallery-all").isEmpty());
    }
}

// The gallery's scroll area is no Tab stop of its own (it would show no
// ring): Tab goes round the pieces' controls, each scrolled into sight.
TEST(DemoScreensTest, TabInTheGalleryReachesOnlyControlsEachInSight)
{
    AppFonts::registerAll();
    ComponentGallery gallery;
    gallery.resize(ComponentGallery::kWidth, ComponentGallery::kHeight);
    // The round is made with the keyboard focus, which needs an active window; show() alone would
    // not be enough.
    showActive(gallery);
    const test::TabRound round = test::tabRound(&gallery);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    // A round that stopped nowhere would have no faults either, so one known button must be among
    // the stops.
    EXPECT_TRUE(round.stops.contains(gallery.findChild<QWidget*>(QStringLiteral("showToast"))));
}
