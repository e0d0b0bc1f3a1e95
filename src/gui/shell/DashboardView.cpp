/*
 * Builds the main window's content and keeps it in step with the stores. Store signals lead to
 * reconsider(), which takes a snapshot of facts, lets chooseScreen() pick from it and calls
 * showScreen() when the result differs from what is up. Inside the working window the router's tab
 * signal leads to showPage(), while guard and account changes refill the sidebar through
 * feedSidebar(). Widgets for screens and pages are cached in maps; those built without a
 * registered maker are also listed as placeholders, which followRegistrations() uses to replace
 * them.
 */
#include "gui/shell/DashboardView.h"

#include "core/account/AccountStore.h"
#include "core/engine/NVNamespace.h"
#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/TestBuildDesk.h"
#include "core/protection/GuardState.h"
#include "core/onboarding/OnboardingModel.h"
#include "core/shell/AppRouter.h"
#include "gui/kit/NVScope.h"
#include "gui/shell/AppDelegate.h"
#include "gui/shell/NVPages.h"
#include "core/account/AccountInfo.h"
#include "core/display/NVGuardAdapters.h"
#include "core/display/NVGuardValues.h"
#include "core/settingsdesks/UpdateGateDesk.h"
#include "gui/kit/NVMedallion.h"
#include "gui/kit/NVSidebar.h"
#include "gui/mascot/QuobiSoundPlayer.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QStackedWidget>

namespace nv {

namespace {
Q_LOGGING_CATEGORY(lcDashboard, "nv.window")

const char* dashboardScreenName(DashboardScreen screen)
{
    switch (screen) {
    case DashboardScreen::testerAgreement: return "tester agreement";
    case DashboardScreen::testerDeclined: return "tester refusal";
    case DashboardScreen::onboarding: return "first run";
    case DashboardScreen::requiredUpdate: return "required update";
    case DashboardScreen::working: break;
    }
    return "working window";
}
} // namespace

// The state is held by reference, so it must outlive the view. The first reconsider() comes last
// because it may already build a page or a screen, which needs the stacks and the connections in
// place.
DashboardView::DashboardView(GuardState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_facts(&DashboardView::currentFacts)
{
    setObjectName(QStringLiteral("nv.dashboard"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_working = new QWidget(this);
    m_working->setObjectName(QStringLiteral("nv.working"));
    auto* row = new QHBoxLayout(m_working);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_sidebarColumn = new QWidget(m_working);
    m_sidebarColumn->setObjectName(QStringLiteral("nv.sidebarColumn"));
    auto* column = new QHBoxLayout(m_sidebarColumn);
    column->setContentsMargins(0, 0, 0, 0);
    m_sidebar = new NVSidebar(m_sidebarColumn, walletRuns());
    m_sidebar->setShowsExtras(false);
    m_sidebar->setChoiceSound([] { QuobiSoundPlayer::shared().play(QuobiSfx::tap, QuobiSoundPlace::page); });
    m_sidebar->setBrandMark(new NVMedallion(NVSidebar::kMark, NVMedallion::Bezel::automatic));
    // The sidebar brings its own mascot art.
    column->addWidget(m_sidebar);
    row->addWidget(m_sidebarColumn);
    // The detail column: the test edition's banner on top, when an area gives one, then the page.
    auto* detail = new QWidget(m_working);
    detail->setObjectName(QStringLiteral("nv.detail"));
    auto* detailColumn = new QVBoxLayout(detail);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(0);
    m_detailColumn = detailColumn;
    m_pageStack = new QStackedWidget(detail);
    m_pageStack->setObjectName(QStringLiteral("nv.pages"));
    // The stretch of 1 gives the page the height that a banner above it does not take.
    detailColumn->addWidget(m_pageStack, 1);
    row->addWidget(detail, 1);
    m_stack->addWidget(m_working);
    placeDetailTop();
    fitSidebar();
    // An area may register its pieces after the window is built.
    NVPages::onChange(this, [this] { followRegistrations(); });

    AppRouter& router = AppRouter::shared();
    // The signals report only later changes, so the sidebar takes the current tab by hand here, as
    // it takes its first values from the feedSidebar() call below.
    m_sidebar->setSelection(router.tab());
    connect(m_sidebar, &NVSidebar::selectionChanged, &router, &AppRouter::setTab);
    connect(&router, &AppRouter::tabChanged, m_sidebar, &NVSidebar::setSelection);
    connect(m_sidebar, &NVSidebar::memberClicked, &router, [&router] { router.setTab(NVDestination::settings); });
    connect(&router, &AppRouter::tabChanged, this, &DashboardView::showPage);
    connect(&m_state, &GuardState::changed, this, &DashboardView::feedSidebar);
    // The account store fills in what the account file leaves out of a device.
    connect(&AccountStore::shared(), &AccountStore::changed, this, &DashboardView::feedSidebar);
    connect(&m_state, &GuardState::changed, this, &DashboardView::reconsider);
    feedSidebar();
    connect(&OnboardingModel::shared(), &OnboardingModel::activeChanged, this, &DashboardView::reconsider);
    connect(&UpdateGateDesk::shared(), &UpdateGateDesk::gateChanged, this, &DashboardView::reconsider);
    connect(&TestBuildDesk::shared(), &TestBuildDesk::changed, this, &DashboardView::reconsider);
    // m_chosen is still false, so this shows a screen even when the choice equals the initial
    // value of m_screen, which is working.
    reconsider();
}

void DashboardView::placeDetailTop()
{
    if (m_detailTop || !DemoTestBuild::testEdition())
        return;
    // When no banner comes back, m_detailTop stays null and the next registration tries again.
    // Index 0 puts the banner above the page stack, which is already in the layout.
    if ((m_detailTop = NVPages::makeDetailTop()))
        m_detailColumn->insertWidget(0, m_detailTop);
}

void DashboardView::followRegistrations()
{
    placeDetailTop();
    // A stand-in for a screen or page whose maker has come gives way to the real one.
    for (const DashboardScreen screen : QList(m_placeholderScreens))
        if (NVPages::hasScreen(screen)) {
            // The loop walks a copy, so the member list can shrink meanwhile. take() removes the
            // map entry along with the widget; a pointer left there would be dangling, and
            // showScreen() would use it instead of asking the maker.
            m_placeholderScreens.removeOne(screen);
            delete m_screens.take(screen);
            // Only the screen that is up is rebuilt now; another one waits until it is next
            // chosen. The rebuild emits screenChanged again although the screen's kind is the
            // same.
            if (m_chosen && m_screen == screen)
                showScreen(screen);
        }
    for (const NVDestination destination : QList(m_placeholderPages))
        if (NVPages::hasPage(destination)) {
            m_placeholderPages.removeOne(destination);
            delete m_pages.take(destination);
            // With another screen in front, the page is left out of the map, and showScreen() has
            // it made when the working window returns.
            if (m_screen == DashboardScreen::working && AppRouter::shared().tab() == destination)
                showPage(destination);
        }
}

DashboardFacts DashboardView::currentFacts(const GuardState& state)
{
    DashboardFacts f;
    f.testEdition = DemoTestBuild::testEdition();
    f.testDeclined = TestBuildDesk::shared().declined();
    f.needsAgreement = TestBuildDesk::shared().needsAgreement(f.testEdition);
    f.installed = state.installed();
    f.onboardingActive = OnboardingModel::shared().active();
    f.updateRequired = UpdateGateDesk::shared().gate().status == NVUpdateGate::Status::required;
    f.appVersion = BuildConfig::appVersion();
    return f;
}

void DashboardView::setFactsSource(FactsSource source)
{
    // Takes effect at once. The source must be callable, since reconsider() calls it without a
    // check.
    m_facts = std::move(source);
    reconsider();
}

bool DashboardView::walletRuns()
{
    return BuildConfig::hasServer();
}

QWidget* DashboardView::currentScreenWidget() const
{
    return m_stack->currentWidget();
}

QWidget* DashboardView::currentPage() const
{
    return m_pageStack->currentWidget();
}

std::optional<NVMember> DashboardView::member(const AccountInfo& account)
{
    if (!account.linked)
        return std::nullopt;
    // Each mask is tested for being empty as well as for being there, so name is never empty and
    // the badge has a letter. With neither mask the member reads "Signed in" with the letter S.
    QString name = QStringLiteral("Signed in");
    if (account.emailMasked && !account.emailMasked->isEmpty())
        name = *account.emailMasked;
    else if (account.phoneMasked && !account.phoneMasked->isEmpty())
        name = *account.phoneMasked;
    return NVMember{name, name.left(1).toUpper()};
}

void DashboardView::feedSidebar()
{
    const NVGuardValues values = NVGuardValues::withDeepFocus(m_state);
    m_sidebar->setWalletText(NVGuardAdapters::nvWalletText(values));
    m_sidebar->setDevices(NVGuardAdapters::nvDevices(values));
    m_sidebar->setMember(member(m_state.account()));
}

void DashboardView::reconsider()
{
    const DashboardFacts facts = m_facts(m_state);
    const DashboardScreen screen = chooseScreen(facts);
    // m_chosen forces the first show; after that an unchanged choice leaves the widgets alone, so
    // frequent store signals cost only the comparison.
    if (!m_chosen || screen != m_screen)
        showScreen(screen);
    // The first-run flow starts when its screen comes up without an engine;
    // from then on it stays until the flow itself ends, installed or not.
    if (screen == DashboardScreen::onboarding && !facts.installed)
        OnboardingModel::shared().setActive(true);
}

void DashboardView::showScreen(DashboardScreen screen)
{
    // Both are set before any widget is built, so a nested reconsider() that reaches the same
    // choice does not start over.
    m_screen = screen;
    m_chosen = true;
    if (screen == DashboardScreen::working) {
        // The tab's page is put in place first, so the working window does not come forward with
        // an earlier one.
        showPage(AppRouter::shared().tab());
        m_stack->setCurrentWidget(m_working);
    } else {
        // operator[] adds a null entry for a screen not seen yet, and the reference lets the
        // assignment below fill the cache.
        QWidget*& widget = m_screens[screen];
        if (!widget) {
            // Asked before makeScreen(), because the widget that comes back is cached either way
            // and only this list marks it as one to replace.
            if (!NVPages::hasScreen(screen)) {
                qCWarning(lcDashboard) << dashboardScreenName(screen) << "has no maker yet";
                m_placeholderScreens.append(screen);
            }
            widget = NVPages::makeScreen(screen, m_state);
            m_stack->addWidget(widget);
        }
        m_stack->setCurrentWidget(widget);
    }
    qCInfo(lcDashboard) << dashboardScreenName(screen) << "on screen";
    Q_EMIT screenChanged(screen);
}

// Also runs when the tab changes behind another whole-window screen; it then only switches the
// covered page stack, and the page is ready when the working window comes up.
void DashboardView::showPage(NVDestination destination)
{
    QWidget*& page = m_pages[destination];
    if (!page) {
        if (!NVPages::hasPage(destination))
            m_placeholderPages.append(destination);
        page = NVPages::makePage(destination, m_state);
        page->setObjectName(QStringLiteral("nv.page.") + rawValue(destination));
        m_pageStack->addWidget(page);
    }
    m_pageStack->setCurrentWidget(page);
    // isHidden() is true only for a banner hidden in its own right. isVisible() would also be
    // false while the window around it is not up, as during construction.
    const bool underTop = m_detailTop && !m_detailTop->isHidden();
    qCInfo(lcDashboard).noquote() << "page" << rawValue(destination)
                                  << (underTop ? "on screen under the test banner" : "on screen");
}

// The text size comes from the view's surroundings, so the width is set at construction, again on
// show, and whenever the scope changes.
void DashboardView::fitSidebar()
{
    // One width per text size: the pages never squeeze the column, nor can it be dragged.
    m_sidebarColumn->setFixedWidth(NVSidebar::idealWidth(NVViewEnv::of(this).textSize));
}

bool DashboardView::event(QEvent* event)
{
    // The event is only looked at here and still goes on to QWidget.
    if (NVScope::isChange(this, event))
        fitSidebar();
    return QWidget::event(event);
}

// The window is looked up at show time: in the constructor, window() would give the view itself if
// it was placed in a window later.
void DashboardView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitSidebar();
    // The delegate and the tray panel bring the main window back through this.
    AppDelegate::openDashboardAction = [w = QPointer<QWidget>(window())] {
        // The static action outlives the view. The QPointer turns null when the window is
        // destroyed, so a later call does nothing.
        if (w) {
            w->show();
            w->raise();
        }
    };
}

void DashboardView::paintEvent(QPaintEvent*)
{
    // The colour is resolved on each paint, so a changed palette needs no more than a repaint.
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter(this).fillRect(rect(), env.resolve(env.quobiColors.appBg));
}

} // namespace nv
