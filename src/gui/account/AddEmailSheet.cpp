/*
 * Shows the e-mail desk's flow as a sheet and sends what is typed and clicked back to the desk.
 * Each desk change runs refresh(), which calls build() when the step is a different one and
 * otherwise updates the existing widgets, so typing and focus survive. Step widgets exist only
 * while their step is shown, and their member pointers are null on the other steps.
 * AddEmailPresenter sits above this: it follows the id of the desk's request and makes or drops
 * the sheet accordingly.
 */
#include "gui/account/AddEmailSheet.h"
#include "gui/kit/DeepSafeArea.h"

#include "core/account/OTPChallenge.h"
#include "core/accountdesks/NVAddEmailWords.h"
#include "core/install/NVCodeLifetime.h"
#include "core/install/NVMakerPage.h"
#include "core/kit/NVWaitStep.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "gui/account/AccountSheetKit.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVOTPField.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/kit/QuobiWait.h"
#include "gui/setup/NVSheetPair.h"
#include "platform/UrlOpener.h"

#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

namespace nv {

namespace {
using Step = AddEmailDesk::Step;
constexpr qreal kMailGap = 12, kMailRowGap = 4, kMailDoneGlyph = 14, kMailHeadGap = 8;
// Shared by the code field, the confirm at the last digit and the full-code tests in refresh().
// The sheet's texts say "6-digit" in words of their own, so a new length has to change them too.
constexpr int kMailCodeLength = 6;
const QString kMailPicture = QStringLiteral("quobi_23_peeking_over_edge");


// The English text serves as both the lookup key and the fallback, so rewording it here also
// changes the key.
QString key(const char* english)
{
    const QString text = QString::fromUtf8(english);
    return trEn(text, text);
}

NVButtonStyle secondary(bool fullWidth = true)
{
    return {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, fullWidth};
}
} // namespace

// A visible height of 900 gives 780; one of 560 would give 440 and is raised to 480.
qreal AddEmailSheet::maxHeight(std::optional<qreal> visibleHeight)
{
    if (!visibleHeight)
        return 680;
    return std::max(*visibleHeight - 120, qreal(480));
}

std::optional<qreal> AddEmailSheet::visibleHeight(const QWidget* widget)
{
    return DeepSafeArea::visibleHeight(widget ? widget->screen() : nullptr);
}

// The content widget is needed by the base class and by m_content, and the base is constructed
// before the members. Creating it here and passing it to the private constructor gives both the
// same widget.
AddEmailSheet::AddEmailSheet(AddEmailDesk& desk, GuardState& state, QWidget* parent)
    : AddEmailSheet(new QWidget, desk, state, parent)
{
}

AddEmailSheet::AddEmailSheet(QWidget* content, AddEmailDesk& desk, GuardState& state, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, new QWidget, content, new QWidget, parent),
      m_desk(desk), m_state(state), m_content(content)
{
    setObjectName(QStringLiteral("nv.email.sheet"));
    setAccessibleName(QStringLiteral("Add an email"));
    setModal(true);
    nvFill(this, NVRoleKey::canvas);
    // Everything scrolls together: the sheet has no head or foot of its own.
    headPart()->hide();
    footPart()->hide();
    auto* column = nvVStack(kSpacing, {}, m_content);
    // This stretch and the one after the waiting lines share the spare height, which keeps a short
    // step in the middle.
    column->addStretch(1);
    m_stepView = new QWidget(m_content);
    m_stepLayout = nvVStack(kSpacing, {}, m_stepView);
    column->addWidget(m_stepView);
    m_error = new AccountErrorLine(m_content);
    column->addWidget(m_error);
    // Both waiting lines are made once and live outside the step view, so a rebuild leaves them
    // alone and disabling the step while busy doesn't reach them.
    m_sendWait = new QuobiWait(NVWaitSteps::line(NVWaitStep::signInSend), QuobiWaitOptions{.compact = true}, m_content);
    m_checkWait = new QuobiWait(NVWaitSteps::line(NVWaitStep::signInCheck), QuobiWaitOptions{.compact = true}, m_content);
    for (QuobiWait* wait : {m_sendWait, m_checkWait}) {
        wait->setMaximumWidth(int(kButtonsWidth));
        column->addWidget(wait);
    }
    column->addStretch(1);
    setBodyFills(true);
    fitToScreen();

    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &AddEmailSheet::updateResend);
    connect(&m_desk, &AddEmailDesk::changed, this, &AddEmailSheet::refresh);
    // Errors are announced from their own signal and not from refresh(), which runs on every
    // change and would speak the same error again.
    connect(&m_desk, &AddEmailDesk::errorSet, this, [](const QString& text) { NVAnnounce::polite(text); });
    // Must come last: refresh() builds the first step and uses the error line, both waiting lines
    // and the timer.
    refresh();
}

// The lower bound is the larger of 300 and 400, so 400, and maxHeight() gives at least 480, so the
// range can't turn over. The parent's screen counts where there is a parent, since that is the
// window the sheet opens over.
void AddEmailSheet::fitToScreen()
{
    setHeightRange(std::max(kMinHeight, kIdealHeight), maxHeight(visibleHeight(parentWidget() ? parentWidget() : this)));
}

// Measured again at each show, because the window may have moved to another screen since the sheet
// was constructed.
void AddEmailSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    fitToScreen();
}

// Escape and the window's own close arrive here and are ignored while the desk is busy, so a
// running request isn't left without its sheet.
void AddEmailSheet::reject()
{
    if (!m_desk.busy())
        close();
}

// Ends the flow on the desk, then dismisses the dialog. The qualified call matters: a plain
// reject() would be the override above, which comes straight back here.
void AddEmailSheet::close()
{
    m_desk.close();
    QDialog::reject();
}

QWidget* AddEmailSheet::heading(const QString& title, const QString& line, const QString& eyebrow)
{
    auto* head = new QuobiSheetHead(kMailPicture, title, line, eyebrow.isEmpty() ? std::nullopt : std::optional<QString>(eyebrow),
                                    AddEmailSheet::kArt);
    head->setAccessibleName(title);
    return head;
}

// Makes the button pair for a step and stores its parts in the members that refresh() and the
// focus code use. Most steps pass an empty title, because refresh() runs right after build() and
// sets the title, the enabled state and the style.
void AddEmailSheet::buttons(const QString& go, bool enabled, std::function<void()> action)
{
    const NVSheetPair pair = nvSheetPair(this, key("Not now"), go, kPairMin, [this] { return !m_desk.busy(); });
    pair.widget->setParent(m_stepView);
    pair.widget->setMaximumWidth(int(kButtonsWidth));
    m_keys = pair.keys;
    m_notNow = pair.cancel;
    m_notNow->setObjectName(QStringLiteral("nv.email.notNow"));
    m_go = pair.main;
    m_go->setObjectName(QStringLiteral("nv.email.go"));
    connect(m_notNow, &QAbstractButton::clicked, this, &AddEmailSheet::close);
    m_goAction = std::move(action);
    connect(m_go, &QAbstractButton::clicked, this, [this] {
        if (m_goAction)
            m_goAction();
    });
    // Return in the address field sends even while the button still asks for typing.
    for (QShortcut* k : std::as_const(m_keys))
        if (k->key() != QKeySequence(Qt::Key_Escape))
            connect(k, &QShortcut::activated, this, [this] {
                // Covers just the blank address: refresh() enables the button as soon as the
                // address holds something other than spaces, and m_address is null on the other
                // steps. The desk then gets to answer an empty address.
                if (m_address && m_address->input()->hasFocus() && !m_desk.busy() && !m_go->isEnabled())
                    m_desk.send();
            });
    nvAdd(m_stepLayout, pair.widget, Qt::AlignHCenter);
    m_go->setEnabled(enabled);
}

// Builds the code field and its two links for either code step; `proof` chooses which of the
// desk's two codes is read, written, confirmed and sent again.
void AddEmailSheet::codeRow(bool proof)
{
    m_code = new NVOTPField(kMailCodeLength, QStringLiteral("6-digit code"), m_stepView);
    m_code->setObjectName(QStringLiteral("nv.email.code"));
    // Set before the signal is connected, so a full code restored from the desk doesn't confirm
    // itself.
    m_code->setCode(proof ? m_desk.proofCode() : m_desk.code());
    connect(m_code, &NVOTPField::codeChanged, this, [this, proof](const QString& code) {
        if (proof)
            m_desk.setProofCode(code);
        else
            m_desk.setCode(code);
        // The sixth digit confirms at once.
        if (code.size() == kMailCodeLength && !m_desk.busy()) {
            // The step is tested again because setting the code on the desk may already have led
            // to a change. With "12345" nothing happens; "123456" confirms, provided the desk is
            // still on the step this field was made for.
            if (proof && m_desk.step() == Step::proofCode)
                m_desk.confirmProof();
            else if (!proof && m_desk.step() == Step::code)
                m_desk.confirm(m_state);
        }
    });
    m_stepLayout->addWidget(m_code);
    auto* row = new QWidget(m_stepView);
    auto* flow = new NVFlowLayout(kMailGap, kMailRowGap, row);
    const NVButtonStyle quiet{NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false};
    m_resend = new NVButton(QString(), quiet, row);
    m_resend->setObjectName(QStringLiteral("nv.email.resend"));
    connect(m_resend, &QAbstractButton::clicked, this, [this, proof] { proof ? m_desk.sendProof() : m_desk.send(); });
    m_other = new NVButton(key("Use a different address"), quiet, row);
    m_other->setObjectName(QStringLiteral("nv.email.other"));
    connect(m_other, &QAbstractButton::clicked, &m_desk, &AddEmailDesk::back);
    // Their text lines up with the code boxes.
    for (NVButton* link : {m_resend, m_other}) {
        link->setLabelLeading(true);
        flow->addWidget(link);
    }
    m_stepLayout->addWidget(row);
    updateResend();
}

// Runs on every tick and every refresh. With 42 seconds left the link is disabled and shows the
// remaining time; below 1 it reads "Resend code" and can be clicked. On steps without the link it
// does nothing.
void AddEmailSheet::updateResend()
{
    if (!m_resend)
        return;
    const qint64 left = OTPChallenge::resendLeft(m_desk.sentAt(), m_desk.resendAfter(), QDateTime::currentDateTimeUtc());
    m_resend->setText(left < 1 ? key("Resend code")
                               : trEn(QStringLiteral("Resend code in %@"), QStringLiteral("Resend code in %1$@"),
                                      NVFormat::msShort(double(left))));
    m_resend->setEnabled(left < 1);
}

void AddEmailSheet::build()
{
    // Rows of their own (the capped field) go too.
    nvEmptyLater(m_stepLayout);
    // The shortcuts are not in the step layout, so emptying that leaves them behind. They are
    // deleted at once because Qt treats two active shortcuts on one key as ambiguous and activates
    // neither normally.
    qDeleteAll(m_keys);
    m_keys.clear();
    // The old widgets are on their way out, so each pointer is cleared before the new step sets
    // its own. refresh(), updateResend() and the focus code read null as "not on this step".
    m_address = nullptr;
    m_code = nullptr;
    m_go = m_notNow = m_resend = m_other = nullptr;
    m_goAction = {};
    const Step step = m_desk.step();
    // Tells refresh() which step the widgets belong to; while it equals the desk's step there is
    // no rebuild.
    m_built = step;
    const QString verify = m_desk.proofVerify().value_or(QStringLiteral("email"));
    switch (step) {
    case Step::address: {
        // A request may bring its own reason, which then replaces the sentence about receipts; the
        // sentence about signing in follows in both cases.
        const auto reason = m_desk.request() ? m_desk.request()->reason : std::nullopt;
        m_stepLayout->addWidget(heading(
            QStringLiteral("Add an email"),
            reason ? *reason + QStringLiteral(" You can sign in with it too.")
                   : QStringLiteral("Receipts and account notices go to this address. You can sign in with it too."),
            {}));
        m_address = new NVField(
            QStringLiteral("Email address"), QStringLiteral("you@example.com"),
            AccountSheetKit::named(QStringLiteral(
                "We send a 6-digit code to the address. Entering it adds the address to this account. An address "
                "that already belongs to another Norvale account can't be added: accounts are never merged.")),
            false, m_stepView);
        m_address->setObjectName(QStringLiteral("nv.email.address"));
        // The desk's address is put in before textChanged is connected, so filling the field
        // doesn't write back to the desk.
        m_address->setText(m_desk.address());
        connect(m_address, &NVField::textChanged, &m_desk, &AddEmailDesk::setAddress);
        // The field fills the column up to its 420 points, in a row of its own
        // so its hint is measured at the field's width.
        nvAddCapped(m_stepLayout, m_address, kFieldWidth);
        buttons({}, false, [this] { m_desk.send(); });
        break;
    }
    case Step::code:
        m_stepLayout->addWidget(heading(
            QStringLiteral("Enter the 6-digit code"),
            QStringLiteral("We sent it to ") + m_desk.sentTo() + QStringLiteral(". ")
                + NVCodeLifetime::line(m_desk.expiresIn())
                + (m_desk.replaces() ? QStringLiteral(" It replaces your account's email address.") : QString()),
            {}));
        codeRow(false);
        buttons({}, false, [this] { m_desk.confirm(m_state); });
        break;
    case Step::proof: {
        // This step has nothing to type: it explains why a code is needed and sends it on request,
        // so its button starts enabled. `verify` says where the code goes and picks the matching
        // explanation, with everything other than "phone" worded as e-mail.
        m_stepLayout->addWidget(heading(QStringLiteral("A code to ") + NVAddEmailWords::kindName(verify),
                                        m_desk.proofText(), m_desk.proofCount()));
        NVTextStyle style = NV::Typography::callout;
        auto* why = new NVRunsText(
            verify == u"phone"
                ? QStringLiteral("We ask for this code so we know it is really you changing your email address. No "
                                 "longer have this phone number? Write to us from the website: we check the account "
                                 "is yours first.")
                : QStringLiteral("We ask for this code so that nobody who only has your phone number can move your "
                                 "email to another address. No longer have this email address? Write to us from the "
                                 "website: we check the account is yours first."),
            m_stepView);
        nvType(why, style);
        why->setColor(&NVPalette::text2);
        m_stepLayout->addWidget(why);
        buttons({}, true, [this] { m_desk.sendProof(); });
        break;
    }
    case Step::proofCode:
        m_stepLayout->addWidget(heading(QStringLiteral("Enter the 6-digit code"),
                                        NVAddEmailWords::proofCodeLine(verify, m_desk.proofMasked(), m_desk.expiresIn()),
                                        m_desk.proofCount()));
        codeRow(true);
        buttons({}, false, [this] { m_desk.confirmProof(); });
        break;
    case Step::hasEmail: {
        m_stepLayout->addWidget(heading(QStringLiteral("Your account has an email address"), m_desk.hasEmailText(), {}));
        // Done takes Escape; the page has no key.
        const NVSheetPair pair = nvSheetPair(this, key("Done"), key("Open your account page"), kPairMin,
                                             [this] { return !m_desk.busy(); });
        pair.widget->setParent(m_stepView);
        pair.widget->setMaximumWidth(int(kButtonsWidth));
        m_keys = pair.keys;
        for (QShortcut* k : std::as_const(m_keys))
            k->setEnabled(k->key() == QKeySequence(Qt::Key_Escape));
        m_notNow = pair.cancel;
        m_notNow->setObjectName(QStringLiteral("nv.email.done"));
        // Held in a local and not in m_go: with m_go null, the focus code below falls through to
        // Done, and the link to the browser doesn't get the focus.
        NVButton* page = pair.main;
        page->setButtonStyle(secondary());
        page->setObjectName(QStringLiteral("nv.email.accountPage"));
        page->setAccessibleDescription(key("Opens in your browser"));
        connect(m_notNow, &QAbstractButton::clicked, this, &AddEmailSheet::close);
        connect(page, &QAbstractButton::clicked, this,
                [] { platform::openOutsideLink(NVMakerPage::accountPage()); });
        nvAdd(m_stepLayout, pair.widget, Qt::AlignHCenter);
        break;
    }
    case Step::done: {
        auto* row = new QWidget(m_stepView);
        auto* h = nvHStack(kMailHeadGap, {}, row);
        nvAdd(h, new NVStateGlyph(NVStateGlyphKind::check, kMailDoneGlyph, row), Qt::AlignTop);
        const bool replaces = m_desk.replaces();
        // Without an address from the desk the sentence still works, starting with "Your email
        // address" or, after a replacement, "Your new email address".
        const QString who = m_desk.added().value_or(replaces ? QStringLiteral("Your new email address")
                                                             : QStringLiteral("Your email address"));
        h->addWidget(heading(replaces ? QStringLiteral("Email changed.") : QStringLiteral("Email added."),
                             who + (replaces ? QStringLiteral(" is your account's email now. Receipts go there, and "
                                                              "you sign in with it instead of the old one.")
                                             : QStringLiteral(" is on your account now. Receipts go there, and you "
                                                              "can sign in with it.")),
                             {}),
                     1);
        m_stepLayout->addWidget(row);
        m_go = new NVButton(key("Done"), secondary(false), m_stepView);
        m_go->setObjectName(QStringLiteral("nv.email.done"));
        connect(m_go, &QAbstractButton::clicked, this, &AddEmailSheet::close);
        m_keys = nvDefaultKeys(this, m_go, [this] { return !m_desk.busy(); });
        nvAdd(m_stepLayout, m_go, Qt::AlignLeft);
        break;
    }
    }
    // Focus goes where the step's typing or answer is.
    QTimer::singleShot(0, this, [this] {
        if (m_address)
            m_address->input()->setFocus();
        else if (m_code)
            m_code->input()->setFocus();
        else if (m_go)
            m_go->setFocus();
        else if (m_notNow)
            m_notNow->setFocus();
    });
}

// Brings the sheet in line with the desk. The rebuild comes first, since everything after it
// relies on the widgets of the current step; setGo, for one, is called only on steps whose build()
// made m_go.
void AddEmailSheet::refresh()
{
    if (!m_built || *m_built != m_desk.step())
        build();
    const bool busy = m_desk.busy();
    const Step step = m_desk.step();
    if (m_code) {
        const QString code = step == Step::proofCode ? m_desk.proofCode() : m_desk.code();
        // Most changes of the code come from this very field. Writing only a differing value keeps
        // the typing undisturbed, while a code the desk has cleared or replaced still shows.
        if (m_code->code() != code)
            m_code->setCode(code);
    }
    const auto setGo = [this](const QString& title, bool enabled) {
        m_go->setText(title);
        m_go->setEnabled(enabled);
        m_go->setButtonStyle({enabled ? NVButtonStyle::Kind::primary : NVButtonStyle::Kind::secondary,
                              NVButtonStyle::Size::regular, true});
    };
    switch (step) {
    case Step::address: {
        // Spaces alone don't count as typed, so the button goes on asking for an address.
        const bool typed = !m_desk.address().trimmed().isEmpty();
        setGo(busy ? QStringLiteral("Sending…") : typed ? QStringLiteral("Send the code") : QStringLiteral("Type your email address"),
              typed);
        break;
    }
    case Step::code: {
        const bool full = m_desk.code().size() == kMailCodeLength;
        setGo(busy    ? QStringLiteral("Checking…")
              : full  ? (m_desk.replaces() ? QStringLiteral("Change the email") : QStringLiteral("Add the email"))
                      : QStringLiteral("Enter the code"),
              full);
        break;
    }
    case Step::proof:
        setGo(busy ? QStringLiteral("Sending…")
                   : NVAddEmailWords::proofButton(m_desk.proofVerify().value_or(QStringLiteral("email")),
                                                  m_desk.proofMasked()),
              true);
        break;
    case Step::proofCode: {
        const bool full = m_desk.proofCode().size() == kMailCodeLength;
        setGo(busy ? QStringLiteral("Checking…") : full ? QStringLiteral("Confirm") : QStringLiteral("Enter the code"),
              full);
        break;
    }
    case Step::hasEmail:
    case Step::done: break;
    }
    updateResend();
    // The timer runs only while there is a resend link to count down. An active timer is not
    // started again, as that would put off its next tick on every change.
    if (m_resend && !m_tick->isActive())
        m_tick->start();
    else if (!m_resend)
        m_tick->stop();
    m_error->setError(m_desk.error());
    // Disabling the parent blocks the fields, links and buttons together, even a main button that
    // setGo has just enabled. Qt keeps each child's own setting, so a link that was disabled
    // itself stays so when the step comes back.
    m_stepView->setEnabled(!busy);
    const bool checking = step == Step::code || step == Step::proofCode;
    // At most one waiting line shows: the sending one on the address and proof steps, the checking
    // one on the two code steps.
    m_sendWait->setVisible(busy && !checking);
    m_checkWait->setVisible(busy && checking);
}

AddEmailPresenter::AddEmailPresenter(AddEmailDesk& desk, GuardState& state, QWidget* window)
    : QObject(window), m_desk(desk), m_state(state), m_window(window)
{
    connect(&m_desk, &AddEmailDesk::changed, this, &AddEmailPresenter::follow);
    // Catches a request the desk already held before this presenter was connected.
    follow();
}

// The desk reports many changes within one flow, so the sheet is replaced only when the request's
// id differs from the one shown. No request counts as a value too: going from an id to none
// removes the sheet, and none to none does nothing.
void AddEmailPresenter::follow()
{
    const auto& request = m_desk.request();
    const std::optional<QUuid> id = request ? std::optional<QUuid>(request->id) : std::nullopt;
    if (id == m_shown)
        return;
    m_shown = id;
    if (m_sheet) {
        // The old sheet is hidden, not rejected: a rejected signal would reach the handler below
        // and close the flow of the new request. It is deleted later because this may run inside a
        // signal from one of its own buttons.
        AddEmailSheet* old = m_sheet;
        m_sheet = nullptr;
        old->hide();
        old->deleteLater();
    }
    if (!id)
        return;
    m_sheet = new AddEmailSheet(m_desk, m_state, m_window);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // A replaced sheet is destroyed after its successor is in place. Comparing with the captured
    // pointer keeps that late signal from clearing the new m_sheet.
    connect(m_sheet, &QObject::destroyed, this, [this, sheet = m_sheet] {
        if (m_sheet == sheet)
            m_sheet = nullptr;
    });
    // A dismissal by the system closes the flow like Not now.
    connect(m_sheet, &QDialog::rejected, this, [this] {
        // The test keeps a flow that has already ended, for instance through the sheet's own
        // close(), from being closed a second time.
        if (m_desk.request())
            m_desk.close();
    });
    m_sheet->open();
}

} // namespace nv
