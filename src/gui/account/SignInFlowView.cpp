/*
 * Shows the steps of signing in as widgets over a SignInFlow, which holds the answers, the busy
 * state, the error and the current step. Input goes to the flow through its setters and actions,
 * and the flow's changed signal leads back to refresh. That rebuilds the head, body and foot only
 * when the step differs from the one last built, then copies the flow's values into the widgets
 * that exist. Each step thus has a build half, and the steps whose texts can change also have a
 * refresh half that must run after it. The same builders serve a flat layout and a pinned one,
 * where head and foot are separate parts beside the body.
 */
#include "gui/account/SignInFlowView.h"

#include "core/account/DialCountry.h"
#include "core/account/NVSignInFallback.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/base/TextCut.h"
#include "core/install/NVCodeLifetime.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/setup/RegionNames.h"
#include "core/shell/NVLinks.h"
#include "gui/account/AccountSheetKit.h"
#include "gui/account/SignInDeviceRow.h"
#include "gui/account/SignUpNotice.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVLinkedText.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVMenuPlace.h"
#include "gui/kit/NVOTPField.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiWait.h"

#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTimer>

namespace nv {

namespace {
const QString kArt = QStringLiteral("quobi_23_peeking_over_edge");
const QString kUnder18Title = QStringLiteral("Norvale accounts are for adults.");
const QString kUnder18Text = QStringLiteral("You need to be 18 or over. Nothing you entered has been kept. Protection "
                                            "on this computer keeps working without an account.");
const QString kLimitTitle = QStringLiteral("This account is on the most devices it can have.");
const QString kLimitText = QStringLiteral("Pick a device to sign out so this computer can take its place. That device keeps "
                                          "its protection; it only stops syncing.");

using Kind = NVButtonStyle::Kind;
using Size = NVButtonStyle::Size;

NVTextStyle smallCallout()
{
    NVTextStyle s = NV::Typography::callout;
    s.size = SignInFlowView::kSmallText;
    return s;
}

// Drops every item of a container's column. A button may be emptying its own
// step from its click, so widgets leave at once and are deleted later.
void empty(QWidget* box)
{
    // takeAt hands the item over to the caller and moves the rest up, so index 0 is taken until it
    // returns null. Clearing the parent matters beyond looks: a widget waiting for its deferred
    // deletion is no longer a child of the box, so a later findChildren on the box does not count
    // it.
    QLayout* column = box->layout();
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout* l = item->layout()) {
            delete l;
        }
        delete item;
    }
}

// Joins the country's name in the system locale with its dial code: a listed region "DE" with the
// code "49" reads "Germany +49" in English. If no name is found, the region itself stands in,
// giving "DE +49". A region that is not in the list yields just itself and a plus sign.
QString countryText(const QString& region)
{
    for (const DialCountry& c : DialCountry::all())
        if (c.region == region) {
            const QString name = RegionNames::name(region, QLocale().bcp47Name());
            return (name.isEmpty() ? region : name) + QStringLiteral(" +") + c.code;
        }
    return region + QStringLiteral(" +");
}
} // namespace

QString SignInFlowView::cancelText()
{
    return nv::trEn(QStringLiteral("common.notNow"), QStringLiteral("Not now"));
}

// Builds the frame that outlives the steps: three containers that clearStep empties and refills,
// plus one error row and one wait line that stay. The frame has to be complete before the refresh
// at the end, because that call builds the first step into it.
SignInFlowView::SignInFlowView(SignInFlow* flow, Options options, QWidget* parent)
    : QWidget(parent), m_flow(flow), m_options(std::move(options))
{
    // The view becomes the flow's parent, so the flow is destroyed with it at the latest. A caller
    // must not delete the flow while the view is still in use, since the methods here use m_flow
    // without a null check.
    m_flow->setParent(this);
    setObjectName(QStringLiteral("nv.signin.flow"));
    if (m_options.cancelTitle.isEmpty())
        m_options.cancelTitle = cancelText();

    // These containers start without a parent and get one when a layout below takes them in. Their
    // own vertical stacks are made here, once, and addHead, placeMain and the builders rely on
    // that when they cast or add to layout().
    m_head = new QWidget;
    nvVStack(kSpacing, {}, m_head);
    m_body = new QWidget;
    nvVStack(kSpacing, {}, m_body);
    m_foot = new QWidget;
    nvVStack(kFootGap, {}, m_foot);

    m_error = new QWidget;
    m_error->setObjectName(QStringLiteral("nv.signin.error"));
    auto* errorRow = nvHStack(kHeadingGap, {}, m_error);
    auto* glyph = new NVStateGlyph(NVStateGlyphKind::warning, kErrorGlyph, m_error);
    nvAdd(errorRow, glyph, Qt::AlignTop);
    m_errorText = new NVRunsText(QString(), m_error);
    nvType(m_errorText, NV::Typography::callout);
    errorRow->addWidget(m_errorText, 1);
    m_error->hide();

    // The wait line offers a retry that goes straight to the flow. It is kept out of the step
    // containers because those are disabled while a request runs, and a retry inside them could
    // not be pressed.
    m_wait = new QuobiWait(NVWaitSteps::line(m_flow->waitStep(), QuobiLocale::current()),
                           QuobiWaitOptions{.onRetry = [this] { m_flow->retry(); }, .compact = true,
                                            .language = QuobiLocale::current()});
    m_wait->setMaximumWidth(int(kButtonRow));
    m_wait->hide();

    // When pinned, only the body goes into this widget's own layout. The head and foot parts are
    // children of the view that its layout does not position, so their geometry has to come from
    // elsewhere. The wait line and the error sit above the foot's buttons, inside m_footPart but
    // outside m_foot.
    if (m_options.pinned) {
        m_headPart = new QWidget(this);
        nvVStack(0, {}, m_headPart)->addWidget(m_head);
        m_headPart->setObjectName(QStringLiteral("nv.signin.head"));
        nvVStack(0, {}, this)->addWidget(m_body);
        m_footPart = new QWidget(this);
        m_footPart->setObjectName(QStringLiteral("nv.signin.foot"));
        auto* foot = nvVStack(kFootGap, {}, m_footPart);
        foot->addWidget(m_wait);
        foot->addWidget(m_error);
        foot->addWidget(m_foot);
    } else {
        // Flat, one column holds everything. The wait line is a sibling of m_content rather than a
        // part of it, so disabling the content leaves it usable, and the stretch at the end keeps
        // spare height below the step.
        auto* column = nvVStack(kSpacing, {}, this);
        m_content = new QWidget(this);
        auto* inner = nvVStack(kSpacing, {}, m_content);
        inner->addWidget(m_head);
        inner->addWidget(m_body);
        inner->addWidget(m_foot);
        inner->addWidget(m_error);
        column->addWidget(m_content);
        column->addWidget(m_wait);
        column->addStretch(1);
    }

    // Drives the countdown on the code step. The timer is only set up here; build starts it when a
    // code field exists and stops it for the other steps.
    m_ticker = new QTimer(this);
    m_ticker->setInterval(kTickMs);
    connect(m_ticker, &QTimer::timeout, this, &SignInFlowView::tick);
    connect(m_flow, &SignInFlow::changed, this, &SignInFlowView::refresh);
    // Texts are mostly set while a step is built, so a language change has to build it again.
    // Forgetting m_built makes refresh see a mismatch even though the step is the same. What the
    // user entered survives, because the builders read it back from the flow.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] {
        m_built.reset();
        refresh();
    });
    // m_built is still empty here and an empty optional differs from any step, so this first call
    // builds the current step and then fills it.
    refresh();
}

// Wrapped text needs more height the narrower it gets, so the least height is worked out for the
// real width. The larger of the current and the least width is used: at a width of 200 with a
// least width of 320, the height is asked for 320, which avoids an overly tall answer before the
// first layout.
QSize SignInFlowView::minimumSizeHint() const
{
    const QSize least = QWidget::minimumSizeHint();
    if (!layout() || !layout()->hasHeightForWidth())
        return least;
    return {least.width(), layout()->totalHeightForWidth(std::max(width(), least.width()))};
}

// Can be called after the buttons exist, because their handlers look up the callbacks in m_options
// at the moment of the click. Either one may be empty; the handlers test for that before calling.
void SignInFlowView::setActions(std::function<void()> onFinish, std::function<void()> onCancel)
{
    m_options.onFinish = std::move(onFinish);
    m_options.onCancel = std::move(onCancel);
}

// Asks isHidden, not isVisible, so the answer depends on whether refresh hid the row and not on
// whether the window is on screen yet.
QString SignInFlowView::errorText() const
{
    return m_error->isHidden() ? QString() : m_errorText->text();
}

// Empty when the step has no title, as on the identity step in the onboarding style, where addHead
// returns before it makes one.
QString SignInFlowView::titleText() const
{
    return m_title ? m_title->text() : QString();
}

NVRunsText* SignInFlowView::line(const QString& text, const NVTextStyle& style, QWidget* parent)
{
    auto* label = new NVRunsText(text, parent);
    nvType(label, style);
    return label;
}

// ---- the frame

void SignInFlowView::clearStep()
{
    // The pointers are cleared along with the widgets because a null pointer is how other methods
    // tell what the step has: focusFirst picks its target that way, handleKey looks for a main and
    // a cancel button, build decides on the ticker and refreshSignup skips the tester box.
    m_title = nullptr;
    m_main = m_cancel = m_otherButton = m_resend = m_offer = nullptr;
    m_field = nullptr;
    m_noPhone = m_country = m_switchHint = nullptr;
    m_countryLine = nullptr;
    m_codeField = nullptr;
    m_month = m_year = nullptr;
    m_agree = m_emails = m_tester = nullptr;
    m_devices = nullptr;
    empty(m_head);
    empty(m_body);
    empty(m_foot);
}

// Builders call this before adding anything else, because in the pinned layout the detail is
// appended to m_body and has to come first there. An empty title ends the work after the picture.
// A lead widget may arrive without a parent; the heading takes it over and puts it in front of the
// title.
void SignInFlowView::addHead(const QString& title, const QString& detail, bool picture, QWidget* lead)
{
    auto* column = static_cast<QVBoxLayout*>(m_head->layout());
    // The largest text sizes leave the pinned head no room for the picture.
    const bool roomy = !m_options.pinned || NVViewEnv::of(this).textSize < DynamicTypeSize::accessibility1;
    // Three conditions have to hold: the step asks for the picture, the style is sheet, and there
    // is room. The text size is read now, so a later change of size shows only when the step is
    // built again.
    if (picture && m_options.style == Style::sheet && roomy) {
        auto* art = new QuobiArt(kArt, std::nullopt, kArtHeight, false, m_head);
        art->setObjectName(QStringLiteral("nv.signin.art"));
        column->addWidget(art);
    }
    if (title.isEmpty())
        return;
    auto* heading = new QWidget(m_head);
    auto* lines = nvVStack(kHeadingGap, {}, heading);
    m_title = line(title, NV::Typography::title, heading);
    m_title->setObjectName(QStringLiteral("nv.signin.title"));
    m_title->setHeading(true);
    if (lead) {
        auto* row = nvHStack(kHeadingGap);
        lead->setParent(heading);
        nvAdd(row, lead, Qt::AlignVCenter);
        row->addWidget(m_title, 1);
        lines->addLayout(row);
    } else {
        lines->addWidget(m_title);
    }
    if (!detail.isEmpty()) {
        // Flat: the detail belongs to the heading; pinned: it opens the body.
        QWidget* home = m_options.pinned ? m_body : heading;
        NVRunsText* text = line(detail, NV::Typography::bodyDesktop, home);
        text->setObjectName(QStringLiteral("nv.signin.detail"));
        text->setColor(&NVPalette::text2);
        if (m_options.pinned)
            m_body->layout()->addWidget(text);
        else
            lines->addWidget(text);
    }
    column->addWidget(heading);
}

// The button has no parent until placeMain or buttons gives it one. Steps that have a refresh half
// pass an empty title and false here, since setMain supplies the real title, state and style later
// in the same refresh, before anything is painted.
NVButton* SignInFlowView::mainButton(const QString& title, bool enabled, std::function<void()> action)
{
    auto* button = new NVButton(title, {enabled ? Kind::primary : Kind::secondary, Size::regular, true});
    button->setObjectName(QStringLiteral("nv.signin.main"));
    button->setEnabled(enabled);
    nvSheetMeasure(button, QStringLiteral("main"));
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    return button;
}

// Pairs cancel and main in equal columns, cancel first. An empty cancel text falls back to the
// title from the options, which the constructor made sure is not empty.
QWidget* SignInFlowView::buttons(NVButton* main, const QString& cancel, std::function<void()> onCancel)
{
    auto* row = new QWidget;
    row->setMaximumWidth(int(kButtonRow));
    auto* columns = new NVEqualColumns(2, kNarrowButtons, kButtonGap, 1, row);
    columns->setContentsMargins(0, 0, 0, 0);
    m_cancel = new NVButton(cancel.isEmpty() ? m_options.cancelTitle : cancel,
                            {Kind::secondary, Size::regular, true}, row);
    m_cancel->setObjectName(QStringLiteral("nv.signin.cancel"));
    nvSheetMeasure(m_cancel, QStringLiteral("cancel"));
    // A step's own handler takes precedence over the one in the options. On the sign-up step the
    // button therefore goes back to the code, while on the steps that pass no handler it calls the
    // callback of whoever opened the view.
    connect(m_cancel, &QAbstractButton::clicked, this, [this, onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
        else if (m_options.onCancel)
            m_options.onCancel();
    });
    main->setParent(row);
    columns->addWidget(m_cancel);
    columns->addWidget(main);
    return row;
}

void SignInFlowView::setMain(const QString& title, bool ready)
{
    // A main button that cannot act yet looks secondary and says what is missing.
    m_main->setText(title);
    m_main->setEnabled(ready);
    m_main->setButtonStyle({ready ? Kind::primary : Kind::secondary, Size::regular, true});
}

// Puts the main button in the foot and records it for setMain, focusFirst and handleKey. A cancel
// button is made only in the sheet style; in onboarding withCancel has no effect, m_cancel stays
// null, and Escape is left to others unless a request is running.
void SignInFlowView::placeMain(NVButton* main, bool withCancel, const QString& cancel, std::function<void()> onCancel)
{
    m_main = main;
    auto* column = static_cast<QVBoxLayout*>(m_foot->layout());
    if (withCancel && m_options.style == Style::sheet) {
        column->addWidget(buttons(main, cancel, std::move(onCancel)));
        return;
    }
    main->setParent(m_foot);
    main->setMaximumWidth(int(m_options.style == Style::sheet ? kButtonRow : kFieldColumn));
    // A full-width button fills the column up to the maximum set above. Any other keeps its
    // natural width at the leading edge, which is how the closing buttons of the last steps look
    // when the layout is flat.
    if (main->buttonStyle().fullWidth)
        column->addWidget(main);
    else
        nvAdd(column, main, Qt::AlignLeading);
}

// Called from refresh only, which fills in the changing texts right after it. Calling it alone
// would leave the identity, code, sign-up and device steps with a blank, disabled main button.
void SignInFlowView::build()
{
    clearStep();
    m_built = m_flow->step();
    switch (*m_built) {
    case Step::identity: buildIdentity(); break;
    case Step::code: buildCode(); break;
    case Step::signup: buildSignup(); break;
    case Step::under18: buildUnder18(); break;
    case Step::deviceLimit: buildDeviceLimit(); break;
    case Step::done: buildDone(); break;
    }
    // Identity in the onboarding style adds neither picture nor title. Hiding the empty head keeps
    // the column from reserving its spacing above the body.
    m_head->setVisible(m_head->layout()->count() > 0);
    if (m_codeField)
        m_ticker->start();
    else
        m_ticker->stop();
    focusFirst();
    // The sheet is refitted on the next turn of the event loop, when refresh has set the texts and
    // shown or hidden the optional lines; measuring now would use an unfinished step. With the
    // sheet as the timer's context, the call is dropped if the sheet is gone by then.
    if (auto* sheet = qobject_cast<NVFitSheet*>(window()))
        QTimer::singleShot(0, sheet, [sheet] { sheet->refit(); });
}

void SignInFlowView::focusFirst()
{
    // The step's first entry or device, else its main button, takes the keyboard.
    QTimer::singleShot(0, this, [this] {
        // The pointers are read when the timer fires, not when it is set. The device step needs
        // this: build asks for focus while m_devices is still empty, and refreshDeviceLimit adds
        // the rows before this runs. If there are no rows, the main button is the target.
        QWidget* first = m_field       ? static_cast<QWidget*>(m_field->input())
                         : m_codeField ? static_cast<QWidget*>(m_codeField->input())
                         : m_month     ? static_cast<QWidget*>(m_month)
                         : m_devices && m_devices->layout()->count() > 0
                             ? m_devices->layout()->itemAt(0)->widget()
                             : static_cast<QWidget*>(m_main);
        if (first)
            first->setFocus(Qt::OtherFocusReason);
    });
}

// Brings the widgets in line with the flow and may run as often as the flow reports a change.
// While the step stays the same its widgets are kept, so the cursor and focus survive typing.
void SignInFlowView::refresh()
{
    if (m_built != m_flow->step())
        build();
    switch (m_flow->step()) {
    case Step::identity: refreshIdentity(); break;
    case Step::code: refreshCode(); break;
    case Step::signup: refreshSignup(); break;
    case Step::deviceLimit: refreshDeviceLimit(); break;
    case Step::under18:
    case Step::done: break;
    }

    const QString& error = m_flow->error();
    m_errorText->setText(error);
    m_error->setAccessibleName(error);
    m_error->setVisible(!error.isEmpty());
    // An error is spoken once, not at each refresh that still carries it. Storing the empty text
    // too means that an error which is cleared and then comes back, as after a second failed
    // attempt, is announced again.
    if (!error.isEmpty() && error != m_announcedError)
        NVAnnounce::polite(error);
    m_announcedError = error;

    const bool busy = m_flow->busy();
    const QString wait = NVWaitSteps::line(m_flow->waitStep(), QuobiLocale::current());
    // The line is set when waiting begins or when its wording differs. Repeated refreshes during
    // the same wait leave it as it is.
    if (busy && (m_wait->isHidden() || m_wait->line() != wait))
        m_wait->setLine(wait);
    m_wait->setVisible(busy);
    // Disabling the step took the keyboard away; give it back to the step.
    if (m_wasBusy && !busy && m_built == m_flow->step())
        focusFirst();
    m_wasBusy = busy;
    // The focus request above is queued, so these calls have already enabled the step when it
    // runs; a disabled widget could not take the keyboard. The pinned layout has no m_content,
    // which is why body and foot are switched on their own as well.
    if (m_content)
        m_content->setEnabled(!busy);
    m_body->setEnabled(!busy);
    m_foot->setEnabled(!busy);
}

// Updates the code step alone, without going through refresh, so the error and the wait line are
// not touched by the timer. The step is checked first because refreshCode uses widgets that exist
// on that step only.
void SignInFlowView::tick()
{
    if (m_flow->step() == Step::code)
        refreshCode();
}

// Returns true when the key is used up. Enter and Escape go through click(), so they do exactly
// what a press of the button does: Escape on the sign-up sheet goes back to the code. A disabled
// main button leaves Enter unused, and the last steps without a cancel button leave Escape unused.
bool SignInFlowView::handleKey(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While a request runs neither key does anything, and the sheet stays.
    if (m_flow->busy())
        return enter || event->key() == Qt::Key_Escape;
    if (enter && m_main && m_main->isEnabled()) {
        m_main->click();
        return true;
    }
    if (event->key() == Qt::Key_Escape && m_cancel && m_cancel->isEnabled()) {
        m_cancel->click();
        return true;
    }
    return false;
}

void SignInFlowView::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

// Watches the label that buildSignup installs it on, recognised by its object name, so the two
// spellings must stay the same. The filter runs ahead of the label's own handling, even while the
// label is disabled, hence the test for busy. It changes the flow's value, and refreshSignup
// copies that into the box.
bool SignInFlowView::eventFilter(QObject* watched, QEvent* event)
{
    // The product e-mails sentence flips its box like the box itself.
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == u"nv.signup.emailsText"
        && !m_flow->busy()) {
        m_flow->setProductEmails(!m_flow->productEmails());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- identity

void SignInFlowView::buildIdentity()
{
    // Whether codes can go to a phone decides the wording of the detail, the field's label and its
    // prompt, so that a phone number is not asked for when only e-mail works.
    const bool sms = m_flow->smsOffered();
    const bool sheet = m_options.style == Style::sheet;
    addHead(sheet ? AccountSheetKit::named(nv::trEn(QStringLiteral("signin.title"), QStringLiteral("Sign in to Norvale")))
                  : QString(),
            sheet ? nv::tr(sms ? QStringLiteral("mac.signin.text") : QStringLiteral("mac.signin.textEmail")) : QString(),
            true);

    auto* box = new QWidget(m_body);
    box->setMaximumWidth(int(kFieldColumn));
    auto* column = nvVStack(kHeadingGap, {}, box);
    m_field = new NVField(nv::tr(sms ? QStringLiteral("mac.signin.field") : QStringLiteral("mac.signin.fieldEmail")),
                          nv::tr(sms ? QStringLiteral("mac.signin.prompt") : QStringLiteral("mac.signin.promptEmail")),
                          nv::tr(QStringLiteral("mac.signin.hint")), false, box);
    m_field->setObjectName(QStringLiteral("nv.signin.field"));
    // The text is set before the signal is connected, so restoring the earlier entry when the step
    // is built again does not report it to the flow as new typing.
    m_field->setText(m_flow->who());
    connect(m_field, &NVField::textChanged, m_flow, &SignInFlow::setWho);
    column->addWidget(m_field);

    // This line, the country line, the switch hint and the other-channel button are all made up
    // front. refreshIdentity shows or hides each of them, so typing never needs a rebuild that
    // would cost the field its focus.
    m_noPhone = line(nv::tr(QStringLiteral("mac.signin.noPhoneCodes")), smallCallout(), box);
    m_noPhone->setObjectName(QStringLiteral("nv.signin.noPhone"));
    m_noPhone->setColor(&NVPalette::text2);
    column->addWidget(m_noPhone);

    m_countryLine = new QWidget(box);
    m_countryLine->setObjectName(QStringLiteral("nv.signin.countryLine"));
    auto* countryRow = nvHStack(kCountryGap, {}, m_countryLine);
    m_country = line(QString(), smallCallout(), m_countryLine);
    m_country->setColor(&NVPalette::text3);
    m_country->setWraps(false);
    nvAdd(countryRow, m_country, Qt::AlignVCenter);
    auto* change = new NVButton(nv::tr(QStringLiteral("mac.signin.change")), {Kind::quiet, Size::compact, false},
                                m_countryLine);
    change->setObjectName(QStringLiteral("nv.signin.changeCountry"));
    change->setAccessibleName(nv::tr(QStringLiteral("mac.signin.changeA11y")));
    // The menu is made anew for each click, so the tick is on the region the flow holds at that
    // moment, and it deletes itself on closing.
    connect(change, &QAbstractButton::clicked, this, [this, change] {
        auto* menu = new QMenu(change);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setAccessibleName(nv::tr(QStringLiteral("mac.signin.countryLabel")));
        for (const DialCountry& c : DialCountry::all()) {
            QAction* pick = menu->addAction(countryText(c.region));
            pick->setCheckable(true);
            pick->setChecked(c.region == m_flow->region());
            // The region is copied into the handler because c belongs to the loop, while the
            // choice is made long after the loop has ended.
            connect(pick, &QAction::triggered, m_flow, [flow = m_flow, region = c.region] { flow->setRegion(region); });
        }
        NVMenuPlace::popup(menu, change);
    });
    nvAdd(countryRow, change, Qt::AlignVCenter);
    countryRow->addStretch(1);
    column->addWidget(m_countryLine);

    m_switchHint = line(QString(), smallCallout(), box);
    m_switchHint->setColor(&NVPalette::text2);
    column->addWidget(m_switchHint);

    m_otherButton = new NVButton(QString(), {Kind::quiet, Size::compact, false}, box);
    m_otherButton->setObjectName(QStringLiteral("nv.signin.otherChannel"));
    // Its text lines up with the field's, as the code step's links do with the boxes.
    m_otherButton->setLabelLeading(true);
    // The other channel is looked up at the click, so the button acts on the flow's present state
    // and does nothing if there is no longer an alternative.
    connect(m_otherButton, &QAbstractButton::clicked, this, [this] {
        if (m_flow->sendFailedOther())
            m_flow->useOther(*m_flow->sendFailedOther());
    });
    nvAdd(column, m_otherButton, Qt::AlignLeading);
    m_body->layout()->addWidget(box);

    placeMain(mainButton(QString(), false, [this] { m_flow->send(); }), true);
    if (m_options.style == Style::onboarding) {
        NVRunsText* adults = line(nv::tr(QStringLiteral("mac.signin.adults")), smallCallout(), m_foot);
        adults->setColor(&NVPalette::text3);
        m_foot->layout()->addWidget(adults);
    }
}

void SignInFlowView::refreshIdentity()
{
    // Typing reaches the flow through setWho and can come back here with the same text. Writing
    // only a differing text leaves the field alone in that case and still takes over changes made
    // by the flow itself.
    if (m_field->text() != m_flow->who())
        m_field->setText(m_flow->who());
    const NVSignInChannels::Typed typed = m_flow->typed();
    m_noPhone->setVisible(typed == NVSignInChannels::Typed::phoneOff);
    // The country matters only for a number typed without its own prefix. "0151" shows the country
    // line, while "+49151" hides it, also with spaces in front because the text is trimmed first.
    const bool national = typed == NVSignInChannels::Typed::phone && !m_flow->who().trimmed().startsWith(u'+');
    m_countryLine->setVisible(national);
    if (national)
        m_country->setText(nv::tr(QStringLiteral("mac.signin.country"), countryText(m_flow->region())));
    // The hint explains a switch of channel while the field is still empty and goes away with the
    // first character typed.
    const bool hint = m_flow->switchedTo() && m_flow->who().isEmpty();
    m_switchHint->setVisible(hint);
    if (hint)
        m_switchHint->setText(NVSignInFallback::hint(*m_flow->switchedTo()));
    m_otherButton->setVisible(m_flow->sendFailedOther().has_value());
    if (m_flow->sendFailedOther())
        m_otherButton->setText(NVSignInFallback::label(*m_flow->sendFailedOther()));

    // Only blank input holds the button back: three spaces still ask the user to type first, while
    // "abc" enables it and is left to the flow to judge. The button may count as ready during a
    // request too; the disabled foot is what stops a second press.
    const bool typedSome = !m_flow->who().trimmed().isEmpty();
    setMain(m_flow->busy() ? nv::tr(QStringLiteral("mac.signin.sending"))
            : typedSome    ? nv::trEn(QStringLiteral("signin.send"), QStringLiteral("Send code"))
                           : nv::tr(QStringLiteral("mac.signin.typeFirst")),
            typedSome);
}

// ---- code

void SignInFlowView::buildCode()
{
    // The challenge may be absent, so its lifetime is passed on as an optional. The sentence is
    // put together when the step is built, and refreshCode does not touch it.
    const std::optional<OTPChallenge>& challenge = m_flow->challenge();
    const QString detail =
        nv::tr(QStringLiteral("mac.signin.sentTo"), m_flow->sentTo()) + u' '
        + NVCodeLifetime::spoken(challenge ? std::optional<double>(challenge->expiresIn) : std::nullopt,
                                 QuobiLocale::current());
    addHead(nv::trEn(QStringLiteral("signin.codeTitle"), QStringLiteral("Enter the 6-digit code")), detail, true);

    m_codeField = new NVOTPField(SignInFlow::kCodeLength, QStringLiteral("6-digit code"), m_body);
    m_codeField->setObjectName(QStringLiteral("nv.signin.code"));
    m_codeField->setCode(m_flow->code());
    connect(m_codeField, &NVOTPField::codeChanged, m_flow, &SignInFlow::setCode);
    nvAdd(static_cast<QBoxLayout*>(m_body->layout()), m_codeField, Qt::AlignLeading);

    auto* links = new QWidget(m_body);
    auto* flow = new NVFlowLayout(kLinkGap, kLinkRowGap, links);
    flow->setContentsMargins(0, 0, 0, 0);
    const Size compact = Size::compact;
    m_resend = new NVButton(QString(), {Kind::quiet, compact, false}, links);
    m_resend->setObjectName(QStringLiteral("nv.signin.resend"));
    connect(m_resend, &QAbstractButton::clicked, m_flow, &SignInFlow::send);
    auto* different = new NVButton(nv::tr(m_flow->smsOffered() ? QStringLiteral("signin.different")
                                                               : QStringLiteral("mac.signin.differentEmail")),
                                   {Kind::quiet, compact, false}, links);
    different->setObjectName(QStringLiteral("nv.signin.different"));
    connect(different, &QAbstractButton::clicked, m_flow, &SignInFlow::differentAddress);
    m_offer = new NVButton(QString(), {Kind::quiet, compact, false}, links);
    m_offer->setObjectName(QStringLiteral("nv.signin.offer"));
    // Whether another channel is on offer depends on the time, so it is asked again at the click
    // instead of trusting what the last tick showed.
    connect(m_offer, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<OTPChannel> offered = m_flow->offeredChannel(QDateTime::currentDateTimeUtc()))
            m_flow->useOther(*offered);
    });
    // The sheet's column clips anything pulled past its edge, so the links'
    // text moves to their leading edge instead: it lines up with the boxes.
    for (NVButton* link : {m_resend, different, m_offer}) {
        link->setLabelLeading(true);
        flow->addWidget(link);
    }
    m_body->layout()->addWidget(links);

    // The spam hint makes sense for e-mail only. It is plain text that can be selected, so the
    // support address in it can be copied.
    if (m_flow->currentChannel() == OTPChannel::email) {
        auto* spam = new QLabel(nv::tr(QStringLiteral("mac.signin.spamHint"), NVLinks::supportAddress()), m_body);
        spam->setObjectName(QStringLiteral("nv.signin.spam"));
        spam->setTextFormat(Qt::PlainText);
        spam->setWordWrap(true);
        spam->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        nvType(spam, smallCallout());
        nvInk(spam, NVRoleKey::text2);
        m_body->layout()->addWidget(spam);
    }
    placeMain(mainButton(QString(), false, [this] { m_flow->verify(); }), true);
}

void SignInFlowView::refreshCode()
{
    // One reading of the clock serves both questions below, so the countdown and the offer of
    // another channel are judged at the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (m_codeField->code() != m_flow->code())
        m_codeField->setCode(m_flow->code());
    // With 30 seconds left the button is disabled and shows the countdown; at 0 or less it becomes
    // the enabled resend button. The tick brings about that change when the flow itself reports
    // nothing.
    const int left = m_flow->resendLeft(now);
    m_resend->setText(left > 0 ? nv::tr(QStringLiteral("mac.signin.resendIn"), NVFormat::msShort(left))
                               : nv::tr(QStringLiteral("mac.signin.resend")));
    m_resend->setEnabled(left <= 0);
    const std::optional<OTPChannel> offered = m_flow->offeredChannel(now);
    m_offer->setVisible(offered.has_value());
    if (offered)
        m_offer->setText(NVSignInFallback::label(*offered));

    // Counts code points rather than QString units, where a character outside the basic plane
    // takes two. For a length of six, five digits keep the button disabled and the sixth turns it
    // into Continue.
    const bool whole = codePointCount(m_flow->code()) == SignInFlow::kCodeLength;
    setMain(m_flow->busy() ? nv::tr(QStringLiteral("mac.signin.checking"))
            : whole        ? nv::trEn(QStringLiteral("common.continue"), QStringLiteral("Continue"))
                           : nv::tr(QStringLiteral("mac.signin.enterCode")),
            whole);
}

// ---- sign-up

void SignInFlowView::buildSignup()
{
    addHead(nv::tr(QStringLiteral("mac.signup.title")), nv::tr(QStringLiteral("mac.signup.text")), false);
    const LegalInfo legal = m_flow->legalOrDefault();
    auto* column = static_cast<QVBoxLayout*>(m_body->layout());

    auto* birth = new QWidget(m_body);
    birth->setMaximumWidth(int(kFieldColumn));
    auto* birthRow = nvHStack(kBirthGap, {}, birth);
    // The first choice in each list has the value 0 and carries the field's name, so 0 stands for
    // nothing picked yet. Months use 1 to 12, the numbering QLocale expects.
    QList<NVChoice> months{{0, nv::tr(QStringLiteral("mac.signin.month"))}};
    for (int m = 1; m <= 12; ++m)
        months.append({m, QLocale().standaloneMonthName(m)});
    QList<NVChoice> years{{0, nv::tr(QStringLiteral("mac.signin.year"))}};
    const int thisYear = QDate::currentDate().year();
    // Both ends are included, newest first: if kYears were 100 and the year 2030, the list would
    // run from 2030 to 1930 with 101 entries. Recent years can be picked as well; the list does
    // not enforce the age limit.
    for (int y = thisYear; y >= thisYear - kYears; --y)
        years.append({y, QString::number(y)});
    m_month = new NVMenuField(nv::tr(QStringLiteral("mac.signup.month")), months, birth);
    m_month->setObjectName(QStringLiteral("nv.signup.month"));
    m_month->setSelection(m_flow->birthMonth());
    connect(m_month, &NVMenuField::picked, m_flow, [flow = m_flow](const QVariant& v) { flow->setBirthMonth(v.toInt()); });
    m_year = new NVMenuField(nv::tr(QStringLiteral("mac.signup.year")), years, birth);
    m_year->setObjectName(QStringLiteral("nv.signup.year"));
    m_year->setSelection(m_flow->birthYear());
    connect(m_year, &NVMenuField::picked, m_flow, [flow = m_flow](const QVariant& v) { flow->setBirthYear(v.toInt()); });
    birthRow->addWidget(m_month, 1);
    birthRow->addWidget(m_year, 1);
    column->addWidget(birth);

    column->addWidget(new SignUpNotice(m_flow->testEdition(), SupportDesk::shared(), m_body));

    auto* consents = new QWidget(m_body);
    auto* consentColumn = nvVStack(kConsentGap, {}, consents);
    auto* agreeRow = nvHStack(kHeadingGap);
    m_agree = new QCheckBox(consents);
    m_agree->setObjectName(QStringLiteral("nv.signup.agree"));
    // The box has no text of its own because the sentence beside it contains links, so a screen
    // reader needs this name to say what is being agreed to.
    m_agree->setAccessibleName(nv::tr(QStringLiteral("mac.signup.agree")));
    m_agree->setChecked(m_flow->agreed());
    connect(m_agree, &QCheckBox::toggled, m_flow, &SignInFlow::setAgreed);
    nvAdd(agreeRow, m_agree, Qt::AlignTop);
    // The two phrases are named once and used both in the sentence and as the link keys. Reworded
    // in one place only, a link would no longer match its words.
    const QString terms = QStringLiteral("Terms of Service"), privacy = QStringLiteral("privacy notice");
    auto* sentence = new NVLinkedText(QStringLiteral("I agree to the ") + terms + QStringLiteral(" and the ") + privacy
                                          + QStringLiteral("."),
                                      {{terms, legal.termsURL}, {privacy, legal.privacyURL}},
                                      NV::Typography::bodyDesktop, consents);
    agreeRow->addWidget(sentence, 1);
    consentColumn->addLayout(agreeRow);
    if (m_flow->testEdition())
        consentColumn->addWidget(testerLine(consents));

    auto* emailsRow = nvHStack(kHeadingGap);
    m_emails = new QCheckBox(consents);
    m_emails->setObjectName(QStringLiteral("nv.signup.emails"));
    m_emails->setAccessibleName(nv::tr(QStringLiteral("mac.signup.emailsA11y")));
    m_emails->setChecked(m_flow->productEmails());
    connect(m_emails, &QCheckBox::toggled, m_flow, &SignInFlow::setProductEmails);
    nvAdd(emailsRow, m_emails, Qt::AlignTop);
    // The words flip the box as well.
    auto* emailsText = new QLabel(nv::tr(QStringLiteral("mac.signup.emails")), consents);
    emailsText->setTextFormat(Qt::PlainText);
    emailsText->setWordWrap(true);
    emailsText->setBuddy(m_emails);
    nvType(emailsText, NV::Typography::bodyDesktop);
    nvInk(emailsText, NVRoleKey::text2);
    emailsText->installEventFilter(this);
    emailsText->setObjectName(QStringLiteral("nv.signup.emailsText"));
    emailsRow->addWidget(emailsText, 1);
    consentColumn->addLayout(emailsRow);
    column->addWidget(consents);

    auto* links = new NVLinkRow({{nv::tr(QStringLiteral("mac.signup.privacy")), legal.privacyURL},
                                 {nv::tr(QStringLiteral("mac.signup.terms")), legal.termsURL},
                                 {nv::tr(QStringLiteral("mac.signup.how")),
                                  NVMakerPage::url(QStringLiteral("/norvale/how-it-works"))}});
    links->setObjectName(QStringLiteral("nv.signup.links"));

    // Here the second button is Back and returns to the code step instead of leaving the sign-in.
    // The main button is placed before the links, so in the flat layout they end up below it.
    placeMain(mainButton(QString(), false, [this] { m_flow->createAccount(); }), true,
              nv::tr(QStringLiteral("common.back")), [this] { m_flow->backToCode(); });
    // Flat, the links close the step under its buttons; pinned, they end the scrolling body.
    QWidget* home = m_options.pinned ? m_body : m_foot;
    links->setParent(home);
    home->layout()->addWidget(links);
}

// Gives one of two rows. If the agreement accepted on this computer already covers the account, it
// is a statement with a check mark and m_tester stays null. Otherwise it is a box to tick, with
// the sentence and a link to the agreement.
QWidget* SignInFlowView::testerLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("nv.signup.tester"));
    auto* row = nvHStack(kHeadingGap, {}, line);
    if (m_flow->testerCovered()) {
        nvAdd(row, new NVStateGlyph(NVStateGlyphKind::check, kTesterGlyph, line), Qt::AlignTop);
        // The local variable named line hides the method of that name, so the method has to be
        // called through this.
        NVRunsText* text = this->line(QStringLiteral("The tester agreement you accepted on this computer (version ")
                                          + m_flow->acceptedTesterVersion().value_or(QString())
                                          + QStringLiteral(") goes with this test account."),
                                      NV::Typography::bodyDesktop, line);
        text->setColor(&NVPalette::text2);
        row->addWidget(text, 1);
        return line;
    }
    // The version is fetched once, so the box's accessible name, the sentence and the link all
    // speak of the same one.
    const QString v = m_flow->testerAsked();
    m_tester = new QCheckBox(line);
    m_tester->setObjectName(QStringLiteral("nv.signup.testerBox"));
    m_tester->setAccessibleName(QStringLiteral("I am 18 or older and I agree to the tester agreement, version ") + v
                                + QStringLiteral(", including the diagnostics it describes"));
    m_tester->setChecked(m_flow->testerAgreed());
    connect(m_tester, &QCheckBox::toggled, m_flow, &SignInFlow::setTesterAgreed);
    nvAdd(row, m_tester, Qt::AlignTop);
    auto* column = new QWidget(line);
    auto* lines = nvVStack(kTesterLineGap, {}, column);
    const QString lead = m_flow->testerAgreementChanged(v)
                             ? QStringLiteral("The tester agreement has changed (version ") + v + QStringLiteral("). ")
                             : QStringLiteral("This test account needs the tester agreement, version ") + v
                                   + QStringLiteral(". ");
    NVRunsText* text = this->line(
        lead + QStringLiteral("I am 18 or older and I agree to the tester agreement, including the diagnostics it describes."),
        NV::Typography::bodyDesktop, column);
    text->setObjectName(QStringLiteral("nv.signup.testerText"));
    lines->addWidget(text);
    auto* read = new NVTextLink(QStringLiteral("Read version ") + v, m_flow->legalOrDefault().testerPage(),
                                NVInk(&NVPalette::text2), smallCallout(), {}, QStringLiteral("Opens in your browser"),
                                column);
    read->setObjectName(QStringLiteral("nv.signup.testerRead"));
    nvAdd(lines, read, Qt::AlignLeading);
    row->addWidget(column, 1);
    return line;
}

void SignInFlowView::refreshSignup()
{
    // Copying the values back does not go round in circles: a check box emits toggled only when
    // its state really changes, so setting the state it already has is silent.
    m_month->setSelection(m_flow->birthMonth());
    m_year->setSelection(m_flow->birthYear());
    m_agree->setChecked(m_flow->agreed());
    m_emails->setChecked(m_flow->productEmails());
    if (m_tester)
        m_tester->setChecked(m_flow->testerAgreed());
    // Which answers are needed, and what the button says about them, is decided by the flow. A new
    // condition for creating an account belongs in canCreate and createTitle, not here.
    const bool ready = m_flow->canCreate();
    setMain(m_flow->busy() ? nv::tr(QStringLiteral("mac.signup.creating")) : m_flow->createTitle(), ready);
}

// ---- the ends

void SignInFlowView::buildUnder18()
{
    addHead(AccountSheetKit::named(kUnder18Title), kUnder18Text, false);
    // This step has no refresh half, so the button gets its final text and style now. OK calls the
    // cancel callback, since there is no account to go on with.
    auto* ok = new NVButton(QStringLiteral("OK"), {Kind::secondary, Size::regular, m_options.pinned});
    ok->setObjectName(QStringLiteral("nv.signin.main"));
    nvSheetMeasure(ok, QStringLiteral("main"));
    connect(ok, &QAbstractButton::clicked, this, [this] {
        if (m_options.onCancel)
            m_options.onCancel();
    });
    placeMain(ok, false);
}

// Makes only an empty container; refreshDeviceLimit fills it during the same refresh. The main
// button calls verify, as on the code step, this time with a device chosen in the flow.
void SignInFlowView::buildDeviceLimit()
{
    addHead(kLimitTitle, kLimitText, false);
    m_devices = new QWidget(m_body);
    m_devices->setObjectName(QStringLiteral("nv.signin.devices"));
    nvVStack(kDeviceGap, {}, m_devices);
    m_body->layout()->addWidget(m_devices);
    placeMain(mainButton(QString(), false, [this] { m_flow->verify(); }), true);
}

void SignInFlowView::refreshDeviceLimit()
{
    // Rows are made again for every list the server sends.
    QStringList shown;
    // Each row is reduced to its id, with a star if it is chosen, and the same is done for the
    // flow's list. Shown "a", "b*" against wanted "a*", "b" differs, so choosing another device
    // also makes new rows; a row takes its chosen state only at construction. Equal lists leave
    // rows and focus alone.
    for (auto* row : m_devices->findChildren<SignInDeviceRow*>(Qt::FindDirectChildrenOnly))
        shown << row->id() + (row->chosen() ? QStringLiteral("*") : QString());
    QStringList wanted;
    for (const DeviceInfo& d : m_flow->devices())
        wanted << d.id + (m_flow->replaceID() == d.id ? QStringLiteral("*") : QString());
    if (shown != wanted) {
        // Has to be read before the rows are removed, since the focus leaves with them. It is true
        // only if the keyboard was on a row, so a refresh does not pull the focus away from a
        // button.
        const bool hadFocus = m_devices->isAncestorOf(focusWidget());
        int focused = -1;
        empty(m_devices);
        for (const DeviceInfo& d : m_flow->devices()) {
            auto* row = new SignInDeviceRow(d, m_flow->replaceID() == d.id, m_devices);
            // The id is copied because d ends with the loop. A click may lead back into this
            // method and empty the list while the clicked row is still handling it, which is why
            // empty defers the deletion.
            connect(row, &QAbstractButton::clicked, m_flow, [flow = m_flow, id = d.id] { flow->chooseDevice(id); });
            m_devices->layout()->addWidget(row);
            // The row has just been added, so its index is the count less one: the third row gives
            // 2. The value stays -1 when no device is chosen, and then the focus is not moved to a
            // row.
            if (m_flow->replaceID() == d.id)
                focused = int(m_devices->layout()->count()) - 1;
        }
        if (hadFocus && focused >= 0)
            m_devices->layout()->itemAt(focused)->widget()->setFocus(Qt::OtherFocusReason);
    }
    const std::optional<DeviceInfo> chosen = m_flow->chosenDevice();
    setMain(m_flow->busy() ? nv::tr(QStringLiteral("mac.signin.checking"))
            : chosen       ? QStringLiteral("Replace ") + chosen->name
                           : QStringLiteral("Choose a device"),
            chosen.has_value());
}

void SignInFlowView::buildDone()
{
    const QString title = nv::trEn(QStringLiteral("signin.done.mac"), QStringLiteral("You're signed in."));
    // The account name fills the placeholder in the text. The check mark is created without a
    // parent and handed to addHead, which places it before the title and makes the heading its
    // owner.
    addHead(title,
            nv::trEn(QStringLiteral("signin.doneText.mac"),
                     QStringLiteral("As %1$@. Your wallet and daily budget work on all your devices; protection on "
                                    "this computer is unchanged."),
                     m_flow->signedInAs()),
            false, new NVStateGlyph(NVStateGlyphKind::check, kDoneGlyph));
    auto* next = new NVButton(nv::trEn(QStringLiteral("common.continue"), QStringLiteral("Continue")),
                              {Kind::primary, Size::regular, m_options.pinned});
    next->setObjectName(QStringLiteral("nv.signin.main"));
    nvSheetMeasure(next, QStringLiteral("main"));
    connect(next, &QAbstractButton::clicked, this, [this] {
        if (m_options.onFinish)
            m_options.onFinish();
    });
    placeMain(next, false);
    // Spoken when the step is built, not at each refresh, so later changes in the flow do not
    // repeat it. A change of language builds the step again and announces the new title.
    NVAnnounce::polite(title);
}

} // namespace nv
