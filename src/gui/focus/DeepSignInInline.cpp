/*
 * Runs a two-stage sign-in card: an address goes to the backend, the challenge that comes back
 * moves the card to the code stage, and the check of the code ends in a signed-in callback, an
 * error line or a paused sign-in. Setters and answers change the members first, then redraw()
 * brings the widgets in line with them. send() and verify() hand their work to inBackground and
 * take the answers in tookSend() and tookCheck(). Both share m_busy, which holds back a second
 * request, and m_attempt, which tells the newest request from older ones.
 */
#include "gui/focus/DeepSignInInline.h"

#include "core/account/NVSignInChannels.h"
#include "core/base/Async.h"
#include "core/base/TextCut.h"
#include "core/kit/NVWaitStep.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/kit/NVOTPField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Button.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace nv {

bool DeepSignInModel::canSend() const
{
    return NVSignInChannels::looksLikeEmail(email.trimmed());
}

// Other characters are dropped before the length counts: "12 34-567" becomes "123456".
QString DeepSignInModel::cleanCode(const QString& typed)
{
    return NVOTPField::filtered(typed, DeepSignInInline::kCodeLength);
}

// Builds the widgets once with empty texts. Wording, visibility and enabling come from redraw(),
// so the closing call is needed even before setWords() has run: without it both fields would show
// side by side.
DeepSignInInline::DeepSignInInline(SignInFlow::Backend backend, std::function<bool()> linked,
                                   std::function<void()> onSignedIn, QWidget* parent)
    : QWidget(parent), m_backend(std::move(backend)), m_linked(std::move(linked)), m_onSignedIn(std::move(onSignedIn))
{
    setObjectName(QStringLiteral("nv.deep.signIn"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(int(kPadding), int(kPadding), int(kPadding), int(kPadding));
    column->setSpacing(int(kSpacing));
    m_title = new FocusText({}, QuobiTokens::Typography::doorTitle, std::nullopt, true, this);
    m_title->setObjectName(QStringLiteral("nv.deep.signInTitle"));
    NVAccessible::markHeading(m_title);
    column->addWidget(m_title);
    m_line = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::ink2, true, this);
    column->addWidget(m_line);
    auto* row = new QHBoxLayout;
    row->setSpacing(int(kSpacing));
    m_emailField = new NVField(QString(), QString(), std::nullopt, false, this);
    m_emailField->input()->setObjectName(QStringLiteral("nv.deep.signInEmail"));
    m_emailField->input()->setMaxLength(254);
    m_emailField->input()->installEventFilter(this);
    // textEdited reports the user's edits and not QLineEdit's setText(), so redraw() can write the
    // field without coming back here.
    connect(m_emailField->input(), &QLineEdit::textEdited, this, [this](const QString& t) { setEmail(t); });
    m_codeField = new NVField(QString(), QString(), std::nullopt, false, this);
    m_codeField->input()->setObjectName(QStringLiteral("nv.deep.signInCode"));
    m_codeField->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_codeField->input()->installEventFilter(this);
    connect(m_codeField->input(), &QLineEdit::textEdited, this, [this](const QString& t) { setCode(t); });
    row->addWidget(m_emailField, 1);
    row->addWidget(m_codeField, 1);
    m_main = new V3Button({}, V3ButtonKind::violet, false, false, this);
    m_main->setObjectName(QStringLiteral("nv.deep.signInMain"));
    nvSheetMeasure(m_main, QStringLiteral("main"));
    connect(m_main, &QAbstractButton::clicked, this, [this] {
        if (m_stage == Stage::code)
            verify();
        else
            send();
    });
    row->addWidget(m_main);
    column->addLayout(row);
    m_different = new QuobiLink(QString(), [this] { differentEmail(); }, {}, this);
    m_different->setQuobiStyle(QuobiTokens::Typography::small);
    m_different->setObjectName(QStringLiteral("nv.deep.signInDifferent"));
    column->addWidget(m_different, 0, Qt::AlignLeading);
    m_errorLine = new FocusText({}, QuobiTokens::Typography::small, &QuobiColors::badInk, true, this);
    m_errorLine->setObjectName(QStringLiteral("nv.deep.signInError"));
    column->addWidget(m_errorLine);
    redraw();
}

void DeepSignInInline::setWords(const V3Words& w)
{
    if (m_w == w)
        return;
    m_w = w;
    redraw();
}

// Filled by position, so the order must stay that of the fields in DeepSignInModel; email and code
// are both QString, and swapping them would still compile.
DeepSignInModel DeepSignInInline::model() const
{
    return {m_w, m_stage, m_email, m_code};
}

void DeepSignInInline::setEmail(const QString& email)
{
    // Kept as typed, spaces included: trimming here would make redraw() rewrite the field under
    // the user's hands. The address is trimmed where it is tested and sent.
    m_email = email;
    redraw();
}

void DeepSignInInline::setCode(const QString& typed)
{
    m_code = DeepSignInModel::cleanCode(typed);
    redraw();
}

void DeepSignInInline::send()
{
    // Enter calls this directly, and the button's disabled state holds back only clicks, so the
    // conditions are tested again here.
    const DeepSignInModel m = model();
    if (!m.canSend() || m_busy)
        return;
    // The availability hook may be absent. Two of its answers end the attempt before m_busy is
    // set, so the message shows and the button stays usable; other answers let the request go out.
    if (m_backend.availability) {
        const WalletAvailability a = m_backend.availability();
        if (a.kind == WalletAvailability::Kind::NotInBuild || a.kind == WalletAvailability::Kind::EngineOutdated) {
            m_error = a.message();
            redraw();
            return;
        }
    }
    m_busy = true;
    m_error.reset();
    // Sends and checks take their numbers from the same counter. Say this send gets 1, the user
    // takes the form back and sends again with 2: the answer carrying 1 no longer equals
    // m_attempt, and tookSend() drops it.
    const int started = ++m_attempt;
    const QString to = m.email.trimmed();
    redraw();
    // The work captures the backend function and the address but not the card; the card's members
    // are touched only by the second function, which takes the answer.
    inBackground(
        this, [send = m_backend.sendCode, to] { return send(OTPChannel::email, to); },
        [this, started, to](const AccountResult<OTPChallenge>& r) { tookSend(started, to, r); });
}

void DeepSignInInline::tookSend(int started, const QString&, const AccountResult<OTPChallenge>& result)
{
    // A newer request owns the card; this answer is stale.
    if (started != m_attempt)
        return;
    m_busy = false;
    if (!result.ok()) {
        m_error = result.error().message;
    } else {
        // A code typed for an earlier challenge is no use for the new one, so it is emptied. On
        // failure the stage and the address stay, ready for another send.
        m_challenge = result.value();
        m_code.clear();
        m_stage = Stage::code;
    }
    redraw();
}

void DeepSignInInline::verify()
{
    if (codePointCount(m_code) != kCodeLength || m_busy || !m_challenge)
        return;
    m_busy = true;
    m_error.reset();
    const int started = ++m_attempt;
    // Code and address are taken as they are now, so a paused sign-in made from the answer carries
    // the values of this check even if the fields change meanwhile.
    const QString code = m_code;
    const QString who = m_email.trimmed();
    redraw();
    inBackground(
        this, [check = m_backend.verifyCode, id = m_challenge->id, code] { return check(id, code, std::nullopt, std::nullopt); },
        [this, started, who, code](const VerifyOutcome& outcome) { tookCheck(started, who, code, outcome); });
}

void DeepSignInInline::tookCheck(int started, const QString& who, const QString& code, const VerifyOutcome& outcome)
{
    if (started != m_attempt)
        return;
    m_busy = false;
    const auto paused = [&](SignInResume::Step step) {
        SignInResume r;
        r.who = who;
        r.challenge = *m_challenge;
        r.code = code;
        r.step = step;
        return r;
    };
    // The backend is given the user before the page is told. m_onSignedIn comes last, and the card
    // touches nothing of its own after it.
    if (const auto* in = outcome.get<VerifyOutcome::SignedIn>()) {
        if (m_backend.signedIn)
            m_backend.signedIn(in->user);
        redraw();
        if (m_onSignedIn)
            m_onSignedIn();
        return;
    }
    if (const auto* s = outcome.get<VerifyOutcome::SignupRequired>()) {
        m_resume = paused(SignInResume::Step::signup);
        m_resume->legal = s->legal;
    } else if (const auto* d = outcome.get<VerifyOutcome::DeviceLimit>()) {
        m_resume = paused(SignInResume::Step::deviceLimit);
        m_resume->devices = d->devices;
    } else if (outcome.is<VerifyOutcome::Under18>()) {
        m_resume = paused(SignInResume::Step::under18);
    } else if (const auto* f = outcome.get<VerifyOutcome::Failed>()) {
        m_error = f->error.message;
        // A code refused as wrong or expired is emptied, which also disables the button. After
        // other errors it stays, so it can be tried again without retyping.
        if (f->error.code == u"bad_code" || f->error.code == u"expired")
            m_code.clear();
    }
    redraw();
    if (m_resume)
        openResume();
}

void DeepSignInInline::differentEmail()
{
    m_stage = Stage::email;
    m_code.clear();
    m_challenge.reset();
    m_error.reset();
    redraw();
    m_emailField->input()->setFocus();
}

void DeepSignInInline::retryWait()
{
    if (!m_busy)
        return;
    // m_attempt is left alone, so the running request still counts as the newest and its answer is
    // applied unless another request starts first.
    m_busy = false;
    redraw();
}

void DeepSignInInline::openResume()
{
    if (!m_resumeSheet || m_sheet)
        return;
    QDialog* sheet = m_resumeSheet(*m_resume, window());
    // With no sheet to show, the paused sign-in is dropped and the stage stays as it was.
    if (!sheet) {
        m_resume.reset();
        return;
    }
    m_sheet = sheet;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::finished, this, [this](int result) { resumeClosed(result == QDialog::Accepted); });
    sheet->open();
}

void DeepSignInInline::resumeClosed(bool finished)
{
    m_resume.reset();
    m_sheet = nullptr;
    redraw();
    // An accepted sheet is not enough by itself: m_linked must also say that an account is there
    // now before the page is told.
    if (finished && m_linked && m_linked() && m_onSignedIn)
        m_onSignedIn();
}

void DeepSignInInline::redraw()
{
    const V3Words& w = m_w;
    const bool code = m_stage == Stage::code;
    m_title->setText(w.t(QStringLiteral("mc.deep.signInTitle")));
    m_title->setAccessibleName(m_title->text());
    m_line->setText(w.t(code ? QStringLiteral("signin.lookInSpam") : QStringLiteral("mc.deep.signInLine")));
    m_emailField->setVisible(!code);
    m_codeField->setVisible(code);
    m_emailField->input()->setPlaceholderText(w.t(QStringLiteral("signin.emailPlaceholder")));
    m_emailField->input()->setAccessibleName(w.t(QStringLiteral("signin.emailPlaceholder")));
    m_codeField->input()->setPlaceholderText(w.t(QStringLiteral("signin.x.code")));
    m_codeField->input()->setAccessibleName(w.t(QStringLiteral("signin.x.code")));
    // Written only when different, because setting a line edit's text moves the caret to the end,
    // which would disturb typing in the middle.
    if (m_emailField->text() != m_email)
        m_emailField->setText(m_email);
    if (m_codeField->text() != m_code)
        m_codeField->setText(m_code);
    const bool ready = code ? codePointCount(m_code) == kCodeLength : model().canSend();
    m_main->setText(m_busy ? QStringLiteral("…")
                           : w.t(code ? QStringLiteral("signin.title") : QStringLiteral("signin.send")));
    m_main->setAccessibleName(m_busy ? w.t(QStringLiteral("signin.send")) : m_main->text());
    m_main->setEnabled(!m_busy && ready);
    m_different->setText(w.t(QStringLiteral("signin.different")));
    m_different->setVisible(code);
    m_errorLine->setVisible(m_error.has_value());
    m_errorLine->setText(m_error.value_or(QString()));
    m_errorLine->setAccessibleName(m_errorLine->text());
    if (m_busy && !m_wait) {
        QuobiWait::Options options;
        options.compact = true;
        options.language = w.lang;
        options.onRetry = [this] { retryWait(); };
        m_wait = new QuobiWait(QString(), options, this);
        m_wait->setObjectName(QStringLiteral("nv.deep.signInWait"));
        static_cast<QVBoxLayout*>(layout())->addWidget(m_wait);
    } else if (!m_busy && m_wait) {
        delete m_wait;
    }
    if (m_wait)
        m_wait->setLine(NVWaitSteps::line(code ? NVWaitStep::signInCheck : NVWaitStep::signInSend, w.lang));
    setAccessibleName(m_title->text());
}

bool DeepSignInInline::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter both count. The press is swallowed even when send() or
        // verify() declines, so it does not travel on to a parent.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_emailField->input()) {
                send();
                return true;
            }
            if (watched == m_codeField->input()) {
                verify();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DeepSignInInline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const NVViewEnv env = NVViewEnv::of(this);
    NVSurface::fill(p, QRectF(rect()), kRadius, env.resolve(env.quobiColors.softViolet));
}

} // namespace nv
