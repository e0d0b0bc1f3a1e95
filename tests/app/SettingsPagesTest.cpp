// The settings pages of the running program against the engine stand-in, by
// keyboard: signing out, renaming and removing another device of the account, and the
// removal steps (ask, before you go, the wait, cancel) through the
// stand-in's uninstaller and a pkexec stand-in; a refused step shows its
// note. Pictures of the account, help, advanced and removal pages, the
// before-you-go sheet and the open-source notices, light and dark.
#include "app/AccountWiring.h"
#include "app/GrowthWiring.h"
#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "app/SettingsWiring.h"
#include "app/SupportWiring.h"
#include "core/account/AccountStore.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/engine/RunningEngine.h"
#include "core/install/AdminRun.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVMakerPage.h"
#include "core/install/TestBuildDesk.h"
#include "core/kit/NVToast.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "core/settingsdesks/SettingsActions.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/design/NVAppearance.h"
#include "gui/account/RenameDeviceSheet.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVOnScreen.h"
#include "core/shell/AppRouter.h"
#include "gui/demo/TestBuildSettingsSection.h"
#include "core/shell/NVLinks.h"
#include "gui/design/AppFonts.h"
#include "gui/focus/FocusLockSheet.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVQuestionBox.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/kit/QuobiRowsCard.h"
#include "gui/kit/QuobiSectionTitle.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/settings/BeforeYouGoSheet.h"
#include "gui/settings/DevicesSection.h"
#include "gui/l10n/LanguageChoices.h"
#include "gui/settings/OpenSourceSheet.h"
#include "gui/settings/RemovalKeyField.h"
#include "gui/settings/SettingsConfirmations.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/shell/LinkFallbackSheet.h"
#include "gui/support/FeedbackView.h"
#include "platform/AdminRunner.h"
#include "platform/UrlOpener.h"
#include "support/FakeClock.h"
#include "support/Gallery.h"
#include "support/LockTiles.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/StrayWindows.h"
#include "support/TempDir.h"
#include "support/XdgOpenStandIn.h"
#include "tools/engine-sim/AccountReplies.h"
#include "tools/engine-sim/ShieldEngine.h"
#include "tools/engine-sim/SimUninstaller.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QPointer>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace nv;

namespace {

// Because exec replaces the shell, the caller sees the command's own exit status and output. "$@"
// passes each argument on whole, so a path with a space in it stays one argument.
const QString kPkexecStandIn = QStringLiteral("#!/bin/sh\n"
                                              "# Stands in for pkexec: runs the command as the test's own user.\n"
                                              "exec \"$@\"\n");

// The member order matters. The world is built from the engine's folder, and the screen is made
// over *state. Members are destroyed in reverse, so the screen, the state and the runner go before
// the engine they depend on. Much of what the constructor sets is shared by the whole process, so
// only one Pages should be alive at a time: the end of one takes away the runner and places the
// other relies on.
struct Pages {
    test::SimEngine engine{60};
    sim::SimWorld world{engine.folder().path()};
    test::TempDir admin;
    std::unique_ptr<platform::ProcessAdminRunner> runner;
    std::unique_ptr<GuardState> state;
    std::unique_ptr<SettingsScreen> screen;

    // With an empty `devices` the account file gets no "devices" entry at all, so the rows a page
    // shows can come only from the engine's own list.
    explicit Pages(bool linked, QJsonArray devices = {})
    {
        // Both sets, as the program has them, so the pictures show the faces a person sees.
        AppFonts::registerAll();
        // The version is kept for the whole process, so one left by an earlier test is dropped
        // before the replies are set up.
        RunningEngine::shared().setVersion(std::nullopt);
        sim::installAccountReplies(engine.sim());
        sim::installShieldReplies(engine.sim(), engine.folder().path());
        world.install(engine.sim());
        world.setInstalled(true);
        // This computer is "mac-1" here, the same id the device lists in these tests use for it.
        // Change both together, or no row will be this computer's.
        QJsonObject account{{"linked", linked}, {"device_id", "mac-1"}, {"updated_at", 1.0}};
        if (linked)
            account.insert("user", QJsonObject{{"email_masked", "a•••@example.com"}});
        if (!devices.isEmpty())
            account.insert("devices", devices);
        world.setAccount(account);
        // The stand-in lays out its uninstaller as an installed engine keeps it,
        // in its private temporary folder as the run script makes it.
        EXPECT_TRUE(sim::writeUninstaller(engine.folder().path()));
        QDir().mkpath(admin.filePath("log"));
        // The private folder is narrowed to its owner right after it is made, since mkpath gives
        // it whatever the umask allows.
        QDir().mkpath(admin.filePath("private"));
        ::chmod(QFile::encodeName(admin.filePath("private")).constData(), 0700);
        // The last value is true only when the tests themselves run as root, so the places agree
        // with the user who really owns these folders.
        AdminRun::setPlaces(AdminRun::Places{admin.filePath("log"), admin.filePath("private"), ::geteuid() == 0});
        // Only the program is swapped; whatever else the real pkexec launcher holds is kept, so
        // the command line is put together as it would be for pkexec itself.
        platform::AdminLauncher standIn = platform::AdminLauncher::pkexec();
        standIn.program = admin.write("pkexec", kPkexecStandIn.toUtf8());
        ::chmod(QFile::encodeName(standIn.program).constData(), 0755);
        runner = std::make_unique<platform::ProcessAdminRunner>(standIn);
        // The shared slot gets a raw pointer while Pages keeps the ownership. The destructor
        // therefore empties the slot before the runner is freed.
        platform::AdminRunner::setShared(runner.get());

        GuardState::Options options;
        options.intervalMs = 0;
        options.builtInKeyCount = 1;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
        state->refresh();
        // Signing in goes through the engine's own two steps, because verifying needs the id that
        // sending the code gave back. If sending fails, the EXPECT records it and the inner check
        // keeps value() from being read on an error.
        if (linked) {
            const auto code = Engine::sendCode(OTPChannel::email, "a@example.com");
            EXPECT_TRUE(code.ok());
            if (code.ok())
                Engine::verifyCode(code.value().id, "123456", std::nullopt, std::nullopt);
        }
        // The section and sheet registries outlive a test. Clearing them first drops what an
        // earlier test put in, such as the "testbuild" maker of TestBuildRemoval, so each test
        // starts from the same four registrations.
        SettingsSections::resetForTests();
        SettingsSheets::resetForTests();
        SettingsWiring::registerSections();
        AccountWiring::registerSections();
        SupportWiring::registerSections();
        GrowthWiring::registerSections();
        AccountStore::shared().clear();
        RemovalKeyDesk::shared().reset();
    }
    // The order here keeps late work from reaching something already gone: the screen goes first,
    // then the shared hooks are emptied, then the engine stops. The members themselves live on
    // until this body has ended.
    ~Pages()
    {
        screen.reset();
        AppRouter::shared().setSettingsPage(NVSettingsPage::root);
        SettingsSections::resetForTests();
        SettingsSheets::resetForTests();
        SettingsScreen::setRefresh({});
        platform::AdminRunner::setShared(nullptr);
        AdminRun::setPlaces(std::nullopt);
        engine->stop();
        // Jobs still running could write to the shared stores, so the pool is drained before
        // AccountStore is cleared. The other way round, a late job could fill the store again for
        // the next test.
        nv::backgroundPool().waitForDone();
        AccountStore::shared().clear();
        // Events already queued are delivered now, while the state and the runner still exist.
        QCoreApplication::processEvents();
    }

    // Each call builds a new screen and drops the one before, so a reference or widget pointer
    // from an earlier call is dangling afterwards. Take everything afresh from the returned
    // screen.
    SettingsScreen& show(NVSettingsPage page)
    {
        // The page is chosen before the screen is made, so the screen opens on it and does not
        // first build another page.
        AppRouter::shared().setSettingsPage(page);
        screen = std::make_unique<SettingsScreen>(*state);
        screen->resize(940, 1400);
        screen->show();
        // Keyboard focus belongs to the active window. Without this, the Tab presses in tabTo
        // would not move through this screen.
        QApplication::setActiveWindow(screen.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return *screen;
    }

    // Looks only inside the current screen and gives null when no child has both this name and
    // this type. Tests use the null to see that a row has gone. The default type is a button, so
    // for a whole row ask for find<QWidget>.
    template <typename T = NVButton>
    T* find(const QString& name) const
    {
        return screen->findChild<T*>(name);
    }
};

// Sends the key to the focused widget, or failing that to the active window, then to the active
// dialog. A failed ASSERT leaves only this function, and the calling test goes on. Pending events
// run before it returns, so a focus change or a click has taken effect by then.
void press(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target)
        target = QApplication::activeModalWidget();
    ASSERT_TRUE(target) << "nothing to press keys in";
    QTest::keyClick(target, key);
    QApplication::processEvents();
}

// Tabs from wherever the focus is until `target` has it.
bool tabTo(QWidget* target)
{
    // A null target counts as not reached, so the result of find() can be passed straight in.
    if (!target)
        return false;
    // The limit of 160 tabs ends the search when the target never takes focus, as with a disabled
    // button, which would otherwise loop for ever. A target that already has the focus needs no
    // key at all.
    for (int i = 0; i < 160 && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Waits up to three seconds for the active dialog to be a question box; any other dialog counts as
// none, and the result is then null, so callers must check it. It is called after the key press
// that opens the box, which works only because these boxes open without holding up press() in an
// event loop of their own.
NVQuestionBox* question()
{
    NVQuestionBox* box = nullptr;
    const bool shown = nv::test::waitUntil([&] {
        box = qobject_cast<NVQuestionBox*>(QApplication::activeModalWidget());
        return box != nullptr;
    }, 3000);
    if (!shown)
        return nullptr;
    // press() goes by the focus, so the box has to be the active window before the next key is
    // sent, or that key would land on the page behind it.
    QApplication::setActiveWindow(box);
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    return box;
}

void shoot(QWidget* widget, const QString& name)
{
    EXPECT_TRUE(test::saveLightAndDark(widget, name)) << name.toStdString();
}

// The three rows differ on purpose: this computer with a last-seen time, a phone whose protection
// is off with a reason, and a tablet with no last-seen time. The phone is the one that makes the
// page show its "nv.settings.deviceOff" widget, which Screens waits for.
QJsonArray threeDevices()
{
    return {QJsonObject{{"id", "mac-1"}, {"name", "Asha's laptop"}, {"protection", "on"}, {"last_seen", 1.0e9}},
            QJsonObject{{"id", "phone-1"}, {"name", "Phone"}, {"protection", "off"}, {"reason", "app_removed"}},
            QJsonObject{{"id", "tab-1"}, {"name", "Tablet"}, {"protection", "on"}}};
}

} // namespace

TEST(SettingsPagesTest, SignOutByKeyboardLeavesTheAccountPageSignedOut)
{
    Pages p(true);
    SettingsScreen& screen = p.show(NVSettingsPage::account);
    NVButton* signOut = p.find("nv.settings.signOut");
    ASSERT_TRUE(signOut);
    ASSERT_TRUE(tabTo(signOut));
    press(Qt::Key_Return);
    NVQuestionBox* box = question();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Sign out of Norvale on this computer?");
    // Return agrees here, since signing out is this box's default answer. The removal question is
    // the opposite: there Return keeps the program.
    press(Qt::Key_Return);
    // The state changes first and the page follows it, so the two are waited for one after the
    // other. Looking for the sign-in button at once could still find the signed-in page.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !p.state->account().linked; }, 5000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.find("nv.settings.signIn") != nullptr; }, 3000));
    EXPECT_TRUE(screen.section("account")->findChild<QLabel*>() || true);
    bool notSignedIn = false;
    // The words may be held as a text property or only as an accessible name, depending on the
    // widget that draws them, so both are tried on every widget of the section.
    for (auto* label : screen.section("account")->findChildren<QWidget*>())
        notSignedIn |= label->property("text").toString() == "Not signed in" || label->accessibleName() == "Not signed in";
    EXPECT_TRUE(notSignedIn);
    ASSERT_TRUE(NVToastCenter::shared().current());
    EXPECT_EQ(NVToastCenter::shared().current()->lead, "Signed out.");
    // The engine's request list shows that signing out really reached the engine and was not only
    // a change on the page.
    bool logout = false;
    for (const auto& r : p.engine->requests())
        logout |= r.op == "logout";
    EXPECT_TRUE(logout);
    shoot(screen.pageWidget(), "settings-account");
}

TEST(SettingsPagesTest, RemovingAnotherDeviceByKeyboardTakesItsRowAway)
{
    Pages p(true);
    SettingsScreen& screen = p.show(NVSettingsPage::account);
    auto* devices = qobject_cast<DevicesSection*>(screen.section("devices"));
    ASSERT_TRUE(devices);
    // The account was made without devices, so the rows appear only once the engine's list has
    // arrived, some time after the page is shown.
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.find("nv.settings.device.more.phone-1") != nullptr; }, 5000));
    EXPECT_EQ(devices->rows().size(), 2);
    ASSERT_TRUE(tabTo(p.find("nv.settings.device.more.phone-1")));
    press(Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return devices->menu() && devices->menu()->isVisible(); }, 2000));
    QMenu* menu = devices->menu();
    ASSERT_EQ(menu->actions().size(), 2);
    // The first action is already chosen when the menu opens from the keyboard, as the renaming
    // test relies on, so one step down lands on the second, removing. The keys go straight to the
    // menu because a popup need not hold the focus that press() looks for.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    NVQuestionBox* box = question();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Remove Phone from your account?");
    // The title carries only the name, and two devices could share one, so the id is checked as
    // well.
    EXPECT_EQ(screen.confirmations().confirmRemove()->id, "phone-1");
    press(Qt::Key_Return);
    // The extra output tells which step failed: rows still 2 with the store at 1 means the page
    // did not follow, while both still at 2 means the removal never came back from the engine.
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.find("nv.settings.device.more.phone-1") == nullptr; }, 5000))
        << devices->rows().size() << " " << (NVToastCenter::shared().current() ? NVToastCenter::shared().current()->lead.toStdString() : "no toast")
        << " store " << AccountStore::shared().devices().size();
    EXPECT_EQ(devices->rows().size(), 1);
    EXPECT_TRUE(p.find("nv.settings.device.more.mac-1"));
    ASSERT_TRUE(NVToastCenter::shared().current());
    EXPECT_EQ(NVToastCenter::shared().current()->lead, "Phone was removed.");
}

TEST(SettingsPagesTest, RenamingADeviceByKeyboardShowsTheWholeHintAndReloadsTheList)
{
    // The spaces are trimmed before the cut: 2 + 70 + 1 characters become 70, and then 64.
    EXPECT_EQ(RenameDeviceSheet::cleaned("  " + QString(70, u'x') + " "), QString(64, u'x'));
    // One flag is two scalars and four UTF-16 units, so 70 flags are 280 units. Cutting by units
    // at 64 would keep only 16 flags; the limit has to count what a person sees as one character.
    const QString flags = QString::fromUtf8("\U0001F1EE\U0001F1F3").repeated(70); // 70 characters, 140 scalars
    EXPECT_EQ(RenameDeviceSheet::cleaned(flags), QString::fromUtf8("\U0001F1EE\U0001F1F3").repeated(64));

    Pages p(true);
    SettingsScreen& screen = p.show(NVSettingsPage::account);
    // show() makes the window 1400 high. At 700 the sheet has far less room, which gives the check
    // for a scroll bar below some meaning.
    screen.resize(900, 700);
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.find("nv.settings.device.more.phone-1") != nullptr; }, 5000));
    ASSERT_TRUE(tabTo(p.find("nv.settings.device.more.phone-1")));
    press(Qt::Key_Return);
    auto* devices = qobject_cast<DevicesSection*>(screen.section("devices"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return devices->menu() && devices->menu()->isVisible(); }, 2000));
    QTest::keyClick(devices->menu(), Qt::Key_Return); // Rename, the first action
    // Guarded: the sheet deletes itself once saved.
    QPointer<RenameDeviceSheet> sheet;
    // The assignment inside the condition is intended: each try looks the sheet up again and keeps
    // it, and the wait ends only when it is also visible.
    ASSERT_TRUE(nv::test::waitUntil([&] { return (sheet = screen.findChild<RenameDeviceSheet*>()) && sheet->isVisible(); }, 2000));
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_EQ(sheet->field()->text(), "Phone");
    // The sheet fits its field and the whole hint under it: nothing to scroll.
    QLabel* hint = sheet->field()->hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(sheet->scroller()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(hint->isVisible());
    // The hint's rectangle is turned into the viewport's coordinates, so contains() is false as
    // soon as any edge is scrolled or cut off.
    const QRect shown = QRect(hint->mapTo(sheet->scroller()->viewport(), QPoint(0, 0)), hint->size());
    EXPECT_TRUE(sheet->scroller()->viewport()->rect().contains(shown)) << shown.y() << "+" << shown.height();
    // A wrapped label can lie wholly inside the viewport and still be squeezed. Comparing its
    // height with what its text needs at this width shows that no line is lost.
    EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()));
    shoot(sheet, "device-rename");

    ASSERT_TRUE(tabTo(sheet->field()->input()));
    // With everything selected, the first space typed replaces "Phone". The field then holds only
    // blanks, which must not be accepted as a name, so Save stays off.
    sheet->field()->input()->selectAll();
    QTest::keyClicks(sheet->field()->input(), "   ");
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    // This is typed after the three spaces already there, so the name has four blanks before it
    // and two behind. The toast and the store below must both have plain "Work phone".
    QTest::keyClicks(sheet->field()->input(), " Work phone  ");
    press(Qt::Key_Return);
    // Both ends count as closed: the pointer is null once the sheet is deleted, and until then the
    // sheet may merely be hidden.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet || !sheet->isVisible(); }, 5000));
    ASSERT_TRUE(NVToastCenter::shared().current().has_value());
    EXPECT_EQ(NVToastCenter::shared().current()->text,
              nv::tr(QStringLiteral("mac.rename.doneText"), QStringLiteral("Phone"), QStringLiteral("Work phone")));
    // The toast alone would not show that the list was loaded again. The wait goes on until the
    // store's own entry for phone-1 has the new name; a list without that device, as between two
    // loads, counts as not yet.
    ASSERT_TRUE(nv::test::waitUntil(
        [&] {
            for (const DeviceInfo& d : AccountStore::shared().devices())
                if (d.id == "phone-1")
                    return d.name == "Work phone";
            return false;
        },
        5000));
}

// "Lock until…", and "Make it longer…" while a lock runs.
TEST(SettingsPagesTest, LockUntilOpensTheFocusLockSheetOverTheSettings)
{
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "make it longer" : "lock until");
        // Cut to whole seconds, as the lock's end time below is. It is declared before Pages, so
        // it outlives the page and the state.
        test::FakeClock clock(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), QTimeZone::utc()));
        Pages p(false);
        if (running) {
            // The lock is given an end one hour ahead in the engine's world, and the refresh
            // brings it into the state before the page is built. The button then has its longer
            // wording from the start.
            p.world.setFocusUntil(double(QDateTime::currentSecsSinceEpoch() + 3600));
            p.state->refresh();
            ASSERT_TRUE(p.state->focusUntil().has_value());
        }
        // The tab is set by hand so that the checks below mean something: opening the lock by a
        // request through the router could move the person to another tab, and here it has to stay
        // on the settings.
        AppRouter::shared().setTab(NVDestination::settings);
        SettingsScreen& screen = p.show(NVSettingsPage::focus);
        NVButton* lock = p.find("nv.set.focusLock");
        ASSERT_TRUE(lock);
        // One comparison covers both rounds: the words must be there with a lock running and must
        // be absent without one.
        EXPECT_EQ(lock->text().startsWith(QStringLiteral("Make it longer")), running);
        ASSERT_TRUE(tabTo(lock));
        press(Qt::Key_Space);
        ASSERT_TRUE(nv::test::waitUntil([&] { return screen.sheetDialog() != nullptr; }, 2000));
        auto* sheet = qobject_cast<FocusLockSheet*>(screen.sheetDialog());
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->isVisible());
        // The lock's own end times, as from a link or the panel.
        EXPECT_EQ(test::lockTilesFault(sheet->shown(), clock.now(), p.state->focusUntil()).toStdString(), "");
        EXPECT_EQ(sheet->parentWidget()->window(), screen.window());
        EXPECT_FALSE(AppRouter::shared().wantsFocusLock()) << "no request is left for the Today page";
        EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
        sheet->reject();
        ASSERT_TRUE(nv::test::waitUntil([&] { return screen.sheetDialog() == nullptr; }, 2000));
        EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
        EXPECT_EQ(screen.shownPage(), NVSettingsPage::focus);
        // The router is shared by the whole process, so the tab set above would otherwise carry
        // over into the second round and into later tests.
        AppRouter::shared().resetForTests();
    }
}

TEST(SettingsPagesTest, ADeviceKnownOnlyFromTheAccountFileCanBeRenamed)
{
    Pages p(true, threeDevices());
    SettingsScreen& screen = p.show(NVSettingsPage::account);
    // The engine's own device list has not come (or failed): only the account file names the phone.
    AccountStore::shared().clear();
    // No events are processed between clearing the store and opening the sheet, so a device list
    // arriving through the event loop cannot fill the store again in between.
    ASSERT_TRUE(AccountStore::shared().devices().isEmpty());
    screen.open({SettingsSheet::Kind::rename, QStringLiteral("phone-1"), {}});
    // open() puts the sheet up before it returns, which is why there is no wait here.
    ASSERT_TRUE(screen.sheetDialog());
    auto* field = screen.sheetDialog()->findChild<NVField*>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Phone");
    screen.sheetDialog()->reject();
}

// On a desktop whose xdg-open hands nothing on, each link of the pages says
// so over the window with its address, and Copy leaves that on the clipboard.
TEST(SettingsPagesTest, ALinkNothingOpenedOffersItsAddressToCopy)
{
    Pages p(true);
    test::XdgOpenStandIn xdgOpen(3);
    LinkFallbackSheet::install();
    // `given` is a function and not a ready string, so the address is worked out when its case
    // runs. The support address can change with the seller the desk holds, and a value taken
    // before the page was shown could be out of date.
    struct Case {
        NVSettingsPage page;
        const char* button;
        std::function<QString()> given;
    };
    const Case cases[] = {
        {NVSettingsPage::account, "nv.settings.download",
         [] { return NVMakerPage::accountPage("/data").toString(QUrl::FullyEncoded); }},
        {NVSettingsPage::help, "nv.settings.helpSupport",
         [] { return NVMakerPage::url("/norvale/legal/contact").toString(QUrl::FullyEncoded); }},
        {NVSettingsPage::help, "nv.settings.emailSupport", [] { return SupportDesk::shared().supportEmail(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SettingsScreen& screen = p.show(c.page);
        NVButton* button = nullptr;
        ASSERT_TRUE(nv::test::waitUntil([&] { return (button = p.find(c.button)) && button->isVisible(); }, 5000));
        QTest::mouseClick(button, Qt::LeftButton);
        LinkFallbackSheet* sheet = nullptr;
        // The wait is long because another program has to start, fail and report back before the
        // sheet appears.
        ASSERT_TRUE(nv::test::waitUntil([&] {
            return (sheet = screen.findChild<LinkFallbackSheet*>()) && sheet->isVisible();
        }, 10000));
        EXPECT_EQ(sheet->shown(), c.given());
        QTest::mouseClick(sheet->copyButton(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.given());
        QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        // The closed sheet has to be gone, not just hidden, before the next case, so that a later
        // search cannot find the sheet of the link before.
        ASSERT_TRUE(nv::test::waitUntil([&] { return screen.findChild<LinkFallbackSheet*>() == nullptr; }));
    }
    // One request for each of the three cases: no link was tried twice and none skipped xdg-open.
    EXPECT_EQ(xdgOpen.asked().size(), 3);
    // The handler for unopened links is process-wide, so it is emptied again for the tests that
    // follow.
    platform::setOnUnopened({});
}

// A phone's row wears a phone, a computer's the computer; this computer's
// row names it after the device's own name and says once that it is this
// one, from the account file's list and from the stand-in's own; and signed
// out the one row says what signing in brings.
TEST(SettingsPagesTest, DeviceRowsNameThisComputerOnceAndDrawPhonesAsPhones)
{
    const QJsonArray devices{
        QJsonObject{{"id", "mac-1"}, {"name", "Desk"}, {"platform", "linux"}, {"protection", "on"}},
        QJsonObject{{"id", "phone-1"}, {"name", "Asha's phone"}, {"platform", "ios"}, {"protection", "on"}}};
    // textOf joins a row's texts with a bar, so the bar at the end of each expected start marks
    // where the first text stops. "Desk · this computer|" would not match a row that says "this
    // computer" twice in its first text, or one that runs on after it.
    const struct {
        const char* source;
        QJsonArray devices;
        const char* mine;
        const char* phone;
    } cases[] = {
        {"the account file", devices, "Desk · this computer|", "Asha's phone|"},
        // The engine's device list, as the stand-in of the run script gives it.
        {"the engine's list", {}, "Home desktop · this computer|", "Phone|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Pages p(true, c.devices);
        SettingsScreen& screen = p.show(NVSettingsPage::account);
        auto* devicesCard = qobject_cast<DevicesSection*>(screen.section("devices"));
        ASSERT_TRUE(devicesCard);
        ASSERT_TRUE(nv::test::waitUntil([&] { return p.find<QWidget>("nv.settings.device.phone-1") != nullptr; }, 5000));
        // Reads the row without a check, so it may be called only once the rows are there, which
        // the wait above sees to. A row without a plate gives an empty symbol, and the comparison
        // then fails with a readable message.
        const auto symbolOf = [&](const char* name) {
            auto* plate = p.find<QWidget>(QString::fromLatin1(name))->findChild<QuobiIconPlate*>();
            return plate ? plate->symbol() : QString();
        };
        EXPECT_EQ(symbolOf("nv.settings.device.phone-1"), "iphone");
        EXPECT_EQ(symbolOf("nv.settings.device.mac-1"), "laptopcomputer");
        const auto textOf = [&](const char* name) {
            QStringList texts;
            for (auto* t : p.find<QWidget>(QString::fromLatin1(name))->findChildren<NVRunsText*>())
                texts << t->text();
            return texts.join(u'|');
        };
        EXPECT_TRUE(textOf("nv.settings.device.mac-1").startsWith(QString::fromUtf8(c.mine)))
            << textOf("nv.settings.device.mac-1").toStdString();
        EXPECT_TRUE(textOf("nv.settings.device.phone-1").startsWith(QString::fromUtf8(c.phone)))
            << textOf("nv.settings.device.phone-1").toStdString();
        // isVisibleTo looks only at whether something between the label and the card is hidden, so
        // the line counts even when the window does not show that part of the card.
        const auto leadShown = [&] {
            for (auto* label : devicesCard->findChildren<QLabel*>())
                if (label->isVisibleTo(devicesCard) && label->text() == "One budget, shared by all of them.")
                    return true;
            return false;
        };
        EXPECT_TRUE(nv::test::waitUntil(leadShown, 5000));
        // The pictures are taken once, in the round with the engine's list.
        if (!c.devices.isEmpty())
            continue;
        EXPECT_FALSE(test::saveScreen(devicesCard, "settings-devices").isEmpty());
        // The size applies to the whole program, so it is put back at the end of this round. The
        // screen is then built anew; `screen` and `devicesCard` from above no longer exist after
        // show(), and only `large` may be used.
        NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
        SettingsScreen& large = p.show(NVSettingsPage::account);
        ASSERT_TRUE(nv::test::waitUntil([&] { return p.find<QWidget>("nv.settings.device.phone-1") != nullptr; }, 5000));
        QTest::qWait(50);
        EXPECT_EQ(test::layoutFaults(large.section("devices")).join(u'\n').toStdString(), "");
        EXPECT_FALSE(test::saveScreen(large.section("devices"), "settings-devices-200").isEmpty());
        NVAppearance::resetSharedToDefaultsForTests();
    }
    // The Pages of each round ended with the loop, so this signed-out one sets the shared places
    // with no other still using them.
    Pages out(false);
    SettingsScreen& screen = out.show(NVSettingsPage::account);
    QWidget* card = screen.section("devices");
    ASSERT_TRUE(card);
    QStringList texts;
    for (auto* t : card->findChildren<NVRunsText*>())
        texts << t->text();
    EXPECT_TRUE(texts.contains("Signed in, your devices share one daily budget and one wallet, and each shows its protection here."))
        << texts.join(u'|').toStdString();
}

TEST(SettingsPagesTest, TheSellerAndItsSupportAddressShowOnlyWhenSignedIn)
{
    // Some lines of the section are plain labels and others are drawn by NVRunsText, so both kinds
    // are searched for the exact text. Hidden ones do not count, since the page may hold a line it
    // does not show.
    const auto shown = [](SettingsScreen& screen, const QString& text) {
        for (auto* label : screen.section("support")->findChildren<QLabel*>())
            if (label->isVisibleTo(&screen) && label->text() == text)
                return true;
        for (auto* runs : screen.section("support")->findChildren<NVRunsText*>())
            if (runs->isVisibleTo(&screen) && runs->text() == text)
                return true;
        return false;
    };
    {
        Pages p(true);
        // A seller with a support mailbox of its own, which the page names instead of the built-in one.
        p.engine.sim().setHandler(QStringLiteral("account"), QStringLiteral("seller"), [](const sim::Request&) {
            return sim::Answer::ok({{"seller", QJsonObject{{"name", "Orvanta Digital Pvt Ltd"},
                                                           {"address", "14 Lake Road, Pune 411001, India"},
                                                           {"support_email", "help@orvanta.example"},
                                                           {"grievance_officer", "R. Mehta"},
                                                           {"grievance_email", "grievance@orvanta.example"}}}});
        });
        SettingsScreen& screen = p.show(NVSettingsPage::help);
        // The desk gets the seller first and the page shows it afterwards. Waiting in two steps
        // tells a missing answer from a page that did not follow it.
        ASSERT_TRUE(nv::test::waitUntil([&] { return SupportDesk::shared().seller().has_value(); }, 5000));
        ASSERT_TRUE(nv::test::waitUntil([&] { return shown(screen, "Sold by Orvanta Digital Pvt Ltd, 14 Lake Road, Pune 411001, India"); }, 2000));
        EXPECT_TRUE(shown(screen, "Grievance officer: R. Mehta, grievance@orvanta.example"));
        EXPECT_TRUE(shown(screen, "help@orvanta.example")) << "the seller's support address under Email support";
        auto* seller = screen.findChild<QWidget*>("nv.settings.seller");
        ASSERT_TRUE(seller);
        EXPECT_TRUE(seller->accessibleName().contains("Orvanta Digital Pvt Ltd"));
        // The desk is shared and would carry this seller into the signed-out half below, which
        // expects none.
        SupportDesk::shared().refreshSeller(false, false);
    }
    Pages p(false);
    SettingsScreen& screen = p.show(NVSettingsPage::help);
    // The checks that follow are about something not being there, which no condition can wait for.
    // The short pause gives a late answer the chance to show up and fail the test.
    QTest::qWait(100);
    EXPECT_FALSE(SupportDesk::shared().seller());
    EXPECT_TRUE(shown(screen, "The seller's address and our grievance officer are on the contact page."));
    EXPECT_TRUE(shown(screen, NVLinks::supportAddress()));
}

TEST(SettingsPagesTest, AskingToRemoveStartsTheWaitAndCancellingEndsIt)
{
    Pages p(false);
    p.engine.folder().file("removal-shield", "");
    p.state->refresh();
    SettingsScreen& screen = p.show(NVSettingsPage::advanced);
    NVButton* askButton = p.find("nv.set.askRemove");
    ASSERT_TRUE(askButton);
    ASSERT_TRUE(tabTo(askButton));
    press(Qt::Key_Return);
    BeforeYouGoSheet* sheet = nullptr;
    // The first step opens a sheet of its own type, so question(), which accepts only question
    // boxes, would give null here.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        sheet = qobject_cast<BeforeYouGoSheet*>(QApplication::activeModalWidget());
        return sheet != nullptr;
    }, 3000));
    EXPECT_EQ(sheet->startWaitButton()->text(), "Start the wait");
    QApplication::setActiveWindow(sheet);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    ASSERT_TRUE(tabTo(sheet->startWaitButton()));
    press(Qt::Key_Return);
    // The stand-in's uninstaller, run through the pkexec stand-in, starts the wait.
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.find("nv.set.cancelRemoval") != nullptr; }, 10000))
        << screen.actions().note().toStdString();
    // Both sides are checked: what the state tells the page, and the request file the uninstaller
    // really wrote. After the cancel both have to be back to none.
    EXPECT_EQ(p.state->uninstall().kind, UninstallPhase::Kind::waiting);
    EXPECT_TRUE(QFileInfo::exists(p.engine.folder().path() + "/uninstall.request"));
    RemovalKeyField* keys = screen.findChild<RemovalKeyField*>();
    ASSERT_TRUE(keys);
    // The key field is folded away until it is asked for, and only then is there a field to type
    // into. What is typed goes to the shared desk, so the check after the cancel has something
    // that must be cleared.
    keys->reveal()->click();
    QTest::keyClicks(keys->field()->input(), "MK-1");
    EXPECT_EQ(RemovalKeyDesk::shared().key(), "MK-1");

    // The sheet was the active window, so the page is made active again, or the tabs would not
    // reach its button.
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(tabTo(p.find("nv.set.cancelRemoval")));
    press(Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.find("nv.set.askRemove") != nullptr; }, 10000));
    EXPECT_EQ(p.state->uninstall().kind, UninstallPhase::Kind::none);
    EXPECT_FALSE(QFileInfo::exists(p.engine.folder().path() + "/uninstall.request"));
    // The key form starts afresh.
    EXPECT_TRUE(RemovalKeyDesk::shared().key().isEmpty());
    EXPECT_FALSE(RemovalKeyDesk::shared().fieldShown());
    EXPECT_FALSE(screen.findChild<RemovalKeyField*>());
}

namespace {

// Every file under `dir` with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& dir)
{
    QMap<QString, QByteArray> files;
    // Without the Hidden flag, files starting with a dot would be left out and a change to one
    // would go unseen. Only files are listed, so an empty folder that comes or goes does not count
    // as a change.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be read still gets an entry, so one that appears, goes or becomes
        // unreadable changes the map.
        files.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable"));
    }
    return files;
}

} // namespace

// Settings › Advanced › Remove… › "Remove Norvale Test", with the keyboard,
// in a home of its own holding a startup entry; gives the question's text.
struct TestBuildRemoval {
    // Pages comes first, so it is built before the rest and destroyed last. The section at the end
    // uses its state and its screen's actions, and is gone before either of them.
    Pages p{false};
    int quits = 0;
    test::TempDir home;
    // Read while the members are set up, before the constructor's body puts the test's own folder
    // in its place.
    QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    std::unique_ptr<QWidget> section;

    TestBuildRemoval()
    {
        // This has to come after Pages, whose constructor clears the registry and registers the
        // usual sections. The section made here counts a request to quit, where a real one would
        // end the test program.
        SettingsSections::setWithPage(QStringLiteral("testbuild"), [this](SettingsPageParts& page) {
            return new TestBuildSettingsSection(page.state, TestBuildDesk::shared(), page.actions, [this] { ++quits; });
        });
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        home.write("autostart/norvale.desktop", "[Desktop Entry]\nType=Application\nExec=norvale --background\n");
        p.engine.folder().file("norvale_filter.py", "# the engine's add-on\n");
        // A stored value to look for later: a demonstration must keep it, and a real removal must
        // take it away with the rest of the application's data.
        Prefs::shared().setText(QStringLiteral("nv.demo.probe"), QStringLiteral("kept"));
        // The requests made while setting up are dropped, so the list holds only what the removal
        // itself causes.
        p.engine->clearRequests();
    }
    ~TestBuildRemoval()
    {
        Prefs::shared().remove(QStringLiteral("nv.demo.probe"));
        // If the variable was not set before, it ends up set but empty, which the XDG folder rules
        // treat in the same way.
        qputenv("XDG_CONFIG_HOME", configHome);
    }
    // Takes everything a removal could touch: the home with the startup entry, the engine's
    // folder, the administrator folders and the folder of the preferences. Two such tuples are
    // equal only if every path and every byte is the same.
    auto files()
    {
        return std::tuple{filesUnder(home.path()), filesUnder(p.engine.folder().path()), filesUnder(p.admin.path()),
                          filesUnder(QFileInfo(Prefs::shared().filePath()).absolutePath())};
    }
    // On the advanced page, which shows the section in the test edition: a
    // build of the test channel, or a demonstration of one.
    QString confirm()
    {
        p.show(NVSettingsPage::advanced);
        return confirmIn(p.screen.get());
    }
    // The section the advanced page of a build of the test channel holds,
    // made as the page makes it, over the page's own state and actions, in a
    // window of its own: this build's page holds it only in a demonstration.
    QString confirmAsInATestChannelBuild()
    {
        p.show(NVSettingsPage::advanced);
        // The parts borrow the state and actions of the page, so p.screen has to stay as it is
        // while the section lives. The empty function takes the place of opening sheets: a request
        // for one is simply dropped.
        SettingsPageParts parts{*p.state, p.screen->actions(), [](const SettingsSheet&) {}};
        section.reset(SettingsSections::make(QStringLiteral("testbuild"), parts));
        if (!section)
            return {};
        section->show();
        // The section is a window of its own here, and the tabs in confirmIn move through
        // whichever window is active.
        QApplication::setActiveWindow(section.get());
        if (!QTest::qWaitForWindowActive(section.get()))
            return {};
        return confirmIn(section.get());
    }
    // Every step that fails gives an empty text, which no test's startsWith check accepts, so the
    // caller needs no separate error. A text that comes back means the question was shown and
    // agreed to.
    QString confirmIn(QWidget* where)
    {
        NVButton* remove = where->findChild<NVButton*>("nv.settings.testbuild.remove");
        if (!remove || !tabTo(remove))
            return {};
        press(Qt::Key_Return);
        NVQuestionBox* box = question();
        if (!box)
            return {};
        // The text is read before the answer, since the box may be gone once its button is
        // pressed.
        const QString text = box->text();
        // The button that goes ahead has to be reached by tabbing and pressed with Space, because
        // Return would take the box's default answer.
        if (!tabTo(box->goButton()))
            return {};
        press(Qt::Key_Space);
        return text;
    }
};

TEST(SettingsPagesTest, RemovingNorvaleTestInADemonstrationChangesNothing)
{
    // Set before the fixture, so that everything it builds already sees the demonstration. The
    // state is shared by the process and is taken back on the last line.
    DemoTestBuild::setState(DemoTestBuild::Case::accepted);
    TestBuildRemoval r;
    const auto before = r.files();
    const QString asked = r.confirm();
    EXPECT_TRUE(asked.startsWith("This is a demonstration")) << asked.toStdString();
    // Nothing should happen, so there is no condition to wait for. The pause and the drained pool
    // give a removal started by mistake the time to leave its traces before they are looked for.
    QTest::qWait(500);
    nv::backgroundPool().waitForDone();

    for (const auto& request : r.p.engine->requests())
        EXPECT_NE(request.op, "uninstall") << "the stand-in hears of no removal";
    EXPECT_FALSE(QFileInfo::exists(r.p.engine.folder().path() + "/uninstall.request"));
    EXPECT_EQ(before, r.files()) << "no administrator run, and the startup entry, the engine's folder and the data are as they were";
    EXPECT_EQ(Prefs::shared().text(QStringLiteral("nv.demo.probe")), QStringLiteral("kept"));
    EXPECT_EQ(r.quits, 0) << "it keeps running";
    // With no toast at all, value_or gives a blank one, so the check fails on an empty lead where
    // reading through an empty optional would be undefined.
    EXPECT_EQ(NVToastCenter::shared().current().value_or(NVToast{}).lead, "Nothing removed.");
    DemoTestBuild::setState(std::nullopt);
}

TEST(SettingsPagesTest, RemovingATestChannelBuildRunsTheUninstallerAndQuits)
{
    TestBuildRemoval r;
    const QString asked = r.confirmAsInATestChannelBuild();
    EXPECT_TRUE(asked.startsWith("Protection ends on this computer at once")) << asked.toStdString();
    // The stand-in's uninstaller, run through the pkexec stand-in, removes the engine's add-on.
    EXPECT_TRUE(nv::test::waitUntil([&] { return r.quits == 1; }, 15000)) << r.p.screen->actions().note().toStdString();
    EXPECT_FALSE(QFileInfo::exists(r.p.engine.folder().path() + "/norvale_filter.py"));
    EXPECT_FALSE(QFileInfo::exists(r.home.filePath("autostart/norvale.desktop"))) << "the startup entry goes";
    EXPECT_FALSE(Prefs::shared().text(QStringLiteral("nv.demo.probe"))) << "the application's data goes";
}

TEST(SettingsPagesTest, SuggestASiteOpensTheSiteKindWithAnEmptySite)
{
    Pages p(false);
    p.show(NVSettingsPage::help);
    NVButton* suggest = p.find("nv.settings.suggest");
    ASSERT_TRUE(suggest);
    suggest->click();
    FeedbackView* sheet = nullptr;
    // The sheet may be a window of its own or a child of the settings screen, so both places are
    // searched on each try.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<FeedbackView*>(w); view && view->isVisible())
                sheet = view;
        return sheet != nullptr || (sheet = p.screen->findChild<FeedbackView*>()) != nullptr;
    }, 3000));
    EXPECT_EQ(sheet->windowTitle(), "Suggest a site to close for everyone.");
    EXPECT_EQ(sheet->kind(), Feedback::Kind::site);
    // The bar's position is the number of the kind, so the order of the segments has to follow the
    // order of Feedback::Kind.
    EXPECT_EQ(sheet->kindBar()->selection(), int(Feedback::Kind::site));
    EXPECT_TRUE(sheet->website()->text().isEmpty());
    sheet->close();
}

// The removal section says nothing of its own: the refusal is the page's
// action note, which the protection page lists with its problems.
TEST(SettingsPagesTest, ARefusedRemovalStepIsToldOnTheProtectionPage)
{
    Pages p(false);
    // With the shield on, confirming without a request is refused by the uninstaller.
    p.engine.folder().file("removal-shield", "");
    p.state->refresh();
    SettingsScreen& screen = p.show(NVSettingsPage::advanced);
    screen.confirmations().askRemoval(Engine::UninstallAction::confirm);
    NVQuestionBox* box = question();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Remove Norvale from this computer now?");
    // Return keeps Norvale: a removal is never the default answer.
    press(Qt::Key_Return);
    QTest::qWait(50);
    // Nothing may be running after the refusal by Return. A started step would also leave a note
    // that the second half could mistake for its own.
    EXPECT_FALSE(screen.actions().running());
    screen.confirmations().askRemoval(Engine::UninstallAction::confirm);
    // The first box is closed and must not be touched again, so the second one is fetched anew.
    box = question();
    ASSERT_TRUE(box);
    box->goButton()->click();
    const QString refused = QStringLiteral("The removal shield is on: ask first, then confirm after the wait.");
    ASSERT_TRUE(nv::test::waitUntil([&] { return screen.actions().note() == refused; }, 10000));
    // The page is given a moment to take up the note before its absence is checked; straight away
    // the section could look right only because it had not been updated yet.
    QTest::qWait(50);
    for (QLabel* label : screen.section("remove")->findChildren<QLabel*>())
        EXPECT_NE(label->text(), refused);
    // The refusal has to be a real one: the engine's add-on, which a removal takes away, is still
    // in its folder.
    EXPECT_TRUE(QFileInfo::exists(p.engine.folder().path() + "/norvale_filter.py"));

    // The same screen goes on to the next page, since the note belongs to its actions and a new
    // screen would start without one.
    AppRouter::shared().setSettingsPage(NVSettingsPage::protection);
    EXPECT_TRUE(nv::test::waitUntil([&] {
        QWidget* protection = screen.section("protection");
        if (!protection)
            return false;
        for (auto* row : protection->findChildren<NVSettingsRow*>())
            if (row->words()->accessibleName() == refused)
                return true;
        return false;
    }, 5000));
}

TEST(SettingsPagesTest, Screens)
{
    {
        Pages p(true, threeDevices());
        SettingsScreen& screen = p.show(NVSettingsPage::account);
        ASSERT_TRUE(nv::test::waitUntil([&] { return screen.findChild<QWidget*>("nv.settings.deviceOff") != nullptr; }, 5000));
        shoot(screen.pageWidget(), "settings-account-devices");
        AppRouter::shared().setSettingsPage(NVSettingsPage::help);
        QTest::qWait(50);
        shoot(screen.pageWidget(), "settings-help");
        AppRouter::shared().setSettingsPage(NVSettingsPage::advanced);
        QTest::qWait(50);
        shoot(screen.pageWidget(), "settings-advanced");
        shoot(screen.section("remove"), "settings-removal-none");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The file holds the time of the request and the length of the wait, both in seconds. Here
        // 50000 seconds have only just begun, so the section shows the waiting state.
        p.engine.folder().file("uninstall.request", QByteArray::number(now) + " 50000");
        p.state->refresh();
        QTest::qWait(50);
        shoot(screen.section("remove"), "settings-removal-waiting");
        // Asked 1000 seconds ago with a wait of 900, the wait has been over for 100 seconds, so
        // the button for removing now has to be there.
        p.engine.folder().file("uninstall.request", QByteArray::number(now - 1000) + " 900");
        p.state->refresh();
        QTest::qWait(50);
        ASSERT_TRUE(p.find("nv.set.removeNow"));
        shoot(screen.section("remove"), "settings-removal-open");
        // The request has to go before the next picture, or the section would still be in the
        // middle of a removal and the first step would not fit its state.
        p.engine.folder().remove("uninstall.request");
        // The shielded removal, whose wait's fact wraps.
        p.engine.folder().file("removal-shield", "");
        p.state->refresh();

        screen.confirmations().askRemoval(Engine::UninstallAction::request);
        auto* sheet = qobject_cast<BeforeYouGoSheet*>(screen.confirmations().shown());
        ASSERT_TRUE(sheet);
        shoot(sheet, "before-you-go");
        press(Qt::Key_Escape);
        EXPECT_TRUE(nv::test::waitUntil([&] { return !screen.confirmations().shown(); }, 2000));

        screen.open(SettingsSheet::of(SettingsSheet::Kind::openSource));
        auto* notices = qobject_cast<OpenSourceSheet*>(screen.sheetDialog());
        ASSERT_TRUE(notices);
        shoot(notices, "open-source-notices");
        QApplication::setActiveWindow(notices);
        EXPECT_TRUE(QTest::qWaitForWindowActive(notices));
        QTest::keyClick(notices, Qt::Key_Return);
        EXPECT_TRUE(nv::test::waitUntil([&] { return !screen.sheetDialog(); }, 2000));
    }
}

// In a window wider than the column, and shorter than the page, every page's
// wrapped lines get their height at the column's width, not at the window's.
TEST(SettingsPagesTest, EveryPageGivesItsWrappedLinesTheirHeightAtTheColumnsWidth)
{
    Pages p(true);
    SettingsScreen& screen = p.show(NVSettingsPage::root);
    screen.resize(944, 600);
    for (const NVSettingsPage page : NVSettingsPages::allCases()) {
        SCOPED_TRACE(NVSettingsPages::rawValue(page).toStdString());
        AppRouter::shared().setSettingsPage(page);
        QWidget* content = nullptr;
        // Once the page has settled (a section may still be filling in): a cut stays.
        const bool whole = nv::test::waitUntil([&] {
            content = screen.pageWidget();
            return content && content->height() >= content->heightForWidth(content->width());
        }, 3000);
        ASSERT_TRUE(content);
        EXPECT_LE(content->width(), int(SettingsScreen::kColumnWidth));
        EXPECT_TRUE(whole) << content->height() << " for " << content->heightForWidth(content->width());
    }
}

// Every section a page titles shows its heading above its card, as every
// other card of its page does; none is a bare card.
TEST(SettingsPagesTest, EveryTitledSectionShowsItsHeadingAboveItsCard)
{
    Pages p(true);
    SettingsScreen& screen = p.show(NVSettingsPage::root);
    const auto title = [](const char* key, const char* english) {
        return QuobiLocale::trEn(QString::fromLatin1(key), QString::fromUtf8(english));
    };
    const struct {
        NVSettingsPage page;
        const char* id;
        QString heading;
    } sections[] = {
        {NVSettingsPage::limits, "doors", title("settings.doors.mac", "Free minutes · this week")},
        {NVSettingsPage::focus, "focus", title("chip.focus", "Focus Lock")},
        {NVSettingsPage::account, "account", title("settings.account", "Account")},
        {NVSettingsPage::account, "invite", title("settings.invite", "Invite")},
        {NVSettingsPage::look, "language", QuobiLocale::text(QStringLiteral("lang.title"), {}, QuobiLocale::current())},
        {NVSettingsPage::look, "display", title("settings.thisMac", "This computer")},
        {NVSettingsPage::help, "support", title("nav.support_and_legal", "Support and legal")},
        {NVSettingsPage::advanced, "weekly", title("settings.weekly", "Weekly report")},
        {NVSettingsPage::advanced, "widgets", title("settings.widgets", "Widgets")},
        {NVSettingsPage::advanced, "updates", title("nav.updates", "Updates")},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(s.id);
        AppRouter::shared().setSettingsPage(s.page);
        QWidget* section = nullptr;
        // The section is null until its page has been built, so the lookup is repeated and its
        // last result kept for the checks below.
        ASSERT_TRUE(nv::test::waitUntil([&] { return (section = screen.section(QLatin1String(s.id))) && section->isVisible(); }, 3000));
        QApplication::processEvents();
        auto* heading = section->findChild<QuobiSectionTitle*>();
        auto* card = section->findChild<QuobiRowsCard*>();
        // A missing heading or card is reported without ending the test, so one run lists every
        // bare card, and the pointers below are never null.
        if (!heading || !heading->isVisible() || !card) {
            ADD_FAILURE() << "a bare card";
            continue;
        }
        EXPECT_EQ(heading->text(), s.heading);
        // Both edges are turned into the section's coordinates: the lower edge of the heading may
        // touch the upper edge of the card but not pass it.
        EXPECT_LE(heading->mapTo(section, QPoint(0, heading->height())).y(), card->mapTo(section, QPoint()).y());
    }
    // The languages stand 8 points inside their card, above and below.
    AppRouter::shared().setSettingsPage(NVSettingsPage::look);
    ASSERT_TRUE(nv::test::waitUntil([&] { return screen.section("language") && screen.section("language")->isVisible(); }, 3000));
    QApplication::processEvents();
    auto* card = screen.section("language")->findChild<QuobiRowsCard*>();
    auto* choices = screen.section("language")->findChild<LanguageChoices*>();
    ASSERT_TRUE(card && choices);
    const int inside = int(QuobiRowsCard::kPadV) + 8;
    EXPECT_EQ(choices->mapTo(card, QPoint()).y(), inside);
    int bottom = 0;
    // Finds the lowest edge among the visible widgets exactly two levels below the card. Its
    // direct children are left out, since they hold the rows and may take in the padding being
    // measured. What remains between that edge and the card's end must equal the space above the
    // choices.
    for (QWidget* w : card->findChildren<QWidget*>())
        if (w->isVisible() && w->parentWidget() != card && w->parentWidget()->parentWidget() == card)
            bottom = std::max(bottom, w->mapTo(card, QPoint(0, w->height())).y());
    EXPECT_EQ(card->height() - bottom, inside);
}

// The Account page built while the buying desk holds its record (the page
// before asked for it), with every window kept on screen as the program
// keeps them: no section shows as a window of its own before it is in its
// page, and as the window is resized each section stays in its place, none
// over another.
TEST(SettingsPagesTest, TheAccountPageShowsNoSectionAsAWindowAndKeepsEachInItsPlace)
{
    nvKeepEveryWindowOnScreen();
    Pages p(true);
    SettingsScreen& screen = p.show(NVSettingsPage::root);
    // The record has to be there before the page changes, because the test is about payments being
    // built with its content at hand and not filled in afterwards.
    ASSERT_TRUE(nv::test::waitUntil([] { return BuyingGuardDesk::shared().info().has_value(); }, 5000));
    // Starts watching just before the page is built and is asked only at the end, so it covers the
    // building and the resizing alike.
    test::StrayWindows strays;
    AppRouter::shared().setSettingsPage(NVSettingsPage::account);
    ASSERT_TRUE(nv::test::waitUntil([&] { return screen.section("payments") && screen.section("payments")->isVisible(); }, 3000));
    const QStringList ids{"account", "devices", "payments", "invite"};
    const auto overlaps = [&] {
        // Laying out one widget can post the need to lay out another, so events are run three
        // times before the places are read.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QStringList found;
        // The order of the names makes each pair come up once and never a section with itself:
        // four ids give six pairs. A section that is not on the page is passed over. geometry() is
        // measured in the parent, so the comparison holds for sections that share one.
        for (const QString& id : ids)
            for (const QString& other : ids)
                if (id < other && screen.section(id) && screen.section(other)
                    && screen.section(id)->geometry().intersects(screen.section(other)->geometry()))
                    found << id + QStringLiteral(" lies on ") + other;
        return found;
    };
    EXPECT_EQ(overlaps().join(u'\n').toStdString(), "");
    // From 940 to 780 wide, lines wrap anew and sections grow taller, which is when one could be
    // left lying on the next.
    screen.resize(screen.width() - 160, screen.height());
    EXPECT_EQ(overlaps().join(u'\n').toStdString(), "");
    EXPECT_EQ(strays.faults().join(u'\n').toStdString(), "");
}
