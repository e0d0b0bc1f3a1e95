/*
 * Makes the bar of buttons under a first-run screen and keeps it in step with the model. build
 * runs once and picks the controls from the model's screen at that moment, so another screen needs
 * a new footer. refresh can run repeatedly: it tests which controls build made, then updates their
 * look, enabled state and visibility. Presses go straight to the model or to OnboardingScreen, and
 * the footer keeps no progress of its own.
 */
#include "gui/onboarding/OnboardingFooter.h"

#include "core/install/EngineInstall.h"
#include "core/install/InstallFlow.h"
#include "core/l10n/NVText.h"
#include "core/onboarding/AboutYouDesk.h"
#include "core/onboarding/OnboardingModel.h"
#include "core/setup/NVSetupCopy.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiWait.h"
#include "gui/onboarding/InstallingButton.h"
#include "gui/onboarding/NVKeyAction.h"
#include "gui/onboarding/NVSetupBackButton.h"
#include "gui/onboarding/NVSlowOnly.h"
#include "gui/onboarding/OnboardingScreen.h"
#include "gui/onboarding/OnboardingText.h"

#include <QLabel>
#include <QPainter>

namespace nv {

using Screen = OnboardingModel::Screen;

OnboardingFooter::OnboardingFooter(OnboardingScreen& screen, QWidget* parent) : QWidget(parent), m_screen(screen)
{
    setObjectName(QStringLiteral("nv.setup.footer"));
    // In this order, because refresh acts on the controls that build creates.
    build();
    refresh();
}

NVButton* OnboardingFooter::makePrimary(const QString& title, QWidget* parent)
{
    auto* b = new NVButton(title, {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, parent);
    // 220 points, or as wide as a longer label needs.
    b->setMinimumWidth(qMax(int(kPrimaryWidth), b->sizeHint().width()));
    // The scope is the whole screen, so Return works with the focus outside the footer. m_default
    // holds a single action: a second call would replace it, and refresh could no longer switch
    // the first one off.
    m_default = nvDefaultActionIf(b, &m_screen, true);
    return b;
}

void OnboardingFooter::build()
{
    auto* outer = nvVStack(0, {0, kPadTop, 0, kPadBottom}, this);
    m_content = new QWidget(this);
    nvAdd(outer, m_content, Qt::AlignHCenter);
    OnboardingModel& model = m_screen.model();
    const Screen screen = model.screen();

    // The welcome screen gets no primary button and no key actions here, only the link, and that
    // only with account features.
    if (screen == Screen::welcome) {
        auto* column = nvVStack(kSpacing, {}, m_content);
        if (m_screen.accountFeatures()) {
            m_usedBefore = new NVTextLink(OnboardingText::text(QStringLiteral("ob.usedBefore")), QUrl(),
                                          NVInk(NV::Role::text2), NV::Typography::callout,
                                          [&model] { model.usedBefore(); }, {}, m_content);
            m_usedBefore->setObjectName(QStringLiteral("nv.setup.usedBefore"));
            m_usedBefore->setMinimumHeight(int(kMinLink));
            nvAdd(column, m_usedBefore, Qt::AlignHCenter);
        }
        return;
    }
    if (screen == Screen::place) {
        buildPlace(nvVStack(kSpacing, {}, m_content));
        return;
    }
    auto* row = nvHStack(kRowSpacing, {}, m_content);
    if (screen == Screen::notice) {
        m_noticeBack = new NVButton(NVSetupCopy::back(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true},
                                    m_content);
        m_noticeBack->setObjectName(QStringLiteral("nv.setup.back"));
        m_noticeBack->setFixedWidth(int(kPrimaryWidth));
        // Escape acts as a press of Back, so key and mouse take the same route through goBack.
        m_cancel = nvCancelActionIf(m_noticeBack, &m_screen, true);
        connect(m_noticeBack, &QAbstractButton::clicked, &m_screen, &OnboardingScreen::goBack);
        row->addWidget(m_noticeBack);
        row->addStretch(1);
        // The same test as NoticeStep::showsNotice, so Install stands under the notice and the
        // other button under the hand-off. refresh tells the two apart by object name.
        if (m_screen.isAdmin() || m_screen.adminHere()) {
            m_primary = makePrimary(NVSetupCopy::install(), m_content);
            m_primary->setObjectName(QStringLiteral("nv.setup.install"));
            connect(m_primary, &QAbstractButton::clicked, &m_screen,
                    [this] { m_screen.model().install(m_screen.flow(), m_screen.state()); });
        } else {
            m_primary = makePrimary(nv::tr(QStringLiteral("mc.admin.here")), m_content);
            m_primary->setObjectName(QStringLiteral("nv.setup.adminHere"));
            connect(m_primary, &QAbstractButton::clicked, &m_screen, &OnboardingScreen::setAdminHere);
        }
        row->addWidget(m_primary);
        return;
    }
    // Pushes what follows to the right edge.
    row->addStretch(1);
    // While installing there is no button to go back or on, and no key action either.
    if (screen == Screen::installing) {
        m_installing = new InstallingButton(m_content);
        row->addWidget(m_installing);
        return;
    }
    // Whatever screen is left gets Continue, which ends the run.
    m_primary = makePrimary(NVSetupCopy::continueTitle(), m_content);
    m_primary->setObjectName(QStringLiteral("nv.setup.continue"));
    connect(m_primary, &QAbstractButton::clicked, &m_screen, &OnboardingScreen::finishRun);
    row->addWidget(m_primary);
}

// Fills the place screen's footer from top to bottom: the wait, the slow way out, the row with
// back and agree, and the hint. refresh relies on m_agree, m_hint, m_wait and m_standard being
// made together here.
void OnboardingFooter::buildPlace(QVBoxLayout* column)
{
    OnboardingModel& model = m_screen.model();
    QuobiWaitOptions options;
    options.compact = true;
    options.language = OnboardingText::language();
    options.onRetry = [&model] { model.retryPlace(); };
    m_wait = new QuobiWait(OnboardingText::text(QStringLiteral("wait.table")), options, m_content);
    column->addWidget(m_wait);
    // Made without a parent, since NVSlowOnly takes it over just below.
    auto* standard = new NVButton(OnboardingText::text(QStringLiteral("setup2.place.offline")),
                                  {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true});
    standard->setObjectName(QStringLiteral("nv.setup.standard"));
    connect(standard, &QAbstractButton::clicked, &model, &OnboardingModel::continueStandard);
    // refresh shows this only while the model is resolving, and each hide restarts the ten
    // seconds. Two waits of six seconds with a hide between them therefore never bring the button
    // up.
    m_standard = new NVSlowOnly(standard, m_content);
    column->addWidget(m_standard);

    auto* row = nvHStack(kRowSpacing);
    m_backLink = new NVSetupBackButton(NVSetupCopy::back(), m_content);
    m_backLink->setObjectName(QStringLiteral("nv.setup.backLink"));
    connect(m_backLink, &QAbstractButton::clicked, &m_screen, &OnboardingScreen::goBack);
    m_cancel = nvCancelActionIf(m_backLink, &m_screen, true);
    row->addWidget(m_backLink);
    row->addStretch(1);
    m_agree = new NVButton(nv::tr(QStringLiteral("mac.setup.agree18")),
                           {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, m_content);
    m_agree->setObjectName(QStringLiteral("nv.setup.agree"));
    // As wide as its label asks where the row has room for it, else at least
    // 360 points with the label wrapped inside.
    const int oneLine = m_agree->sizeHint().width();
    // A label 300 wide gives a range of 300 to 360; one 500 wide gives 360 to 500 and may wrap
    // below its full width.
    m_agree->setMaximumWidth(qMax(int(kAgreeMaxWidth), oneLine));
    m_agree->setMinimumWidth(qMin(int(kAgreeMaxWidth), oneLine));
    m_default = nvDefaultActionIf(m_agree, &m_screen, true);
    connect(m_agree, &QAbstractButton::clicked, &model, &OnboardingModel::agreeAndContinue);
    row->addWidget(m_agree);
    column->addLayout(row);

    m_hint = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, m_content);
    m_hint->setObjectName(QStringLiteral("nv.setup.missing"));
    m_hint->setAlignment(Qt::AlignRight);
    m_hint->setText(OnboardingText::text(QStringLiteral("setup2.place.needCountry")));
    column->addWidget(m_hint);
}

// The bar goes away only on the installing screen, and there only while the flow is not running.
bool OnboardingFooter::shown() const
{
    return m_screen.model().screen() != Screen::installing || m_screen.flow().running();
}

void OnboardingFooter::refresh()
{
    OnboardingModel& model = m_screen.model();
    // An open place picker handles Return and Escape itself. With both actions off, Return chooses
    // a place instead of agreeing, and Escape closes the list instead of going back.
    const bool pickerClosed = !model.picker().has_value();
    if (m_default)
        m_default->setOn(pickerClosed);
    if (m_cancel)
        m_cancel->setOn(pickerClosed);
    if (m_agree) {
        // The model receives the region lookup as a function and calls it with a country code.
        const auto missing = model.missing([](const QString& code) { return AboutYouDesk::shared().hasRegions(code); });
        NVButtonStyle style = m_agree->buttonStyle();
        // Without a country the button only looks secondary; it can still be pressed, as resolving
        // alone disables it.
        style.kind = missing == OnboardingModel::Missing::country ? NVButtonStyle::Kind::secondary
                                                                   : NVButtonStyle::Kind::primary;
        m_agree->setButtonStyle(style);
        m_agree->setEnabled(!model.resolving());
        // A missing country is not enough to show the hint: nudged() must also be above zero.
        m_hint->setVisible(missing == OnboardingModel::Missing::country && model.nudged() > 0);
        m_wait->setVisible(model.resolving());
        m_standard->setVisible(model.resolving());
    }
    // m_primary can also be Continue or the administrator button, which must stay as they are. The
    // name has to match the one set in build, or Install would no longer be updated.
    if (m_primary && m_primary->objectName() == QLatin1String("nv.setup.install")) {
        const bool can = !m_screen.translocated();
        NVButtonStyle style = m_primary->buttonStyle();
        style.kind = can ? NVButtonStyle::Kind::primary : NVButtonStyle::Kind::secondary;
        m_primary->setButtonStyle(style);
        m_primary->setEnabled(can);
    }
    if (m_installing)
        m_installing->setStep(m_screen.flow().step());
    // Decided afresh on every refresh, so the bar can return when the flow starts running.
    setVisible(shown());
}

void OnboardingFooter::setContentWidth(qreal width)
{
    // Only the inner content is held to this width, cut to whole points; the footer's background
    // still spans the full bar.
    m_content->setFixedWidth(int(width));
}

void OnboardingFooter::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.fillRect(rect(), env[NVRoleKey::canvas]);
    // A line one point high along the top edge, drawn over the canvas fill to part the footer from
    // the page.
    p.fillRect(QRectF(0, 0, width(), 1), env[NVRoleKey::hairline]);
}

} // namespace nv
