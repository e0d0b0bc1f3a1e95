#include "gui/onboarding/OnboardingScreen.h"

#include "core/base/Prefs.h"
#include "core/engine/NVNamespace.h"
#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/EngineInstall.h"
#include "core/install/InstallFlow.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/onboarding/AboutYouDesk.h"
#include "core/onboarding/NVSetupV2.h"
#include "core/protection/GuardState.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/install/InstallProgressView.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"
#include "gui/onboarding/NVSetupStepBar.h"
#include "gui/onboarding/OnboardingFooter.h"
#include "gui/onboarding/OnboardingHead.h"
#include "gui/onboarding/OnboardingSignInSheet.h"
#include "gui/onboarding/OnboardingText.h"
#include "gui/onboarding/PlaceStep.h"
#include "gui/onboarding/WelcomeStep.h"
#include "gui/setup/NVPlacePicker.h"
#include "gui/setup/NVPlacePickerOverlay.h"
#include "platform/UserGroups.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVariantAnimation>

Q_LOGGING_CATEGORY(lcSetup, "nv.setup")

namespace nv {

namespace {

// The step until its own view arrives: the installed line as the head.
QWidget* installedHead(OnboardingScreen& screen)
{
    return new OnboardingHead(NVSetupCopy::installedStatus(OnboardingModel::productName(screen.testEdition())),
                              std::nullopt, QStringLiteral("quobi_17_waving_hello"));
}
} // namespace

OnboardingScreen::Parts& OnboardingScreen::parts()
{
    static Parts p;
    return p;
}

OnboardingScreen::Checks& OnboardingScreen::checks()
{
    static Checks c;
    return c;
}

void OnboardingScreen::resetChecks()
{
    checks() = Checks{};
}

OnboardingScreen::OnboardingScreen(GuardState& state, InstallFlow& flow, OnboardingModel& model, QWidget* parent)
    : QWidget(parent), m_state(state), m_flow(flow), m_model(model), m_shown(model.screen()), m_phase(flow.phase().kind)
{
    setObjectName(QStringLiteral("nv.setup"));
    qCInfo(lcSetup) << "first run on screen";
    setAccessibleName(QStringLiteral("Set up ") + OnboardingModel::productName(testEdition()));
    // It holds the focus between steps, so keys still reach the window, but
    // Tab passes it by: a stop on the whole screen would show no ring.
    setFocusPolicy(Qt::ClickFocus);
    auto* column = nvVStack(0, {}, this);

    auto* top = new QWidget(this);
    top->setFixedHeight(int(kBarRoom));
    auto* topRow = nvHStack(0, {}, top);
    m_bar = new NVSetupStepBar(0, 2, top);
    nvAdd(topRow, m_bar, Qt::AlignCenter);
    column->addWidget(top);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("nv.setup.scroll"));
    m_holder = new QWidget;
    // The canvas behind shows through; the scroll area paints nothing of its own.
    nvPlainScroll(m_scroll, m_holder);
    nvHStack(0, {0, kPadTop, 0, kPadBottom}, m_holder);
    column->addWidget(m_scroll, 1);

    connect(&m_model, &OnboardingModel::changed, this, &OnboardingScreen::followModel);
    connect(&m_flow, &InstallFlow::changed, this, &OnboardingScreen::followFlow);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] { showStep(false); });
    m_accountPossible = accountPossible();
    connect(&m_state, &GuardState::changed, this, [this] {
        const bool possible = accountPossible();
        if (possible == m_accountPossible)
            return;
        m_accountPossible = possible;
        openReturningSignInIfDue();
    });
    showStep(false);
}

qreal OnboardingScreen::contentWidth(qreal available, Screen screen)
{
    const qreal cap = screen == Screen::welcome || screen == Screen::place ? kNarrowCap : kWideCap;
    return qMax<qreal>(0, qMin(available - kSideRoom, cap));
}

std::optional<int> OnboardingScreen::stepNumber(Screen screen)
{
    switch (screen) {
    case Screen::place: return 1;
    case Screen::notice:
    case Screen::installing: return 2;
    case Screen::welcome:
    case Screen::diagnostics: break;
    }
    return std::nullopt;
}

qreal OnboardingScreen::insertOffset(bool backward, bool reducedMotion)
{
    if (reducedMotion)
        return 0;
    return backward ? -kSlide : kSlide;
}

bool OnboardingScreen::isAdmin() const
{
    if (checks().admin)
        return checks().admin();
    return NVSetupV2::isAdmin(platform::UserGroups::currentUser());
}

bool OnboardingScreen::translocated() const
{
    return checks().translocated ? checks().translocated() : Engine::isTranslocated();
}

bool OnboardingScreen::accountFeatures() const
{
    return checks().accountFeatures ? checks().accountFeatures() : BuildConfig::hasServer();
}

bool OnboardingScreen::accountPossible() const
{
    const WalletAvailability::Kind kind = checks().walletKind ? checks().walletKind() : m_state.walletAvailability().kind;
    return kind != WalletAvailability::Kind::NotInBuild && kind != WalletAvailability::Kind::EngineOutdated;
}

bool OnboardingScreen::testEdition() const
{
    return DemoTestBuild::testEdition();
}

void OnboardingScreen::setAdminHere()
{
    if (m_adminHere)
        return;
    m_adminHere = true;
    showStep(false);
}

void OnboardingScreen::goBack()
{
    if (m_model.screen() == Screen::place)
        m_model.go(Screen::welcome);
    else if (m_model.screen() == Screen::notice)
        m_model.go(Screen::place);
}

void OnboardingScreen::finishRun()
{
    if (m_beforeFinish)
        m_beforeFinish();
    m_model.finish(m_flow);
}

QWidget* OnboardingScreen::makeStep()
{
    switch (m_model.screen()) {
    case Screen::welcome: return new WelcomeStep(m_model, translocated(), this);
    case Screen::place: return new PlaceStep(m_model);
    case Screen::notice: {
        NoticeStep::Facts facts;
        facts.admin = isAdmin();
        facts.adminHere = m_adminHere;
        facts.translocated = translocated();
        facts.testEdition = testEdition();
        return new NoticeStep(m_model, facts, parts().recommended);
    }
    case Screen::installing: {
        auto* view =
            new InstallProgressView(m_flow, [s = QPointer<GuardState>(&m_state)] { return s && s->installed(); });
        // The finished install's words follow the store as it learns of the certificate.
        const auto protectedNow = [s = QPointer<GuardState>(&m_state)] { return s && s->protectedNow(); };
        view->setProtectedNow(protectedNow);
        connect(&m_state, &GuardState::changed, view, [view, protectedNow] { view->setProtectedNow(protectedNow); });
        return view;
    }
    case Screen::diagnostics:
        if (parts().diagnostics)
            if (QWidget* step = parts().diagnostics(*this))
                return step;
        return installedHead(*this);
    }
    return new QWidget;
}

void OnboardingScreen::showStep(bool animate)
{
    m_shown = m_model.screen();
    m_beforeFinish = {};
    const bool hadFocus = QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget());
    delete m_step.data();
    delete m_footer;
    delete m_slide;
    m_slide = nullptr;

    m_step = makeStep();
    m_step->setParent(m_holder);
    auto* row = static_cast<QHBoxLayout*>(m_holder->layout());
    row->addStretch(1);
    row->addWidget(m_step, 0, Qt::AlignTop);
    row->addStretch(1);
    // The stretches of the step before go with it.
    while (row->count() > 3) {
        QLayoutItem* item = row->takeAt(0);
        delete item;
    }

    m_footer = new OnboardingFooter(*this, this);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_footer);
    const std::optional<int> number = stepNumber(m_shown);
    m_bar->setVisible(number.has_value());
    m_bar->setStep(number.value_or(0), 2);
    fitWidth();
    m_footer->show();
    m_footer->refresh();
    showPicker();

    if (animate) {
        const NVViewEnv env = NVViewEnv::of(this);
        const qreal from = insertOffset(m_model.backward(), env.reduceMotion);
        auto* fade = new QGraphicsOpacityEffect(m_step);
        fade->setOpacity(0);
        m_step->setGraphicsEffect(fade);
        m_slide = new QVariantAnimation(this);
        m_slide->setStartValue(0.0);
        m_slide->setEndValue(1.0);
        m_slide->setDuration(env.reduceMotion ? kReducedMs : kSlideMs);
        m_slide->setEasingCurve(env.reduceMotion ? QEasingCurve(QEasingCurve::Linear) : QEasingCurve(QEasingCurve::OutCubic));
        const QPointer<QWidget> step = m_step;
        connect(m_slide, &QVariantAnimation::valueChanged, this, [this, step, from](const QVariant& v) {
            if (!step)
                return;
            const qreal t = v.toReal();
            if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(step->graphicsEffect()))
                e->setOpacity(t);
            const int shift = int(from * (1 - t));
            m_holder->layout()->setContentsMargins(shift, int(kPadTop), -shift, int(kPadBottom));
        });
        connect(m_slide, &QVariantAnimation::finished, this, [this, step] {
            if (step)
                step->setGraphicsEffect(nullptr);
            m_holder->layout()->setContentsMargins(0, int(kPadTop), 0, int(kPadBottom));
        });
        m_slide->start();
    }
    if (hadFocus || !QApplication::focusWidget())
        keepFocusInside();
}

void OnboardingScreen::keepFocusInside()
{
    if (!isVisible())
        return;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused) || !focused->isVisible())
        setFocus(Qt::OtherFocusReason);
}

void OnboardingScreen::followModel()
{
    if (m_model.screen() != m_shown) {
        const Screen now = m_model.screen();
        qCInfo(lcSetup) << "first run step" << int(now);
        showStep(true);
        if (now == Screen::place)
            NVAnnounce::polite(OnboardingText::text(QStringLiteral("setup2.step"),
                                                    {QuobiStrings::Arg::number(1), QuobiStrings::Arg::number(2)}));
        if (now == Screen::diagnostics)
            openReturningSignInIfDue();
        showSignIn();
        // Screen readers go to the new heading once the step has settled.
        QTimer::singleShot(kHeadingFocusMs, this, [this, step = QPointer<QWidget>(m_step)] {
            if (!step)
                return;
            if (auto* heading = step->findChild<QLabel*>(QStringLiteral("nv.setup.heading"))) {
                QAccessibleEvent event(heading, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        });
        return;
    }
    m_footer->refresh();
    showPicker();
    showSignIn();
    if (!m_signIn)
        keepFocusInside();
}

void OnboardingScreen::openReturningSignInIfDue()
{
    if (!m_model.takeReturningSignIn(m_state.account().linked, accountPossible()))
        return;
    QTimer::singleShot(kSignInDelayMs, this, [this] {
        if (m_model.screen() == Screen::diagnostics && !m_state.account().linked)
            m_model.setSignInOpen(true);
    });
}

void OnboardingScreen::showSignIn()
{
    if (!m_model.signInOpen()) {
        if (m_signIn)
            m_signIn->close();
        return;
    }
    if (m_signIn)
        return;
    m_signIn = new OnboardingSignInSheet(checks().signIn ? checks().signIn() : SignInFlow::Backend::live(&m_state),
                                         this);
    m_signIn->setAttribute(Qt::WA_DeleteOnClose);
    // However the sheet goes, the offer is over.
    connect(m_signIn, &QDialog::finished, this, [this] { m_model.setSignInOpen(false); });
    m_signIn->open();
}

void OnboardingScreen::followFlow()
{
    const InstallFlow::Phase::Kind phase = m_flow.phase().kind;
    if (m_footer)
        m_footer->refresh();
    if (phase == m_phase)
        return;
    m_phase = phase;
    // A run the person's install waits behind is not theirs to follow.
    if (m_model.screen() != Screen::installing || m_model.installQueued())
        return;
    const auto finishStep = [this] {
        QTimer::singleShot(kFinishMs, this, [this] {
            if (m_model.screen() != Screen::installing)
                return;
            m_model.installed();
            m_flow.dismiss();
        });
    };
    switch (phase) {
    case InstallFlow::Phase::Kind::needsCert:
        Prefs::shared().setBool(InstallFlow::kCertPendingKey, true);
        finishStep();
        break;
    case InstallFlow::Phase::Kind::done: finishStep(); break;
    case InstallFlow::Phase::Kind::idle:
        if (m_state.installed())
            m_model.installed();
        else
            m_model.go(Screen::notice);
        break;
    case InstallFlow::Phase::Kind::running:
    case InstallFlow::Phase::Kind::failed: break;
    }
}

NVPlacePicker* OnboardingScreen::picker() const
{
    return m_pickerOverlay ? m_pickerOverlay->picker() : nullptr;
}

void OnboardingScreen::showPicker()
{
    const bool wanted = m_model.picker().has_value() && m_model.screen() == Screen::place;
    if (!wanted) {
        if (m_pickerOverlay) {
            // Later: this may run inside one of the picker's own actions.
            m_pickerOverlay->hide();
            m_pickerOverlay->deleteLater();
            m_pickerOverlay = nullptr;
            // The change button takes the screen reader back once the list is
            // gone; the keys return where they were with the overlay.
            QTimer::singleShot(100, this, [this] {
                if (auto* change = findChild<QWidget*>(QStringLiteral("nv.setup.changeCountry"))) {
                    QAccessibleEvent event(change, QAccessible::Focus);
                    QAccessible::updateAccessibility(&event);
                }
            });
        }
        return;
    }
    if (m_pickerOverlay) {
        m_pickerOverlay->picker()->setRoute(*m_model.picker(), m_model.place());
        return;
    }
    NVPlacePicker::Actions actions;
    const auto close = [this] { m_model.setPicker(std::nullopt); };
    actions.chooseCountry = [this, close](const std::optional<QString>& code) {
        if (code)
            m_model.setCountry(code);
        close();
    };
    actions.chooseRegion = [this, close](const std::optional<NVSetupRegion>& region, const QString& country) {
        m_model.setRegion(region ? std::optional(NVSetupPlace::Region::of(region->code, region->name)) : std::nullopt,
                          country);
        close();
    };
    actions.back = [this] { m_model.setPicker(NVPlacePickerRoute::countries()); };
    actions.cancel = close;
    auto* picker = new NVPlacePicker(*m_model.picker(), m_model.place(), actions, AboutYouDesk::shared());
    // The column behind stays as it was, dimmed: the overlay keeps it out of reach.
    m_pickerOverlay = new NVPlacePickerOverlay(picker, this);
}

void OnboardingScreen::fitWidth()
{
    const qreal w = contentWidth(width(), m_model.screen());
    if (m_step)
        m_step->setFixedWidth(int(w));
    if (m_footer)
        m_footer->setContentWidth(w);
}

void OnboardingScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitWidth();
}

void OnboardingScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_refreshed) {
        m_refreshed = true;
        // A fetched table may replace the current one only before the choices are made.
        SetupDesk::shared().refresh([m = QPointer<OnboardingModel>(&m_model)] {
            return m && (m->screen() == Screen::welcome || m->screen() == Screen::place);
        });
    }
    keepFocusInside();
}

void OnboardingScreen::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter(this).fillRect(rect(), env[NVRoleKey::canvas]);
}

} // namespace nv
