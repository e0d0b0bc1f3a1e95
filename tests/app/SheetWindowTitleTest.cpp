// Every sheet's window is titled with the sheet's heading, so the desktop's
// window list and switcher say what is open, not just the program's name.
#include "core/account/AccountStore.h"
#include "core/accountdesks/AddEmailDesk.h"
#include "core/accountdesks/SignInFlow.h"
#include "core/base/Prefs.h"
#include "core/growth/InviteDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/settings/NVUpdateGate.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/CategoryDesk.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/account/AddEmailSheet.h"
#include "gui/account/DeleteAccountSheet.h"
#include "gui/account/RenameDeviceSheet.h"
#include "gui/account/SignInSheet.h"
#include "gui/focus/DeepConfirmSheet.h"
#include "gui/focus/FocusPageLive.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/growth/WeekCardSheet.h"
#include "gui/l10n/LanguageSheet.h"
#include "gui/onboarding/OnboardingSignInSheet.h"
#include "gui/rules/AdjustOffSheet.h"
#include "gui/settings/BeforeYouGoSheet.h"
#include "gui/settings/WhatsNewSheet.h"
#include "gui/setup/AboutMeSheet.h"
#include "gui/setup/SetupAgeSheet.h"
#include "gui/setup/SetupAnswersSheet.h"
#include "platform/OSInternet.h"
#include "support/OfflineSetupDesk.h"
#include "support/TempDir.h"
#include "support/VisibleTexts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace nv;

namespace {

// The desks the sheets are made over, against the engine stand-in.
struct SheetWorld {
    // Members are built top to bottom and destroyed in reverse, so the order here matters. This
    // one comes first because state() and window() hand out parts of it, and it must still be
    // there while everything below is torn down.
    test::FocusPageLive live;
    test::TempDir dir;
    // Needs dir already built, since its path comes from there. The setup and other-apps desks
    // below take prefs in turn, so it has to stay above them.
    Prefs prefs{dir.filePath("prefs.json")};
    SetupDesk setup{&prefs, test::offlineSetupBackend()};
    OtherAppsDesk other{prefs, OtherAppsDesk::liveBackend()};
    AboutMeDesk about{AboutMeDesk::liveBackend()};
    CategoryDesk categories{CategoryDesk::liveBackend()};
    AddEmailDesk email{AddEmailDesk::liveBackend()};
    AccountStore store;
    NVToastCenter toasts;
    StatsDesk stats;
    InviteDesk invite;
    GuardState& state() { return *live.state; }
    QWidget* window() { return &live.window; }
};

struct SheetCase {
    const char* name;
    // Builds the sheet only when called, so listing a case opens nothing. The caller owns the
    // returned dialog.
    std::function<QDialog*(SheetWorld&)> make;
};

} // namespace

TEST(SheetWindowTitleTest, EverySheetsWindowIsTitledWithItsHeading)
{
    // One world serves all the cases, so state a sheet changes in it is still changed for the
    // sheets after it. It is declared before any sheet and so outlives them all.
    SheetWorld w;
    // The factories capture nothing: the w inside each is its parameter, which hides the outer
    // one. A new sheet gets its title checked by adding a row here.
    const QList<SheetCase> cases = {
        {"add email", [](SheetWorld& w) { return new AddEmailSheet(w.email, w.state(), w.window()); }},
        {"delete account", [](SheetWorld& w) { return new DeleteAccountSheet(w.state(), w.window()); }},
        {"rename device",
         [](SheetWorld& w) {
             NVDevice device;
             device.id = "M1";
             device.name = "Desk";
             return new RenameDeviceSheet(device, w.store, w.toasts, w.window());
         }},
        {"sign in", [](SheetWorld& w) { return new SignInSheet(&w.state(), w.window()); }},
        {"deep confirm",
         [](SheetWorld& w) {
             return new DeepConfirmSheet(25, {}, w.state(), *w.live.s.desk, w.live.router, {}, {}, w.window());
         }},
        {"focus page",
         [](SheetWorld& w) {
             return new FocusPageSheet(FocusPageModel::Mode::deep, {}, w.state(), *w.live.s.desk,
                                       platform::OSInternet::shared(), w.live.router, {}, w.window());
         }},
        {"week card", [](SheetWorld& w) { return new WeekCardSheet(w.state(), w.stats, w.invite, w.window()); }},
        {"language", [](SheetWorld& w) { return new LanguageSheet(&w.state(), false, {}, w.window()); }},
        {"first-run sign in",
         [](SheetWorld& w) { return new OnboardingSignInSheet(SignInFlow::Backend::live(&w.state()), w.window()); }},
        {"adjust off", [](SheetWorld& w) { return new AdjustOffSheet({}, {}, w.window()); }},
        {"before you go", [](SheetWorld& w) { return new BeforeYouGoSheet(40, true, true, {}, {}, {}, w.window()); }},
        {"what's new",
         [](SheetWorld& w) {
             NVWhatsNew note;
             note.id = "a";
             note.title = "Quieter evenings";
             return new WhatsNewSheet({note}, {}, false, w.window());
         }},
        {"about me",
         [](SheetWorld& w) {
             return new AboutMeSheet(w.state(), {w.setup, w.other, w.about, [] { return qint64(60); }, "IN"},
                                     w.window());
         }},
        {"setup age", [](SheetWorld& w) { return new SetupAgeSheet(w.setup, w.window()); }},
        {"setup answers",
         [](SheetWorld& w) {
             return new SetupAnswersSheet(
                 w.setup, w.categories, [] { return std::pair{900.0, 600.0}; }, [] { return qint64(60); },
                 w.window());
         }},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sheet also has w.window() as its parent, but deleting it here takes it off the
        // parent's child list, so it isn't deleted twice. It goes at the end of each turn, before
        // the next sheet is made.
        std::unique_ptr<QDialog> sheet(c.make(w));
        // open() returns at once, where exec() would block here until the sheet was dismissed.
        sheet->open();
        // A sheet that never shows ends the whole test here, leaving later cases unrun. The title
        // checks below are EXPECTs, so a wrong title is reported and the loop goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
        // Read once the window is up, so a title set as late as the show event still counts.
        const QString title = sheet->windowTitle();
        EXPECT_FALSE(title.isEmpty());
        EXPECT_NE(title, QStringLiteral("Norvale"));
        // Qt falls back to the executable's name when no application name is set, so this can
        // differ from the literal above and both are checked.
        EXPECT_NE(title, QCoreApplication::applicationName());
        // The title is words the sheet itself shows or speaks: its heading.
        const QStringList words = test::visibleTexts(sheet.get()) + test::spokenNames(sheet.get());
        // The match is on a whole entry, case included: a title of "Quieter" would not pass on the
        // strength of a label reading "Quieter evenings".
        EXPECT_TRUE(words.contains(title)) << title.toStdString() << " not in " << words.join(" | ").toStdString();
        sheet->close();
    }
}
