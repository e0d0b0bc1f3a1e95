// The whole window as start-up wires it, over the engine stand-in, on a day
// with YouTube used up and a wallet to spend from: every sheet the pages open,
// each opened as a person does, by clicking the control that opens it, at
// 100 % and 200 % text and at 200 % in the dark, over the window at its first
// size and at its narrowest. A control hidden or cut, a text cut or laid over
// another and a Tab stop without a whole ring fail it, and so does a sheet
// that no longer opens or that Escape does not close back to its page. Its
// pictures go to screens/sheetwalk-<sheet>-<look>-<width>.png.
#include "WiredApp.h"
#include "support/StrayWindows.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusEngine.h"
#include "core/install/EngineInstall.h"
#include "core/install/Updater.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/shell/MenuBarPanel.h"
#include "core/shell/AppRouter.h"
#include "gui/shell/AppQuitGate.h"
#include "core/shell/NVSettingsPage.h"
#include "gui/design/NVAppearance.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/LayoutFaults.h"
#include "support/MoneyWords.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/Patience.h"
#include "support/VisibleTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

using namespace nv;

namespace {
namespace sheetwalk {

// A step that quits the program as the window's Quit does (Ctrl+Q).
const QString kQuit = QStringLiteral("quit");

// One sheet: where it is opened, the controls a person clicks in turn to
// open it (by object name, else by accessible name; each looked for in the
// sheet on top, else in the window), what it is, and how many presses of
// Escape lead back to the page (one for each sheet on the way).
struct Sheet {
    const char* name;
    NVDestination tab;
    std::optional<NVSettingsPage> page;
    QStringList clicks;
    const char* type;
    int escapes = 1;
};

// The day most sheets are walked on: signed in, YouTube used up, a wallet to spend from.
test::WiredApp::Day dayOfTheWalk()
{
    test::WiredApp::Day day;
    day.wallet = true;
    day.prepare = [](sim::SimWorld& world) { world.useUp(QStringLiteral("yt")); };
    return day;
}

const QList<Sheet>& todaySheets()
{
    static const QList<Sheet> sheets = {
        {"pass", NVDestination::today, {}, {"nv.today.passDoor"}, "nv::PassSheet"},
        {"extra-time", NVDestination::today, {}, {"nv.today.extra.yt"}, "nv::ExtraTimeSheet"},
        {"focus", NVDestination::today, {}, {"nv.today.focusNow"}, "nv::FocusPageSheet"},
        // Escape steps back from the confirmation to the chooser first.
        {"deep-confirm", NVDestination::today, {},
         {"nv.today.focusNow", "nv.focus.mode.deep", "nv.focus.length25", "nv.focus.start/main"}, "nv::DeepConfirmSheet", 2},
        {"focus-lock", NVDestination::settings, NVSettingsPage::focus, {"nv.set.focusLock"}, "nv::FocusLockSheet"},
        {"pass-notice", NVDestination::today, {}, {"nv.today.passDoor", "nv.pass.option.pass.15", "nv.pass.continue"}, "nv::PassNoticeSheet"},
        {"app-picker", NVDestination::today, {},
         {"nv.today.focusNow", "nv.focus.mode.deep", "nv.focus.length25", "nv.focus.start/main", "nv.deep.addApp"},
         "nv::DesktopAppPicker", 3},
    };
    return sheets;
}

const QList<Sheet>& progressSheets()
{
    static const QList<Sheet> sheets = {
        {"week-card", NVDestination::progress, {}, {"nv.progress.share"}, "nv::WeekCardSheet"},
        {"how-it-counts", NVDestination::progress, {}, {"How it counts"}, "nv::NVSurfaceBox"},
        {"streak", NVDestination::progress, {}, {"nv.progress.streak"}, "nv::StreakPageView"},
        {"streak-share", NVDestination::progress, {}, {"nv.progress.streak", "nv.streak.share"}, "nv::ShareStreakSheet", 2},
        // The preview and the friends page stand in for the streak page; their Escape closes to the progress page.
        {"streak-preview", NVDestination::progress, {}, {"nv.progress.streak", "nv.streak.preview"}, "nv::StoryMomentView"},
        {"friends", NVDestination::progress, {}, {"nv.progress.streak", "nv.streak.friends"}, "nv::FriendsPageView"},
        {"story", NVDestination::progress, {}, {"nv.progress.story"}, "nv::StoryPageView"},
        {"story-player", NVDestination::progress, {}, {"nv.progress.story", "nv.story.chapter.1"}, "nv::StoryPlayerView", 2},
    };
    return sheets;
}

const QList<Sheet>& walletSheets()
{
    static const QList<Sheet> sheets = {
        {"top-up", NVDestination::wallet, {}, {"nv.wallet.topup.topup.500"}, "nv::RechargeSheetView"},
        {"spend", NVDestination::wallet, {}, {"nv.wallet.use.yt"}, "nv::SpendWarningSheet"},
        {"wallet-limits", NVDestination::wallet, {}, {"nv.wallet.limits"}, "nv::WalletLimitsSheet"},
    };
    return sheets;
}

const QList<Sheet>& settingsSheets()
{
    static const QList<Sheet> sheets = {
        {"days-count", NVDestination::settings, NVSettingsPage::limitsAdvanced, {"How your days count"}, "nv::NVFitSheet"},
        {"sign-out", NVDestination::settings, NVSettingsPage::account, {"nv.settings.signOut"}, "nv::NVQuestionBox"},
        {"delete-account", NVDestination::settings, NVSettingsPage::account, {"nv.settings.delete"}, "nv::DeleteAccountSheet"},
        {"language", NVDestination::settings, NVSettingsPage::look, {"nv.settings.languageSheet"}, "nv::LanguageSheet"},
        {"write-to-us", NVDestination::settings, NVSettingsPage::help, {"nv.settings.writeToSupport"}, "nv::HelpDeskSheet"},
        {"suggest", NVDestination::settings, NVSettingsPage::help, {"nv.settings.suggest"}, "nv::FeedbackView"},
        {"open-source", NVDestination::settings, NVSettingsPage::help, {"nv.settings.openSource"}, "nv::OpenSourceSheet"},
        {"setup-answers", NVDestination::settings, NVSettingsPage::advanced, {"nv.set.setupAnswers.set"}, "nv::SetupAnswersSheet"},
        {"about-me", NVDestination::settings, NVSettingsPage::advanced, {"nv.set.aboutMe"}, "nv::AboutMeSheet"},
        {"widgets", NVDestination::settings, NVSettingsPage::advanced, {"nv.settings.widgetsPage"}, "nv::WidgetsPage"},
        {"before-you-go", NVDestination::settings, NVSettingsPage::advanced, {"nv.set.askRemove"}, "nv::BeforeYouGoSheet"},
        {"complaint", NVDestination::settings, NVSettingsPage::help, {"nv.settings.makeComplaint"}, "nv::ComplaintSheet"},
    };
    return sheets;
}

// On a day with the person's own sites on the block list and days that count.
const QList<Sheet>& blockListSheets()
{
    static const QList<Sheet> sheets = {
        {"block-suggest", NVDestination::blocklist, {}, {"nv.blocklist.suggest"}, "nv::FeedbackView"},
        {"free-site", NVDestination::blocklist, {}, {"example.org/Later door · 3 left"}, "nv::FreeSiteSheet"},
        {"block-remove", NVDestination::blocklist, {}, {"More for example.org", "Remove…"}, "nv::NVQuestionBox"},
        {"block-spend", NVDestination::blocklist, {}, {"More for example.org", "Open with wallet · example.org…"},
         "nv::SpendWarningSheet"},
        {"adjust-off", NVDestination::settings, NVSettingsPage::limitsAdvanced, {"Adjust my limit to how my days go"}, "nv::AdjustOffSheet"},
    };
    return sheets;
}

test::WiredApp::Day dayWithOwnSites()
{
    test::WiredApp::Day day = dayOfTheWalk();
    day.features = [](sim::FeatureEngine& features) {
        features.setCustomEntries(QJsonArray{QJsonObject{{QStringLiteral("domain"), QStringLiteral("example.org")},
                                                         {QStringLiteral("allow"), 10}}});
        features.setAdjust({true, 0});
    };
    return day;
}

// Signed out.
const QList<Sheet>& signedOutSheets()
{
    static const QList<Sheet> sheets = {
        {"sign-in", NVDestination::settings, NVSettingsPage::account, {"nv.settings.signIn"}, "nv::SignInSheet"},
        {"wallet-sign-in", NVDestination::wallet, {}, {"nv.message.button"}, "nv::SignInSheet"},
    };
    return sheets;
}

test::WiredApp::Day signedOutDay()
{
    test::WiredApp::Day day;
    day.wallet = true;
    day.prepare = [](sim::SimWorld& world) { world.setLinked(false, {}); };
    return day;
}

// Signed in on an account with no e-mail and two devices, a Focus Lock running.
const QList<Sheet>& lockedSheets()
{
    static const QList<Sheet> sheets = {
        {"make-it-longer", NVDestination::settings, NVSettingsPage::focus, {"nv.set.focusLock"}, "nv::FocusLockSheet"},
        {"add-email", NVDestination::settings, NVSettingsPage::account, {"nv.settings.addEmail"}, "nv::AddEmailSheet"},
        {"rename-device", NVDestination::settings, NVSettingsPage::account, {"nv.settings.device.more.sim-device", "Rename…"},
         "nv::RenameDeviceSheet"},
    };
    return sheets;
}

test::WiredApp::Day lockedDayWithoutEmail()
{
    test::WiredApp::Day day;
    day.wallet = true;
    day.prepare = [](sim::SimWorld& world) {
        world.setFocusUntil(double(QDateTime::currentSecsSinceEpoch() + 2 * 3600));
        const QJsonArray devices{
            QJsonObject{{QStringLiteral("id"), QStringLiteral("sim-device")}, {QStringLiteral("name"), QStringLiteral("This computer")},
                        {QStringLiteral("platform"), QStringLiteral("linux")}, {QStringLiteral("this_device"), true}},
            QJsonObject{{QStringLiteral("id"), QStringLiteral("phone-1")}, {QStringLiteral("name"), QStringLiteral("Phone")},
                        {QStringLiteral("platform"), QStringLiteral("ios")}}};
        world.setAccount(QJsonObject{{QStringLiteral("linked"), true}, {QStringLiteral("device_id"), QStringLiteral("sim-device")},
                                     {QStringLiteral("updated_at"), double(QDateTime::currentSecsSinceEpoch())},
                                     {QStringLiteral("devices"), devices}});
    };
    return day;
}

// A Deep Focus session running past its first minutes: its paid break.
const QList<Sheet>& deepSessionSheets()
{
    static const QList<Sheet> sheets = {
        {"deep-break", NVDestination::today, {}, {"endNow"}, "nv::DeepBreakSheet"},
        {"deep-quit", NVDestination::today, {}, {kQuit}, "nv::DeepQuitRefused"},
    };
    return sheets;
}

test::WiredApp::Day deepSessionDay()
{
    test::WiredApp::Day day = dayOfTheWalk();
    day.prepare = [](sim::SimWorld& world) {
        world.useUp(QStringLiteral("yt"));
        world.setCancelWindow(0);
    };
    return day;
}

// The session starts once the window is up, as it would from the focus page.
std::function<bool(const GuardState&)> deepSessionRunning()
{
    auto started = std::make_shared<bool>(false);
    return [started](const GuardState&) {
        if (!*started)
            *started = FocusEngine::deepStart(25).ok;
        return *started && FocusDesk::shared().deep().active;
    };
}

// An engine older than the one this build carries: the update sheet.
const QList<Sheet>& olderEngineSheets()
{
    static const QList<Sheet> sheets = {
        {"update", NVDestination::settings, NVSettingsPage::advanced, {"nv.settings.engineUpdate"}, "nv::UpdateSheet"},
        // The Protection page's fix for the same engine.
        {"protection-update", NVDestination::settings, NVSettingsPage::protection, {"nv.set.problem.4"}, "nv::UpdateSheet"},
    };
    return sheets;
}

test::WiredApp::Day olderEngineDay()
{
    test::WiredApp::Day day = dayOfTheWalk();
    day.engineVersion = 40;
    return day;
}

// A build without the server's keys over a stand-in that sells everything:
// a wallet with money in it, passes, Deep Focus breaks and extra minutes,
// with the person's own site on the block list.
test::WiredApp::Day keylessDay()
{
    test::WiredApp::Day day = dayWithOwnSites();
    day.keyless = true;
    return day;
}

// Every page the window leads to but the two that say this build has no
// wallet and no accounts: the wallet's own, which only an address leads to
// here, and Settings' account page.
QList<std::pair<NVDestination, std::optional<NVSettingsPage>>> keylessPages()
{
    QList<std::pair<NVDestination, std::optional<NVSettingsPage>>> pages;
    for (const NVDestination d : kAllDestinations)
        if (d != NVDestination::settings && d != NVDestination::wallet)
            pages.append({d, std::nullopt});
    for (const NVSettingsPage p : NVSettingsPages::allCases())
        if (p != NVSettingsPage::account)
            pages.append({NVDestination::settings, p});
    return pages;
}

// Your setup's wallet row, which says the build comes without one.
const QStringList kSaysNoWallet{QStringLiteral("mac.yourSetup.f.wallet")};

// Every sheet such a build opens; the pass door and the wallet's sheets are not there.
const QList<Sheet>& keylessSheets()
{
    static const QList<Sheet> sheets = [] {
        QList<Sheet> out = {
            {"extra-time", NVDestination::today, {}, {"nv.today.extra.yt"}, "nv::ExtraTimeSheet"},
            {"focus-deep", NVDestination::today, {}, {"nv.today.focusNow", "nv.focus.mode.deep"}, "nv::FocusPageSheet"},
            {"deep-confirm", NVDestination::today, {},
             {"nv.today.focusNow", "nv.focus.mode.deep", "nv.focus.length25", "nv.focus.start/main"}, "nv::DeepConfirmSheet", 2},
            {"focus-lock", NVDestination::settings, NVSettingsPage::focus, {"nv.set.focusLock"}, "nv::FocusLockSheet"},
            {"free-site", NVDestination::blocklist, {}, {"example.org/Later door · 3 left"}, "nv::FreeSiteSheet"},
            {"block-remove", NVDestination::blocklist, {}, {"More for example.org", "Remove…"}, "nv::NVQuestionBox"},
        };
        out << progressSheets();
        // The complaint opens the maker's web form in a build without its server.
        for (const Sheet& s : settingsSheets())
            if (s.page != NVSettingsPage::account && QLatin1String(s.name) != QLatin1String("complaint"))
                out << s;
        return out;
    }();
    return sheets;
}

// Faults seen and not mended yet: a sheet and the start of a fault, with the
// area that mends it. They are printed instead of failing the walk.
struct Known {
    const char* sheet;
    const char* fault;
};

const QList<Known>& knownFaults()
{
    static const QList<Known> known = {};
    return known;
}

bool isKnown(const QString& fault)
{
    // A fault reads "<sheet>-<look>-<width>: <what>"; the look starts with a digit.
    return std::any_of(knownFaults().begin(), knownFaults().end(), [&](const Known& k) {
        const QString sheet = QLatin1String(k.sheet) + u'-';
        return fault.startsWith(sheet) && fault.size() > sheet.size() && fault[sheet.size()].isDigit()
            && fault.contains(QStringLiteral(": ") + QLatin1String(k.fault));
    });
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w;
    return out;
}

// What a person sees on top: the modal sheet, else the newest window that
// is not one of `before`.
QWidget* onTop(const QList<QWidget*>& before)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : shownWindows())
        if (!before.contains(w))
            return w;
    return nullptr;
}

// The name a screen reader hears (a link without one set is named by its title).
QString heardName(QWidget* w)
{
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : w->accessibleName();
}

QWidget* shownControl(QWidget* in, const QString& name)
{
    const QList<QWidget*> all = in->findChildren<QWidget*>();
    // By object name, else by the name set, else by the name heard.
    const std::function<QString(QWidget*)> ways[] = {
        [](QWidget* w) { return w->objectName(); },
        [](QWidget* w) { return w->accessibleName(); },
        heardName,
    };
    for (const auto& nameOf : ways)
        for (QWidget* w : all)
            if (nameOf(w) == name && w->isVisible() && w->isEnabled())
                return w;
    return nullptr;
}

// A control named by a path of names ("block/button"), each inside the one before.
QWidget* shownControlAt(QWidget* in, const QString& path)
{
    for (const QString& name : path.split(u'/')) {
        if (!in)
            return nullptr;
        in = shownControl(in, name);
    }
    return in;
}

// Closes what a failed step left open, so it covers no later sheet.
void closeAllBut(const QList<QWidget*>& before)
{
    for (int i = 0; i < 10; ++i) {
        QWidget* left = onTop(before);
        if (!left)
            return;
        left->close();
        test::WiredApp::settle();
    }
}

class Walk {
public:
    Walk(const QString& socket, const test::WiredApp::Day& day, const std::function<bool(const GuardState&)>& ready)
        : m_app(socket, day)
    {
        m_app.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_app.window.get()));
        // What the day's sheets open from is read from the engine before the walk starts.
        if (ready) {
            EXPECT_TRUE(nv::test::waitUntil([&] {
                m_app.guard.refresh();
                return ready(m_app.guard);
            }, 10000));
        }
    }

    // Every sheet in every look, the window at both sizes; the faults found.
    // `prefix` comes before each sheet's name in its faults and pictures.
    QStringList walk(const QList<Sheet>& sheets, const QList<test::WiredApp::Look>& looks = test::WiredApp::looks(),
                     const QString& prefix = {})
    {
        QStringList faults;
        for (const test::WiredApp::Look& look : looks) {
            look.apply();
            for (const QSize size : {MainWindow::kDefaultSize, MainWindow::kMinimumSize}) {
                m_app.window->resize(size);
                for (const Sheet& sheet : sheets) {
                    const QString where = prefix + QLatin1String(sheet.name) + u'-' + QLatin1String(look.name) + u'-'
                        + QString::number(size.width());
                    for (const QString& f : visit(sheet, where, size == MainWindow::kDefaultSize))
                        faults << where + QStringLiteral(": ") + f;
                }
            }
        }
        return faults;
    }

    // Each page in turn, with what it shows added to `seen()`.
    void readPages(const QList<std::pair<NVDestination, std::optional<NVSettingsPage>>>& pages)
    {
        for (const auto& [tab, page] : pages) {
            AppRouter::shared().setTab(tab);
            if (page)
                AppRouter::shared().setSettingsPage(*page);
            test::WiredApp::settle();
            QTest::qWait(200);
            const QString where = rawValue(tab) + (page ? u'/' + NVSettingsPages::rawValue(*page) : QString());
            note(where, m_app.window.get());
        }
    }

    // The tray's panel as its own window shows it, with what it shows added to `seen()`.
    void readPanel()
    {
        MenuBarPanel panel(m_app.guard, DoorDesk::shared(), Updater::shared());
        panel.show();
        test::WiredApp::settle();
        note(QStringLiteral("panel"), &panel);
    }

    // What the pages and sheets walked showed, each text after where it showed.
    const QStringList& seen() const { return m_seen; }
    QWidget* window() const { return m_app.window.get(); }

private:
    void note(const QString& where, QWidget* shown)
    {
        for (const QString& t : test::shownWords(shown, kSaysNoWallet))
            m_seen << where + QStringLiteral(": ") + t;
    }

    void goTo(const Sheet& sheet)
    {
        AppRouter::shared().setTab(sheet.tab);
        if (sheet.page)
            AppRouter::shared().setSettingsPage(*sheet.page);
        test::WiredApp::settle();
    }

    // Opens the sheet, looks at it, closes it; what went wrong.
    QStringList visit(const Sheet& sheet, const QString& where, bool withFocus)
    {
        goTo(sheet);
        const QList<QWidget*> before = shownWindows();
        std::optional<QStringList> seen;
        m_closedTop = false;
        const std::function<void(const std::optional<QString>&)> finish = [&](const std::optional<QString>& failed) {
            if (failed) {
                closeAllBut(before);
                seen = QStringList{*failed};
            } else {
                seen = lookAt(sheet, where, withFocus, before);
            }
        };
        clickFrom(0, sheet, before, finish);
        if (!nv::test::waitUntil([&] { return seen.has_value(); }, 120000)) {
            closeAllBut(before);
            return {QStringLiteral("the walk never came back from it")};
        }
        if (m_closedTop)
            *seen << closeBack(sheet, before);
        return *seen;
    }

    // Clicks the sheet's controls from the `i`th on, then calls `done`. Each
    // next step starts from the event loop, so a control that runs a loop of
    // its own (a menu, a dialog shown with exec()) is walked from inside it.
    void clickFrom(qsizetype i, const Sheet& sheet, const QList<QWidget*>& before,
                   const std::function<void(const std::optional<QString>&)>& done)
    {
        if (i == sheet.clicks.size()) {
            done(std::nullopt);
            return;
        }
        const QString click = sheet.clicks[i];
        if (click == kQuit) {
            QTimer::singleShot(0, qApp, [this, i, &sheet, &before, &done] { clickFrom(i + 1, sheet, before, done); });
            AppQuitGate::requestQuit();
            return;
        }
        QWidget* control = nullptr;
        QPoint at;
        // A step's control may wait for the step before (a length enables Start).
        const auto found = [&] {
            QWidget* top = onTop(before);
            if (auto* menu = qobject_cast<QMenu*>(top)) {
                // A menu's entry, by its words.
                for (QAction* action : menu->actions())
                    if (action->isVisible() && action->isEnabled() && action->text().remove(u'&') == click) {
                        at = menu->actionGeometry(action).center();
                        return (control = menu) != nullptr;
                    }
                return false;
            }
            control = shownControlAt(top ? top : m_app.window.get(), click);
            if (control)
                at = control->rect().center();
            return control != nullptr;
        };
        if (!nv::test::waitUntil(found, 5000)) {
            done(QStringLiteral("does not open: no control ") + click);
            return;
        }
        QTimer::singleShot(0, qApp, [this, i, &sheet, &before, &done] { clickFrom(i + 1, sheet, before, done); });
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
    }

    // Waits for the sheet, looks at it and closes it.
    QStringList lookAt(const Sheet& sheet, const QString& where, bool withFocus, const QList<QWidget*>& before)
    {
        QWidget* shown = nullptr;
        const auto up = [&] { return (shown = onTop(before)) && shown->inherits(sheet.type); };
        if (!nv::test::waitUntil(up, 5000)) {
            const QString seen = shown ? QString::fromLatin1(shown->metaObject()->className()) : QStringLiteral("nothing");
            closeAllBut(before);
            return {QStringLiteral("does not open: ") + seen + QStringLiteral(" on top")};
        }
        const QPointer<QWidget> held(shown);
        test::WiredApp::settle();
        if (!held || !up()) {
            closeAllBut(before);
            return {QStringLiteral("closes by itself")};
        }
        note(where, shown);
        QStringList faults = test::layoutFaults(shown);
        if (withFocus)
            faults << test::focusFaults(shown);
        test::saveScreen(shown, QStringLiteral("sheetwalk-") + where);
        // Only the sheet on top closes here: one below it may be waiting in a
        // loop of its own (a picker shown with exec()) for this step to end.
        m_closedTop = escape(before, 0, faults);
        return faults;
    }

    // Escape on the sheet on top; false (with a fault) when it did not close.
    bool escape(const QList<QWidget*>& before, int wait, QStringList& faults)
    {
        // The sheet below may come back a moment after the one above went.
        QPointer<QWidget> top;
        if (!nv::test::waitUntil([&] { return (top = onTop(before)) != nullptr; }, wait)) {
            faults << QStringLiteral("closed before its last Escape");
            return false;
        }
        QWidget* keys = top->focusWidget() ? top->focusWidget() : top.data();
        QTest::keyClick(keys, Qt::Key_Escape);
        if (!nv::test::waitUntil([&] { return !top || !top->isVisible(); }, 3000)) {
            closeAllBut(before);
            faults << QStringLiteral("Escape does not close it");
            return false;
        }
        return true;
    }

    // The rest of the Escapes, one for each sheet on the way, back to the
    // page it came from; run once the loops of the clicks have ended.
    QStringList closeBack(const Sheet& sheet, const QList<QWidget*>& before)
    {
        QStringList faults;
        for (int i = 1; i < sheet.escapes; ++i)
            if (!escape(before, 3000, faults))
                return faults;
        test::WiredApp::settle();
        if (QWidget* left = onTop(before)) {
            faults << QStringLiteral("still open after Escape: ") + QString::fromLatin1(left->metaObject()->className());
            closeAllBut(before);
        }
        if (AppRouter::shared().tab() != sheet.tab || (sheet.page && AppRouter::shared().settingsPage() != *sheet.page))
            faults << QStringLiteral("closes to another page: ") + rawValue(AppRouter::shared().tab());
        return faults;
    }

    // The walk closed the sheet on top and may go on to the ones below.
    bool m_closedTop = false;
    QStringList m_seen;
    test::FakeUrlOpener m_urls;
    test::FakeClipboard m_clipboard;
    test::WiredApp m_app;
};

// Walks the sheets in a window of its own and fails on every fault not known.
void walkAndExpectNoFaults(const QString& socket, const QList<Sheet>& sheets, const test::WiredApp::Day& day = dayOfTheWalk(),
                           const std::function<bool(const GuardState&)>& ready = {})
{
    test::StrayWindows strays;
    Walk walk(socket, day, ready);
    QStringList failing, listed;
    for (const QString& f : walk.walk(sheets))
        (isKnown(f) ? listed : failing) << f;
    // A part of a sheet or page shown as a window of its own before it was put in.
    failing << strays.faults();
    EXPECT_TRUE(failing.isEmpty()) << failing.size() << " faults:\n" << failing.join(u'\n').toStdString();
    if (!listed.isEmpty())
        std::cout << listed.size() << " known faults still listed:\n" << listed.join(u'\n').toStdString() << std::endl;
}

} // namespace sheetwalk
} // namespace

TEST(SheetWalkTest, TodaysAndFocusSheetsHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-today"), sheetwalk::todaySheets());
}

TEST(SheetWalkTest, ProgressAndStreakSheetsHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-progress"), sheetwalk::progressSheets());
}

TEST(SheetWalkTest, WalletSheetsHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-wallet"), sheetwalk::walletSheets());
}

TEST(SheetWalkTest, SettingsAndHelpSheetsHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-settings"), sheetwalk::settingsSheets());
}

TEST(SheetWalkTest, BlockListSheetsHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-blocklist"), sheetwalk::blockListSheets(),
                                     sheetwalk::dayWithOwnSites(),
                                     [](const GuardState& guard) { return !guard.customDomains().isEmpty(); });
}

TEST(SheetWalkTest, SignedOutSheetsHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-signedout"), sheetwalk::signedOutSheets(),
                                     sheetwalk::signedOutDay());
}

TEST(SheetWalkTest, SheetsOfARunningLockHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-locked"), sheetwalk::lockedSheets(),
                                     sheetwalk::lockedDayWithoutEmail());
}

TEST(SheetWalkTest, SheetsOfADeepFocusSessionHoldAtEveryTextSize)
{
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-deep"), sheetwalk::deepSessionSheets(),
                                     sheetwalk::deepSessionDay(), sheetwalk::deepSessionRunning());
}

TEST(SheetWalkTest, TheEngineUpdateSheetHoldsAtEveryTextSize)
{
    // This build carries a newer engine than the one installed.
    test::TempDir carried;
    QFile installer(carried.filePath(Engine::kInstallerName));
    ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    installer.write("ENGINE_VERSION=54\n");
    installer.close();
    Engine::carryInstallerIn(carried.path());
    const test::TempDir none;
    sheetwalk::walkAndExpectNoFaults(QStringLiteral("norvale-sheetwalk-update"), sheetwalk::olderEngineSheets(),
                                     sheetwalk::olderEngineDay());
    Engine::carryInstallerIn(none.path());
}

// Without the server's keys nothing is sold, whatever the engine offers: no
// page and no sheet shows a price, a wallet figure or a paid way out, and the
// pass door is not there to open.
TEST(SheetWalkTest, ABuildWithoutKeysShowsNoMoneyWhereTheEngineSellsEverything)
{
    test::StrayWindows strays;
    sheetwalk::Walk walk(QStringLiteral("norvale-sheetwalk-keyless"), sheetwalk::keylessDay(), [](const GuardState& guard) {
        return !guard.customDomains().isEmpty() && FocusDesk::shared().pricing().has_value();
    });
    // At 100 % and 200 % text, light: words do not change with the dark.
    const QStringList faults = walk.walk(sheetwalk::keylessSheets(), test::WiredApp::looks().mid(0, 2), QStringLiteral("keyless-"));
    walk.readPages(sheetwalk::keylessPages());
    walk.readPanel();
    AppRouter::shared().setTab(NVDestination::today);
    test::WiredApp::settle();
    const QWidget* door = walk.window()->findChild<QWidget*>(QStringLiteral("nv.today.passDoor"));
    EXPECT_FALSE(door && door->isVisibleTo(walk.window()));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // Nothing is proved of a screen that showed no words at all.
    EXPECT_FALSE(walk.seen().filter(QRegularExpression(QStringLiteral("^panel: "))).isEmpty());
    EXPECT_FALSE(walk.seen().filter(QRegularExpression(QStringLiteral("^settings/advanced: "))).isEmpty());
    const QStringList money = test::moneyTexts(walk.seen());
    EXPECT_TRUE(money.isEmpty()) << money.join(u'\n').toStdString();
    EXPECT_TRUE(strays.faults().isEmpty()) << strays.faults().join(u'\n').toStdString();
}
