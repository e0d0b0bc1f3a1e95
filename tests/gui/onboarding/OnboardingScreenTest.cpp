// The first-run window on the offscreen platform: a walk from the welcome
// step to the finish with the keyboard alone, installing through the
// fixture installer and the real root script, with a picture of each step in
// light and dark, none of whose texts names the Mac; then the frame's rules
// and the footer's per-step buttons.
#include "gui/onboarding/OnboardingScreen.h"
#include "support/Patience.h"

#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/Prefs.h"
#include "core/install/EngineInstall.h"
#include "core/engine/RunningEngine.h"
#include "core/install/InstallFlow.h"
#include "core/install/FixtureInstall.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollBarStyle.h"
#include "gui/onboarding/InstallingButton.h"
#include "gui/onboarding/NVSetupStepBar.h"
#include "gui/onboarding/OnboardingFooter.h"
#include "gui/onboarding/PlaceStep.h"
#include "gui/setup/DiagnosticsStep.h"
#include "gui/setup/RecommendedSetupBlock.h"
#include "gui/setup/NVPlacePicker.h"
#include "platform/AdminRunner.h"
#include "support/FakeUrlOpener.h"
#include "support/MacWords.h"
#include "support/OfflineSetupDesk.h"
#include "support/Pixels.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/LayoutFaults.h"
#include "support/TabFocus.h"
#include "support/TextSizeLooks.h"
#include "tools/engine-sim/FactsEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace nv;
using Screen = OnboardingModel::Screen;

namespace {

// A model whose place resolves at once to the standard table and no pack.
std::unique_ptr<OnboardingModel> quickModel(SetupDesk& desk, QList<QString>* spoken = nullptr,
                                           const QString& region = QStringLiteral("DE"))
{
    OnboardingModel::Backend b;
    b.resolveTable = [](const NVSetupPlace&, QObject* c, OnboardingModel::Backend::TableDone done) {
        QTimer::singleShot(0, c, [done] { done(std::nullopt); });
    };
    b.fetchPack = [](const QString&, QObject* c, OnboardingModel::Backend::PackDone done) {
        QTimer::singleShot(0, c, [done] { done(std::nullopt); });
    };
    b.deviceRegion = [region] { return region; };
    b.announce = [spoken](const QString& t) {
        if (spoken)
            *spoken << t;
    };
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    b.testEdition = [] { return false; };
    return std::make_unique<OnboardingModel>(desk, b);
}

// Every text a person sees or hears below a root: labels, runs of text, buttons and accessible names.
QStringList shownTexts(QWidget* root)
{
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            out << label->text();
        else if (auto* runs = qobject_cast<NVRunsText*>(w))
            out << runs->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out << button->text();
        out << w->accessibleName();
    }
    out.removeAll(QString());
    return out;
}

struct Window {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    SetupDesk desk{&prefs, test::offlineSetupBackend()};
    std::unique_ptr<OnboardingModel> model = quickModel(desk);
    GuardState guard;
    QWidget top;
    OnboardingScreen* screen = nullptr;

    explicit Window(InstallFlow& flow, bool admin = true, bool translocated = false, QSize size = {900, 760},
                    const QString& region = QStringLiteral("DE"))
        : model(quickModel(desk, nullptr, region))
    {
        NVScrollBarStyle::install(); // as the application does, for the pictures
        OnboardingScreen::checks().admin = [admin] { return admin; };
        OnboardingScreen::checks().translocated = [translocated] { return translocated; };
        OnboardingScreen::checks().accountFeatures = [] { return true; };
        auto* column = new QVBoxLayout(&top);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new OnboardingScreen(guard, flow, *model, &top);
        column->addWidget(screen);
        top.resize(size);
        top.show();
        QApplication::setActiveWindow(&top);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
    }
    ~Window() { OnboardingScreen::resetChecks(); }

    void key(Qt::Key k)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen;
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // Tabs until the named control has focus; false when it never does.
    bool tabTo(const QString& name)
    {
        for (int i = 0; i < 40; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
                return true;
            key(Qt::Key_Tab);
        }
        return false;
    }
    void settle() { QTest::qWait(OnboardingScreen::kSlideMs + 80); }
    void shoot(const QString& step)
    {
        settle();
        // What the step shows, arguments filled in by code included, speaks of this computer.
        for (const QString& text : shownTexts(&top))
            EXPECT_FALSE(test::macWords().match(text).hasMatch()) << step.toStdString() << ": " << text.toStdString();
        for (const bool dark : {false, true}) {
            nvScope(&top, {.dark = dark});
            QApplication::processEvents();
            EXPECT_FALSE(test::saveScreen(&top, "onboarding-" + step + (dark ? "-dark" : "")).isEmpty());
        }
        nvScope(&top, {});
    }
    template <typename T>
    T* find(const QString& name) const
    {
        return screen->findChild<T*>(name);
    }
};

} // namespace

TEST(OnboardingScreenTest, WalksFromWelcomeToTheFinishWithTheKeyboardAlone)
{
    // The install runs the fixture installer through the real root script,
    // with a stand-in for the password dialog and the engine stand-in answering pings.
    test::SimEngine engine;
    ASSERT_TRUE(engine.started());
    test::FixtureInstall install;
    InstallFlow::Backend backend = install.backend();

    test::TempDir flowDir;
    Prefs flowPrefs(flowDir.filePath("prefs.json"));
    InstallFlow flow(backend, &flowPrefs);
    Window w(flow);
    OnboardingModel& m = *w.model;
    m.setActive(true);

    ASSERT_NE(w.find<NVButton>("nv.setup.lang.en"), nullptr);
    w.shoot("welcome");
    w.key(Qt::Key_Return); // the first language button
    EXPECT_EQ(m.screen(), Screen::place);
    w.settle();
    EXPECT_TRUE(w.screen->stepBar()->isVisible());
    EXPECT_EQ(w.screen->stepBar()->step(), 1);

    // Going on without confirming the country is refused and says why.
    auto* hint = w.find<QLabel>("nv.setup.missing");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    w.key(Qt::Key_Return);
    EXPECT_EQ(m.nudged(), 1);
    EXPECT_TRUE(hint->isVisible());
    w.shoot("place");

    ASSERT_TRUE(w.tabTo("nv.setup.confirmCountry"));
    w.key(Qt::Key_Return);
    EXPECT_TRUE(m.countryConfirmed());
    EXPECT_FALSE(hint->isVisible());
    // Return presses the focused button; the agree button is a Tab away.
    ASSERT_TRUE(w.tabTo("nv.setup.agree"));
    w.key(Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return m.screen() == Screen::notice; }));
    EXPECT_TRUE(m.adult());

    // Escape goes back a step, and Return comes forward again.
    w.settle();
    w.key(Qt::Key_Escape);
    EXPECT_EQ(m.screen(), Screen::place);
    EXPECT_TRUE(m.backward());
    w.settle();
    w.key(Qt::Key_Return); // nothing focused: the default button, agree
    ASSERT_TRUE(nv::test::waitUntil([&] { return m.screen() == Screen::notice; }));
    w.shoot("notice");

    w.key(Qt::Key_Return); // Install
    EXPECT_EQ(m.screen(), Screen::installing);
    ASSERT_NE(w.screen->footer()->installing(), nullptr);
    EXPECT_TRUE(w.screen->footer()->isVisible());
    w.shoot("installing");
    ASSERT_TRUE(nv::test::waitUntil([&] { return m.screen() == Screen::diagnostics; }, 30'000));
    EXPECT_TRUE(flow.lastRun()->installConsent);
    EXPECT_TRUE(flow.log().contains(QStringLiteral("limit=%1 family=on").arg(flow.lastRun()->dailyLimit)));
    EXPECT_TRUE(w.desk.answers().has_value());
    EXPECT_EQ(flow.phase().kind, InstallFlow::Phase::Kind::idle);
    w.shoot("installed"); // the step's own body is plugged in by the app; here the flow's finish shows

    w.key(Qt::Key_Return); // Continue
    EXPECT_FALSE(m.active());
    EXPECT_EQ(m.screen(), Screen::welcome);
}

// The step's scroll area is no Tab stop of its own (it would show no ring):
// in a window too low for the country step, scrolled to its end, Tab goes
// round the step's controls and the footer's and brings each into sight.
TEST(OnboardingScreenTest, TabReachesOnlyControlsEachInSight)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow, true, false, {900, 420});
    w.model->setActive(true);
    w.model->go(Screen::place);
    w.settle();
    auto* scroll = w.find<QScrollArea>("nv.setup.scroll");
    ASSERT_TRUE(scroll);
    ASSERT_TRUE(nv::test::waitUntil([&] { return test::scrollToTheEnd(&w.top); }));
    const test::TabRound round = test::tabRound(&w.top);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    EXPECT_TRUE(round.stops.contains(w.find<QWidget>("nv.setup.confirmCountry")));
    const auto outside = [&](QWidget* stop) { return !scroll->isAncestorOf(stop); };
    EXPECT_TRUE(std::any_of(round.stops.begin(), round.stops.end(), outside)) << "the footer's buttons are stops too";
}

// Every Tab stop of the place step shows the ring whole: the agreement's
// sentence, whose links open the terms, among them; the screen itself is none.
TEST(OnboardingScreenTest, EveryStopOfThePlaceStepShowsItsRingWhole)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow, true, false, {900, 760});
    w.model->setActive(true);
    w.model->go(Screen::place);
    w.settle();
    const QStringList faults = test::focusFaults(&w.top);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(w.tabTo("nv.setup.adult"));
    EXPECT_FALSE(test::saveScreen(&w.top, QStringLiteral("onboarding-place-agreement-focused")).isEmpty());
}

// Return or Space on a focused link of the agreement opens that page and
// agrees to nothing: the footer's Return is for when no link has the keys.
TEST(OnboardingScreenTest, ReturnOnAFocusedLinkOpensItAndAgreesToNothing)
{
    test::FakeUrlOpener opener;
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow, true, false, {900, 760});
    w.model->start();
    w.model->go(Screen::place);
    w.model->confirmCountry();
    w.settle();
    auto* agreement = w.find<QLabel>("nv.setup.adult");
    ASSERT_NE(agreement, nullptr);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        opener.opened.clear();
        ASSERT_TRUE(w.tabTo("nv.setup.adult"));
        for (int i = 0; i < 4 && agreement->selectedText() != QStringLiteral("Privacy Notice"); ++i)
            w.key(Qt::Key_Tab);
        ASSERT_EQ(agreement->selectedText(), QStringLiteral("Privacy Notice"));
        w.key(key);
        EXPECT_EQ(w.model->screen(), Screen::place);
        EXPECT_FALSE(w.model->adult());
        ASSERT_EQ(opener.opened.size(), 1);
        EXPECT_TRUE(opener.opened[0].path().endsWith(QStringLiteral("/legal/privacy"))) << opener.opened[0].toString().toStdString();
    }
    // With the keys on no link, Return is the agree button's again.
    w.screen->setFocus();
    w.key(Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.model->screen() == Screen::notice; }));
}

TEST(OnboardingScreenTest, TheColumnWidthAndTheStepNumberFollowTheStep)
{
    struct Case {
        qreal window;
        Screen screen;
        qreal width;
    };
    const Case cases[] = {
        {500, Screen::welcome, 460}, {500, Screen::notice, 460},  {1000, Screen::place, 560},
        {1000, Screen::installing, 760}, {1000, Screen::diagnostics, 760}, {30, Screen::welcome, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnboardingScreen::contentWidth(c.window, c.screen), c.width) << c.window;
    EXPECT_EQ(OnboardingScreen::stepNumber(Screen::welcome), std::nullopt);
    EXPECT_EQ(OnboardingScreen::stepNumber(Screen::installing), 2);
    EXPECT_EQ(OnboardingScreen::insertOffset(true, false), -16);
    EXPECT_EQ(OnboardingScreen::insertOffset(false, false), 16);
    EXPECT_EQ(OnboardingScreen::insertOffset(true, true), 0);
    EXPECT_EQ(InstallingButton::spokenValue(9), "6 of 6 steps done");

    NVSetupStepBar bar(1, 2);
    EXPECT_TRUE(bar.filled(1));
    EXPECT_FALSE(bar.filled(2));
    bar.setStep(3, 0);
    EXPECT_EQ(bar.segments(), 1);
}

TEST(OnboardingScreenTest, APersonWhoIsNoAdministratorSeesTheHandOffUntilOneIsHere)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow, false, true);
    w.model->go(Screen::notice);
    w.settle();
    ASSERT_NE(w.find<QWidget>("nv.setup.adminHandoff"), nullptr);
    EXPECT_EQ(w.find<QWidget>("nv.setup.certificate"), nullptr);
    EXPECT_EQ(w.find<NVButton>("nv.setup.install"), nullptr);
    w.shoot("admin-handoff");

    w.key(Qt::Key_Return); // "an administrator is here"
    EXPECT_TRUE(w.screen->adminHere());
    EXPECT_EQ(w.find<QWidget>("nv.setup.adminHandoff"), nullptr);
    auto* install = w.find<NVButton>("nv.setup.install");
    ASSERT_NE(install, nullptr);
    // Run from a place it must be moved out of, the install cannot start.
    EXPECT_FALSE(install->isEnabled());
    EXPECT_EQ(install->buttonStyle().kind, NVButtonStyle::Kind::secondary);
    auto* move = w.find<QWidget>("nv.setup.moveBanner");
    auto* notAdmin = w.find<QWidget>("nv.setup.notAdminBanner");
    auto* cert = w.find<QWidget>("nv.setup.certificate");
    ASSERT_TRUE(move && notAdmin && cert);
    EXPECT_LT(cert->y(), move->y());
    EXPECT_LT(move->y(), notAdmin->y());
}

TEST(OnboardingScreenTest, ThePlaceListTakesTheKeysWhileItIsOpen)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow);
    w.model->start();
    w.settle();
    ASSERT_TRUE(w.tabTo("nv.setup.changeCountry"));
    w.key(Qt::Key_Return);
    ASSERT_NE(w.screen->picker(), nullptr);
    // The keys stay out of the search until it is clicked or tabbed into;
    // Escape and Return belong to the list now, not to the footer.
    NVPlacePicker* picker = w.screen->picker();
    EXPECT_NE(QApplication::focusWidget(), picker->search());
    w.key(Qt::Key_F);
    EXPECT_TRUE(picker->search()->text().isEmpty());
    QTest::mouseClick(picker->search(), Qt::LeftButton);
    QTest::keyClicks(picker->search(), "Franc");
    w.shoot("place-picker");
    w.key(Qt::Key_Return); // nothing from the search field
    EXPECT_NE(w.screen->picker(), nullptr);
    w.key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picker->list());
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.model->screen(), Screen::place);
    EXPECT_EQ(w.model->countryCode(), QStringLiteral("FR"));
    EXPECT_TRUE(w.model->countryConfirmed());
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.screen->picker() == nullptr; }));
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget()->objectName() == QStringLiteral("nv.setup.changeCountry"); }));

    w.key(Qt::Key_Return); // Return on the focused change button opens the list again
    ASSERT_NE(w.screen->picker(), nullptr);
    w.key(Qt::Key_Escape);
    EXPECT_EQ(w.model->screen(), Screen::place);
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.screen->picker() == nullptr; }));
    EXPECT_EQ(w.model->countryCode(), QStringLiteral("FR"));
}

// The first run's country picker as a keyboard user meets it, at 100 % and
// 200 % text, light and dark: Return on the country row's "Change" opens it, Tab
// reaches its search, typing finds the country, and the row that Return then
// takes is marked plainly, ringed in the focus colour at least 3:1 against
// the card; Return takes it.
TEST(OnboardingScreenTest, TheCountryPickerMarksPlainlyTheRowReturnTakes)
{
    for (const test::TextSizeLook& look : test::textSizeLooks()) {
        SCOPED_TRACE(look.name);
        InstallFlow flow(test::FixtureInstall::quiet());
        Window w(flow, true, false, {900, 760}, QString()); // this computer names no region
        NVAppearance::shared().setTextSize(look.size);
        NVAppearance::shared().setMode(look.dark ? NVAppearance::Mode::dark : NVAppearance::Mode::light);
        nvRoot(&w.top);
        w.model->start();
        w.model->go(Screen::place);
        w.settle();
        ASSERT_TRUE(w.tabTo("nv.setup.changeCountry"));
        w.key(Qt::Key_Return);
        NVPlacePicker* picker = w.screen->picker();
        ASSERT_NE(picker, nullptr);
        for (int i = 0; i < 4 && QApplication::focusWidget() != picker->search(); ++i)
            w.key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), picker->search());
        QTest::keyClicks(picker->search(), "India");
        w.settle();
        QListWidgetItem* cursor = picker->list()->currentItem();
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->text(), QStringLiteral("India"));

        // The row's edge against the card around the list.
        const QImage card = picker->grab().toImage();
        const qreal dpr = card.devicePixelRatio();
        const QRect row(picker->list()->viewport()->mapTo(picker, picker->list()->visualItemRect(cursor).topLeft()),
                        picker->list()->visualItemRect(cursor).size());
        const auto at = [&](QPoint p) { return card.pixel((QPointF(p) * dpr).toPoint()); };
        const QRgb edge = at({row.left() + 1, row.center().y()});
        const QRgb around = at({row.left() - 6, row.center().y()});
        EXPECT_GE(test::contrast(edge, around), 3.0);
        // The typed words sit inside the search's border, whatever their size.
        QWidget* box = picker->search()->parentWidget();
        const int border = int(NVPlacePicker::kBorder);
        EXPECT_TRUE(box->rect().adjusted(border, border, -border, -border).contains(picker->search()->geometry()));
        const QStringList faults = test::layoutFaults(picker);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        test::saveScreen(picker, QStringLiteral("onboarding-country-picker-%1").arg(QLatin1String(look.name)));

        // Return in the search does nothing; a Tab on, the list takes it.
        w.key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), picker->list());
        EXPECT_EQ(picker->list()->currentItem(), cursor);
        w.key(Qt::Key_Return);
        EXPECT_EQ(w.model->countryCode(), QStringLiteral("IN"));
        ASSERT_TRUE(nv::test::waitUntil([&] { return w.screen->picker() == nullptr; }));
    }
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
    NVAppearance::shared().setMode(NVAppearance::Mode::light);
}

// Each step's heading is read as a heading and is the one the screen moves
// the screen reader to once the step has settled; the recommended setup at the top of the
// notice carries the first run's large heading, as the step heads do.
TEST(OnboardingScreenTest, EveryStepsHeadingIsAHeadingTheReaderIsMovedTo)
{
    OnboardingScreen::parts().recommended = [](OnboardingModel& model, QWidget* parent) -> QWidget* {
        return RecommendedSetupBlock::forModel(model, parent);
    };
    for (const test::TextSizeLook& look : test::textSizeLooks()) {
        if (look.dark)
            continue;
        SCOPED_TRACE(look.name);
        InstallFlow flow(test::FixtureInstall::quiet());
        Window w(flow, true, false, {900, 760}, QString());
        DiagnosticsDesk diagnostics;
        OnboardingScreen::parts().diagnostics = [&diagnostics, &w](OnboardingScreen& screen) -> QWidget* {
            return new DiagnosticsStep(screen.state(), diagnostics, false, &w.prefs);
        };
        NVAppearance::shared().setTextSize(look.size);
        nvRoot(&w.top);
        QFont h1;
        for (const Screen screen : {Screen::place, Screen::notice, Screen::diagnostics}) {
            w.model->go(screen);
            w.settle();
            auto* heading = w.screen->stepWidget()->findChild<QLabel*>(QStringLiteral("nv.setup.heading"));
            ASSERT_NE(heading, nullptr) << int(screen);
            EXPECT_TRUE(heading->isVisible());
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(heading);
            ASSERT_NE(spoken, nullptr);
            EXPECT_EQ(spoken->role(), QAccessible::Heading) << heading->text().toStdString();
            EXPECT_TRUE(heading->accessibleDescription().isEmpty());
            if (screen == Screen::place) {
                h1 = heading->font();
            }
            if (screen == Screen::notice) {
                EXPECT_EQ(heading->font(), h1) << heading->text().toStdString();
            }
            if (screen == Screen::diagnostics) {
                EXPECT_EQ(heading->text(), QStringLiteral("Technical diagnostics."));
            }
            const QStringList faults = test::layoutFaults(w.screen->stepWidget());
            EXPECT_TRUE(faults.isEmpty()) << int(screen) << ": " << faults.join(u'\n').toStdString();
            const char* names[] = {"", "", "place", "notice", "", "diagnostics"};
            EXPECT_FALSE(test::saveScreen(&w.top, QStringLiteral("onboarding-heading-%1-%2")
                                                      .arg(QString::fromLatin1(names[int(screen)]),
                                                           QString::fromLatin1(look.name)))
                             .isEmpty());
        }
    }
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
    OnboardingScreen::parts() = {};
}

// With no country the row holds only its label and the change button; the
// country's name comes in once one is set.
TEST(OnboardingScreenTest, TheCountryRowWithoutACountryHoldsTheLabelAndTheChangeButton)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow, true, false, {900, 760}, QString()); // this computer names no region
    w.model->start();
    w.model->go(Screen::place);
    w.settle();
    ASSERT_FALSE(w.model->countryCode());
    auto* step = w.screen->findChild<PlaceStep*>();
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->countryName()->isVisible());
    EXPECT_EQ(step->changeButton()->text(), QStringLiteral("Change"));
    EXPECT_EQ(step->changeButton()->accessibleName(), QStringLiteral("Change"));
    EXPECT_FALSE(shownTexts(step).contains(QStringLiteral("No country chosen yet")));
    w.shoot("place-no-country");

    w.model->setCountry(QStringLiteral("FR"));
    EXPECT_TRUE(step->countryName()->isVisible());
    EXPECT_EQ(step->countryName()->text(), QStringLiteral("France"));
    EXPECT_EQ(step->changeButton()->text(), QStringLiteral("Change"));
}

TEST(OnboardingScreenTest, ThePickerLeavesNoShadowBehindAsItShrinks)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow);
    w.model->start();
    w.model->go(Screen::place);
    w.settle();
    w.model->setPicker(NVPlacePickerRoute::countries());
    ASSERT_NE(w.screen->picker(), nullptr);
    w.settle();
    NVPlacePicker* picker = w.screen->picker();
    const QRect tall(picker->mapTo(&w.top, QPoint(0, 0)), picker->size());
    QTest::mouseClick(picker->search(), Qt::LeftButton);
    QTest::keyClicks(picker->search(), "Franc");
    w.settle();
    QApplication::processEvents();
    const QRect shrunk(picker->mapTo(&w.top, QPoint(0, 0)), picker->size());
    ASSERT_LT(shrunk.height() + 100, tall.height());

    // What the window shows now (its backing store) against a fresh drawing
    // of it, over the band above the tall picker where its shadow fell.
    const QImage shown = w.top.screen()->grabWindow(w.top.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = w.top.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    const int reach = 40;
    ASSERT_GT(shrunk.top() - reach, tall.top());
    int ghost = 0;
    for (int y = std::max(0, tall.top() - reach); y < tall.top() + 10; ++y)
        for (int x = std::max(0, tall.left() - reach); x < std::min(shown.width(), tall.right() + reach); ++x) {
            const QColor a = shown.pixelColor(x, y), b = fresh.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2 || std::abs(a.blue() - b.blue()) > 2)
                ++ghost;
        }
    EXPECT_EQ(ghost, 0);
    EXPECT_TRUE(shown.save(test::screensDir() + QStringLiteral("/onboarding-place-picker-shrunk.png")));
}

// Behind the country picker's dimming the step's two buttons read as the
// rest of the step does, dimmed, with their words: the list keeps them out
// of reach without switching them off, and Tab goes round the list alone.
TEST(OnboardingScreenTest, TheStepsButtonsKeepTheirWordsBehindThePickersDimming)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow);
    w.model->start();
    w.model->go(Screen::place);
    w.settle();
    QList<QWidget*> buttons{w.find<QWidget>(QStringLiteral("nv.setup.confirmCountry")),
                            w.find<QWidget>(QStringLiteral("nv.setup.changeCountry"))};
    ASSERT_FALSE(buttons.contains(nullptr));
    QList<QImage> drawn;
    for (QWidget* b : buttons)
        drawn << b->grab().toImage();

    w.model->setPicker(NVPlacePickerRoute::countries());
    ASSERT_NE(w.screen->picker(), nullptr);
    w.settle();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i]->isEnabled()) << buttons[i]->objectName().toStdString();
        EXPECT_TRUE(buttons[i]->grab().toImage() == drawn[i]) << buttons[i]->objectName().toStdString() << " is drawn otherwise";
    }
    for (int i = 0; i < 12; ++i) {
        w.key(Qt::Key_Tab);
        ASSERT_TRUE(w.screen->picker()->isAncestorOf(QApplication::focusWidget()))
            << "Tab " << i << " left the list for " << QApplication::focusWidget()->objectName().toStdString();
    }
    // The step as a person sees it under the picker's dimming, the list lifted off.
    w.screen->picker()->hide();
    w.shoot("place-picker-dimmed");
    w.screen->picker()->show();
}

TEST(OnboardingScreenTest, TheOverlaysRegionListLoadsFromTheEngineAndSetsTheRegion)
{
    test::SimEngine engine(48);
    sim::FactsEngine facts(engine.sim());
    RunningEngine::shared().setVersion(48);
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow);
    w.model->start();
    w.model->go(Screen::place);
    w.settle();
    w.model->setPicker(NVPlacePickerRoute::regions(QStringLiteral("US"), false));
    ASSERT_NE(w.screen->picker(), nullptr);
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.screen->picker()->list()->count() > 50; }, 5000));
    QTest::mouseClick(w.screen->picker()->search(), Qt::LeftButton);
    QTest::keyClicks(w.screen->picker()->search(), "new ");
    w.shoot("place-region");
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.screen->picker() == nullptr; }));
    EXPECT_EQ(w.model->place(), (NVSetupPlace{NVSetupPlace::Country::of("US"), NVSetupPlace::Region::of("US-NJ", "New Jersey")}));
    EXPECT_TRUE(w.model->countryConfirmed());
    RunningEngine::shared().setVersion(std::nullopt);
}

TEST(OnboardingScreenTest, LeavesTheInstallingStepAsTheFlowEnds)
{
    InstallFlow flow(test::FixtureInstall::quiet());
    Window w(flow);
    w.model->go(Screen::installing);
    // Back to rest without an engine: the notice again; the footer only while running.
    flow.run(InstallFlow::Mode::install, true, false, 15, std::nullopt, true);
    EXPECT_TRUE(w.screen->footer()->isVisible());
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == InstallFlow::Phase::Kind::done; }));
    EXPECT_FALSE(w.screen->footer()->isVisible());
    w.model->go(Screen::notice); // the person left before the 0.8 seconds were up
    QTest::qWait(OnboardingScreen::kFinishMs + 100);
    EXPECT_EQ(w.model->screen(), Screen::notice);

    w.model->go(Screen::installing);
    flow.dismiss();
    EXPECT_EQ(w.model->screen(), Screen::notice);
}

TEST(OnboardingScreenTest, TheAgreeButtonKeepsItsWholeLabelAtEveryWindowWidth)
{
    // Wide, the label stands on one line; narrow, it wraps inside a taller key.
    const struct {
        int window;
        bool wraps;
    } cases[] = {{900, false}, {500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        InstallFlow flow(test::FixtureInstall::quiet());
        Window w(flow, true, false, {c.window, 760});
        w.model->start();
        w.settle();
        NVButton* agree = w.screen->footer()->agree();
        ASSERT_NE(agree, nullptr);
        EXPECT_EQ(agree->width() < agree->sizeHint().width(), c.wraps);
        EXPECT_EQ(agree->height() > agree->sizeHint().height(), c.wraps);
        EXPECT_GE(agree->height(), agree->heightForWidth(agree->width()));
        EXPECT_GE(agree->width(), int(OnboardingFooter::kAgreeMaxWidth));
        EXPECT_LE(agree->geometry().right(), agree->parentWidget()->width());
        if (c.wraps)
            w.shoot("place-narrow");
    }
}
