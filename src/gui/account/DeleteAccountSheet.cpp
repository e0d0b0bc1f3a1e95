/*
 * Walks one modal sheet through the steps explain, code and done, with m_step holding the step and
 * m_busy marking a backend request in flight. Both requests take the same path: set m_busy,
 * render, run the backend call through inBackground, then clear m_busy, store the outcome and
 * render again. Handlers therefore change the fields first and call render() afterwards, which
 * derives titles, labels, visibility and enabling from them. sendCode() has to succeed before
 * deleteAccount() can do anything, because it supplies the challenge whose id goes with the typed
 * code. The notice about consequences is rebuilt separately, whenever the deletion desk reports a
 * change.
 */
#include "gui/account/DeleteAccountSheet.h"

#include "core/account/OTPChallenge.h"
#include "core/account/DialCountry.h"
#include "core/accountdesks/DeletionCheckDesk.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/accountdesks/NVDeletionNotice.h"
#include "core/accountdesks/WalletDeletionLine.h"
#include "core/base/Async.h"
#include "core/base/TextCut.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVCodeLifetime.h"
#include "core/install/NVMakerPage.h"
#include "core/kit/NVWaitStep.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "gui/account/AccountSheetKit.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVOTPField.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiWait.h"
#include "gui/setup/NVSheetPair.h"

#include <QLineEdit>
#include <QShortcut>
#include <QTimeZone>
#include <QTimer>

namespace nv {

namespace {
constexpr qreal kDelNoticeGap = 8, kDelLineGap = 2, kDelFootGap = 12, kDelLinkSize = 12;
constexpr int kDelTickMs = 1000;
constexpr int kDelCodeLength = 6;

QString removeSection()
{
    return DemoTestBuild::testEdition() ? QStringLiteral("testbuild") : QStringLiteral("remove");
}

// The new layout belongs to the returned widget, so callers reach it again through layout(). The
// constructor casts that layout to QBoxLayout, which holds only while the column is built by
// nvVStack.
QWidget* column(qreal spacing, QWidget* parent)
{
    auto* w = new QWidget(parent);
    nvVStack(spacing, {}, w);
    return w;
}
} // namespace

// An empty Backend falls back to the Engine functions named in the header, and the null desk makes
// the private constructor create one.
DeleteAccountSheet::DeleteAccountSheet(GuardState& state, QWidget* parent)
    : DeleteAccountSheet(state, Backend{}, nullptr, parent)
{
}

DeleteAccountSheet::DeleteAccountSheet(GuardState& state, Backend backend, DeletionCheckDesk* deletion,
                                       QWidget* parent)
    : DeleteAccountSheet(Parts{}, state, std::move(backend), deletion, parent)
{
}

// The delegating call builds Parts first, so the same head, body and foot widgets reach both the
// NVFitSheet base and the code below. A desk passed in is kept as a plain pointer and must outlive
// the sheet; without one, the sheet creates its own with itself as parent.
DeleteAccountSheet::DeleteAccountSheet(Parts parts, GuardState& state, Backend backend, DeletionCheckDesk* deletion,
                                       QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent),
      m_state(state), m_backend(std::move(backend)), m_deletion(deletion ? deletion : new DeletionCheckDesk(this)),
      m_region(DialCountry::macRegion()), m_sentAt(QDateTime::currentDateTimeUtc())
{
    using namespace AccountSheetKit;
    setObjectName(QStringLiteral("nv.del.sheet"));
    nvFill(this, NVRoleKey::canvas);
    setModal(true);

    // Head.
    m_title = title(parts.head);
    nvVStack(0, {}, parts.head)->addWidget(m_title);

    // Body: the three steps, one shown at a time.
    m_body = parts.body;
    auto* body = nvVStack(kSpacing, {}, m_body);
    m_explain = column(kSpacing, m_body);
    m_notice = column(kDelNoticeGap, m_explain);
    m_explain->layout()->addWidget(m_notice);
    auto* how = new NVLinkRow({{trEn(QStringLiteral("mac.del.how"), QStringLiteral("How deletion works")),
                                NVMakerPage::url(QStringLiteral("/norvale/delete-account"))}},
                              m_explain);
    m_explain->layout()->addWidget(how);
    const QString identity = m_state.account().identityLine();
    m_who = new NVField(trEn(QStringLiteral("mac.del.field"), QStringLiteral("This account's phone or email")),
                        identity,
                        named(trEn(QStringLiteral("mac.del.fieldHint"),
                                   QStringLiteral("We send a fresh code there. Type it in full: this computer knows "
                                                  "it only as %1$@."),
                                   identity)),
                        false, m_explain);
    m_who->setObjectName(QStringLiteral("nv.del.who"));
    // In a row of its own, so its hint is measured at the field's width.
    nvAddCapped(static_cast<QBoxLayout*>(m_explain->layout()), m_who, kFieldWidth);
    body->addWidget(m_explain);

    // The code step is filled once here and hidden until render() sees Step::code. The sent line
    // and the resend button start without words, because both depend on a challenge that doesn't
    // exist yet.
    m_codeStep = column(kSpacing, m_body);
    m_sentLine = bodyText(m_codeStep);
    m_codeStep->layout()->addWidget(m_sentLine);
    m_code = new NVOTPField(kDelCodeLength, QStringLiteral("6-digit code"), m_codeStep);
    m_code->setObjectName(QStringLiteral("nv.del.code"));
    m_codeStep->layout()->addWidget(m_code);
    m_resend = new NVButton(QString(), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, m_codeStep);
    m_resend->setObjectName(QStringLiteral("nv.del.resend"));
    // Its words start at the column's edge, under the code field.
    m_resend->setLabelLeading(true);
    nvAdd(static_cast<QBoxLayout*>(m_codeStep->layout()), m_resend, Qt::AlignLeft);
    body->addWidget(m_codeStep);

    m_doneText = bodyText(m_body);
    body->addWidget(m_doneText);
    // Takes up the spare height, so whichever step is visible stays at the top of the body.
    body->addStretch(1);

    // Foot.
    auto* foot = nvVStack(kDelFootGap, {}, parts.foot);
    m_sendWait = new QuobiWait(NVWaitSteps::line(NVWaitStep::signInSend), QuobiWaitOptions{.compact = true}, parts.foot);
    m_saveWait = new QuobiWait(NVWaitSteps::line(NVWaitStep::save), QuobiWaitOptions{.compact = true}, parts.foot);
    m_error = new AccountErrorLine(parts.foot);
    foot->addWidget(m_sendWait);
    foot->addWidget(m_saveWait);
    foot->addWidget(m_error);
    // The main label is left empty because it changes with the step; render() fills it in before
    // the constructor returns.
    const NVSheetPair pair = nvSheetPair(this, trEn(QStringLiteral("del.keep"), QStringLiteral("Keep my account")),
                                         QString(), kPairMin, [this] { return !m_busy; });
    // The go button has no key of its own: deleting takes a deliberate press.
    for (qsizetype i = 1; i < pair.keys.size(); ++i)
        pair.keys[i]->setEnabled(false);
    m_pair = pair.widget;
    m_keep = pair.cancel;
    m_go = pair.main;
    m_keep->setObjectName(QStringLiteral("nv.del.keep"));
    m_go->setObjectName(QStringLiteral("nv.del.go"));
    m_go->setButtonStyle({NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true});
    foot->addWidget(m_pair);
    m_doneButton = new NVButton(trEn(QStringLiteral("common.done"), QStringLiteral("Done")),
                                {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, parts.foot);
    m_doneButton->setObjectName(QStringLiteral("nv.del.done"));
    nvSheetMeasure(m_doneButton, QStringLiteral("main"));
    nvDefaultKeys(this, m_doneButton);
    foot->addWidget(m_doneButton);

    connect(m_keep, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_doneButton, &QAbstractButton::clicked, this, &QDialog::accept);
    // One button serves two steps, and m_step is read at the moment of the click. The pair is
    // hidden in the done step, so the else branch means the code step.
    connect(m_go, &QAbstractButton::clicked, this, [this] {
        if (m_step == Step::explain)
            sendCode();
        else
            deleteAccount();
    });
    // Resending runs the whole of sendCode() again. The address field is hidden by then but keeps
    // its text, so the new code goes to the same place.
    connect(m_resend, &QAbstractButton::clicked, this, &DeleteAccountSheet::sendCode);
    connect(m_who, &NVField::textChanged, this, &DeleteAccountSheet::render);
    connect(m_code, &NVOTPField::codeChanged, this, &DeleteAccountSheet::render);
    connect(m_deletion, &DeletionCheckDesk::changed, this, &DeleteAccountSheet::renderNotice);
    // Only created here: render() starts it on entering the code step and stops it in the others.
    m_tick = new QTimer(this);
    m_tick->setInterval(kDelTickMs);
    connect(m_tick, &QTimer::timeout, this, &DeleteAccountSheet::renderResend);

    // The notice rows come first, so that the refit() at the end of render() already finds them in
    // place.
    renderNotice();
    render();
    // Named by its first step's heading, which says what the whole sheet is for.
    setAccessibleName(m_title->text());
}

// The check starts when the sheet is shown, not when it is built, and works on a snapshot of the
// guard state taken at that moment. Its answer comes back through the desk's changed signal, which
// runs renderNotice().
void DeleteAccountSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    m_deletion->start(GuardSnapshot::of(m_state));
}

// Escape closes, unless a request is on its way.
void DeleteAccountSheet::reject()
{
    // While a request is in flight the call is dropped, so the sheet is still there to show the
    // outcome. The keep button arrives here as well, through QDialog::reject.
    if (!m_busy)
        NVFitSheet::reject();
}

QString DeleteAccountSheet::error() const { return m_error->error(); }

QString DeleteAccountSheet::noticeLanguage() const { return QuobiLocale::current(); }

// The error is a text key, not a sentence; sendCode() turns it into words. Which key is returned
// depends only on whether an "@" was typed: a refused "ana@" gives mac.del.badEmail, a refused
// "12" gives mac.del.badPhone.
Result<NVSignInChannels::Destination, QString> DeleteAccountSheet::destination(const QString& typed,
                                                                              const QString& region)
{
    if (const std::optional<NVSignInChannels::Destination> dest = NVSignInChannels::destination(typed, region))
        return *dest;
    return err(typed.contains(u'@') ? QStringLiteral("mac.del.badEmail") : QStringLiteral("mac.del.badPhone"));
}

QString DeleteAccountSheet::byDate(const QDateTime& date, const QString& language)
{
    // Matches the bare tag only. A tag such as "en-US" goes on to the pattern below and is
    // formatted with en_GB.
    if (language == u"en")
        return NVFormat::fullDate(date);
    // Hindi with Latin digits, straight from ICU's locale.
    const bool hindi = language.section(u'-', 0, 0).toLower() == u"hi";
    // Only the part before the first hyphen decides, so "hi" and "hi-IN" both count as Hindi.
    // Every other language that gets here has British English names, for example "Monday 4 March
    // 2030". The day is the one in this computer's time zone.
    return NVFormat::pattern(date, QStringLiteral("EEEE d MMMM yyyy"), QTimeZone::systemTimeZone(),
                             hindi ? "hi_IN@numbers=latn" : "en_GB");
}

// Serves the first send and the resend. If a resend fails, the step, the earlier challenge and the
// digits already typed all stay as they were; only the error line changes.
void DeleteAccountSheet::sendCode()
{
    if (m_busy)
        return;
    // Typing doesn't clear an old error. It stays until the next request begins, here or in
    // deleteAccount().
    m_error->setError({});
    // Checked before m_busy is set, so a mistyped address costs no request and leaves the sheet
    // usable.
    const auto dest = destination(m_who->text(), m_region);
    if (!dest) {
        m_error->setError(dest.error() == u"mac.del.badEmail"
                              ? trEn(dest.error(), QStringLiteral("That email address doesn't look right."))
                              : trEn(dest.error(), QStringLiteral("That phone number doesn't look right.")));
        render();
        return;
    }
    m_busy = true;
    render();
    // The function and the destination are copied, so the background work never reaches into the
    // sheet.
    auto send = m_backend.sendDeletionCode;
    const NVSignInChannels::Destination d = dest.value();
    inBackground(this, [send, d] { return send(d.channel, d.to); },
                 [this, d](const AccountResult<OTPChallenge>& result) {
                     m_busy = false;
                     if (!result) {
                         m_error->setError(result.error().message);
                     } else {
                         // A new challenge makes the digits typed for the previous one useless, so
                         // the field is emptied along with it. m_sentAt is this computer's own
                         // time when the answer arrived, and the resend countdown runs from there.
                         m_challenge = result.value();
                         m_sentAt = QDateTime::currentDateTimeUtc();
                         m_sentTo = d.to;
                         m_code->setCode({});
                         m_step = Step::code;
                     }
                     // Must come before the focus call: until render() has run, the body is still
                     // disabled and, after a first send, the code field is hidden, so it couldn't
                     // take the focus.
                     render();
                     if (m_step == Step::code)
                         m_code->input()->setFocus();
                 });
}

// Repeats the conditions behind the button's enabled state, because the method is public and can
// be called without the button. Without a challenge, with a code that isn't exactly six code
// points long, or during another request, it returns silently.
void DeleteAccountSheet::deleteAccount()
{
    if (!m_challenge || codePointCount(m_code->code()) != kDelCodeLength || m_busy)
        return;
    m_busy = true;
    m_error->setError({});
    render();
    auto remove = m_backend.deleteAccount;
    // The id and the code are captured by value before the work starts, so no widget is read from
    // the background.
    inBackground(this, [remove, id = m_challenge->id, code = m_code->code()] { return remove(id, code); },
                 [this](const AccountResult<std::optional<QDateTime>>& result) {
                     m_busy = false;
                     if (!result) {
                         m_error->setError(result.error().message);
                         // These two errors mean the typed digits can't succeed, so the field is
                         // cleared for new ones. After any other failure the code stays, and the
                         // person can press again without retyping it.
                         if (result.error().code == u"bad_code" || result.error().code == u"expired")
                             m_code->setCode({});
                     } else {
                         // Success may come without a date; m_completesBy is then empty and the
                         // closing text leaves the date out. The local sign-out happens only on
                         // this branch, so a failed deletion leaves the account signed in here.
                         m_completesBy = result.value();
                         m_state.noteSignedOut();
                         m_step = Step::done;
                     }
                     render();
                     // Relies on the render() just above: it has put the closing heading into
                     // m_title, which is what gets announced, and has made the Done button visible
                     // before it receives the focus.
                     if (m_step == Step::done) {
                         NVAnnounce::polite(m_title->text());
                         m_doneButton->setFocus();
                     } else {
                         m_code->input()->setFocus();
                     }
                 });
}

// Throws away the old rows and builds the list anew from the desk's current answer, the wallet
// state and the language. It also runs once in the constructor, before the check has been started.
void DeleteAccountSheet::renderNotice()
{
    QLayout* layout = m_notice->layout();
    // takeAt() hands over the layout item, which has to be deleted separately from its widget. The
    // widget goes through deleteLater(), so a row whose own link is still handling an event lives
    // until control is back in the event loop.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const QString language = noticeLanguage();
    const QList<NVDeletionNotice::Line> lines = WalletDeletionLine::replaced(
        NVDeletionNotice::lines(m_deletion->answered(), std::nullopt, AccountSheetKit::shownName(), language),
        m_state.moneyWallet(), language);
    for (const NVDeletionNotice::Line& line : lines) {
        auto* row = new QWidget(m_notice);
        auto* h = nvHStack(kDelNoticeGap, {}, row);
        auto* bullet = new NVRunsText(QStringLiteral("\u00B7"), row);
        nvType(bullet, NV::Typography::bodyDesktop);
        bullet->setDecorative(true);
        nvAdd(h, bullet, Qt::AlignTop);
        // This layout has no widget until h takes it over below, which is why the text and the
        // links name row as their parent.
        auto* texts = nvVStack(kDelLineGap);
        NVTextStyle strong = NV::Typography::bodyDesktop;
        strong.face = QLatin1String("Inter-SemiBold");
        strong.weight = 600;
        auto* text = new NVRunsText(NVTextRuns{NVTextRun{line.strong, strong, &NVPalette::text},
                                               NVTextRun{line.rest, std::nullopt, &NVPalette::text2}},
                                    row);
        nvType(text, NV::Typography::bodyDesktop);
        texts->addWidget(text);
        NVTextStyle linkStyle = NV::Typography::callout;
        linkStyle.size = kDelLinkSize;
        // A line carries at most one link: the refund link opens a web page, while the removing
        // link stays in the app. Other lines get none.
        if (line.link == NVDeletionNotice::Link::refund) {
            QUrl wallet = NVMakerPage::accountPage(QStringLiteral("/wallet"));
            nvAdd(texts,
                  new NVTextLink(trEn(QStringLiteral("del.ask_refund"), QStringLiteral("Ask for a refund")), wallet,
                                 &NVPalette::text2, linkStyle, {}, trEn(QStringLiteral("Opens in your browser"),
                                                                        QStringLiteral("Opens in your browser")),
                                 row),
                  Qt::AlignLeft);
        } else if (line.link == NVDeletionNotice::Link::removing) {
            // This choice has to agree with removeSection(): the hint names the section that the
            // link then opens, and both depend on testEdition().
            const QString section = DemoTestBuild::testEdition()
                                        ? AccountSheetKit::shownName()
                                        : AccountSheetKit::named(trEn(QStringLiteral("nav.remove_norvale"),
                                                                      QStringLiteral("Remove Norvale")));
            auto* link = new NVTextLink(
                AccountSheetKit::named(trEn(QStringLiteral("link.removing_norvale"), QStringLiteral("Removing Norvale"))),
                QUrl(), &NVPalette::text2, linkStyle,
                [this] {
                    // Calls the base class directly and so skips the m_busy test in reject(). That
                    // test isn't needed here, since the link sits inside m_body, which render()
                    // disables during a request.
                    NVFitSheet::reject();
                    AppRouter::shared().setTab(NVDestination::settings);
                    AppRouter::shared().setSettingsSection(removeSection());
                },
                trEn(QStringLiteral("mac.del.removingHint"), QStringLiteral("Closes this and shows Settings › %1$@"),
                     section),
                row);
            link->setObjectName(QStringLiteral("nv.del.removing"));
            nvAdd(texts, link, Qt::AlignLeft);
        }
        h->addLayout(texts, 1);
        // The two parts are joined with nothing between them, so a space has to come with the
        // parts themselves.
        row->setAccessibleName(line.strong + line.rest);
        layout->addWidget(row);
    }
}

// Runs on every tick and from render(). The 30 only stands in when there is no challenge;
// otherwise the challenge sets the wait.
void DeleteAccountSheet::renderResend()
{
    const qint64 left = OTPChallenge::resendLeft(m_sentAt, m_challenge ? m_challenge->resendAfter : 30,
                                                     QDateTime::currentDateTimeUtc());
    // With 1 left the button is still locked and counting; at 0 or below it opens.
    if (left < 1) {
        m_resend->setText(trEn(QStringLiteral("mac.signin.resend"), QStringLiteral("Resend code")));
        m_resend->setEnabled(true);
    } else {
        m_resend->setText(trEn(QStringLiteral("mac.signin.resendIn"), QStringLiteral("Resend code in %1$@"),
                               NVFormat::msShort(double(left))));
        m_resend->setEnabled(false);
    }
}

// Can run at any time and as often as needed, since it derives everything from the fields. It runs
// on each change to the address or the code, so it must not write to m_who or m_code itself, or
// their signals would call it again.
void DeleteAccountSheet::render()
{
    using namespace AccountSheetKit;
    const QString language = noticeLanguage();
    switch (m_step) {
    case Step::explain:
        m_title->setText(named(trEn(QStringLiteral("del.title"), QStringLiteral("Delete your Norvale account?"))));
        m_go->setText(m_busy ? trEn(QStringLiteral("mac.signin.sending"), QStringLiteral("Sending…"))
                             : trEn(QStringLiteral("mac.del.send"), QStringLiteral("Send the code")));
        // Any text that isn't blank enables the button; whether it is a usable address is decided
        // on the press, in sendCode().
        m_go->setEnabled(!m_who->text().trimmed().isEmpty());
        break;
    case Step::code: {
        m_title->setText(trEn(QStringLiteral("mac.del.codeTitle"), QStringLiteral("Enter the 6-digit code")));
        // The address reported with the challenge wins over the one sent from here, which is used
        // only when the challenge has none.
        const QString to = m_challenge && m_challenge->sentTo ? *m_challenge->sentTo : m_sentTo;
        m_sentLine->setText(trEn(QStringLiteral("mac.signin.sentTo"), QStringLiteral("We sent it to %1$@."), to)
                            + u' '
                            + NVCodeLifetime::spoken(m_challenge ? std::optional<double>(m_challenge->expiresIn)
                                                                 : std::nullopt,
                                                     language));
        // The same count as in deleteAccount(): five digits leave the button disabled with "Enter
        // the code", six enable it as "Delete my account".
        const bool full = codePointCount(m_code->code()) == kDelCodeLength;
        m_go->setText(m_busy  ? trEn(QStringLiteral("mac.del.deleting"), QStringLiteral("Deleting…"))
                      : full  ? trEn(QStringLiteral("del.delete"), QStringLiteral("Delete my account"))
                              : trEn(QStringLiteral("mac.signin.enterCode"), QStringLiteral("Enter the code")));
        m_go->setEnabled(full);
        // Sets the countdown at once; otherwise the button would show stale or empty words until
        // the first tick, a second later.
        renderResend();
        break;
    }
    case Step::done:
        m_title->setText(trEn(QStringLiteral("mac.del.doneTitle"), QStringLiteral("Your account is being deleted.")));
        // The placeholders differ between the two texts: with a date, %1 is the date and %2 the
        // name; without one, %1 is the name.
        m_doneText->setText(
            m_completesBy
                ? trEn(QStringLiteral("mac.del.doneTextBy"),
                       QStringLiteral("It completes within 7 days, by %1$@. This computer is signed out. Protection "
                                      "stays on: %2$@ keeps its rules here without an account."),
                       byDate(*m_completesBy, language), shownName())
                : trEn(QStringLiteral("mac.del.doneText"),
                       QStringLiteral("It completes within 7 days. This computer is signed out. Protection stays on: "
                                      "%1$@ keeps its rules here without an account."),
                       shownName()));
        break;
    }
    // Exactly one of the three steps is visible, and the foot shows either the button pair or
    // Done.
    m_explain->setVisible(m_step == Step::explain);
    m_codeStep->setVisible(m_step == Step::code);
    m_doneText->setVisible(m_step == Step::done);
    m_pair->setVisible(m_step != Step::done);
    m_doneButton->setVisible(m_step == Step::done);
    m_sendWait->setVisible(m_busy && m_step == Step::explain);
    m_saveWait->setVisible(m_busy && m_step == Step::code);
    // Disabling a parent disables its children, so this blocks the fields, links, resend, keep and
    // go together, whatever was set on m_go above.
    m_body->setEnabled(!m_busy);
    m_pair->setEnabled(!m_busy);
    // The isActive() test matters because render() also runs while digits are typed: calling
    // start() on a running timer begins its second again, so steady typing would hold the
    // countdown still.
    if (m_step == Step::code && !m_tick->isActive())
        m_tick->start();
    else if (m_step != Step::code)
        m_tick->stop();
    // Comes last, because the size depends on the texts and the visibility set above.
    refit();
}

} // namespace nv
