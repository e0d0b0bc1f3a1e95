/*
 * Collects a site suggestion or an improvement idea and hands it to the Feedback store. Both kinds
 * share one set of fields and buttons, while busy, ok and result are kept per kind in m_tabs.
 * setKind() switches between them and rebuilds the head and the buttons; follow() then brings the
 * waiting line, the result, the queue line and the send button into step, and runs again on edits
 * and store changes. The store answers through a callback, which writes to the kind that was sent,
 * not the one now showing.
 */
#include "gui/support/FeedbackView.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/kit/QuobiWait.h"
#include "gui/support/FeedbackTextArea.h"
#include "gui/support/SupportLabels.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace nv {

namespace {

constexpr qreal kPadding = 32;
constexpr qreal kSpacing = 16;
constexpr qreal kArtSize = 64;
constexpr qreal kButtonsMinWidth = 360;

// The English goes through UTF-8 because some of it, such as the eyebrow's middle dot, is not
// ASCII; Latin-1 would garble it.
QString en(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}

NVTextStyle small(const NVTextStyle& style)
{
    return sized(style, 12);
}

using SupportLabels::wrapped;

} // namespace

// The Parts are made here so that the private constructor can give the same head, body and foot to
// the base class and then fill them.
FeedbackView::FeedbackView(Feedback::Kind kind, const QString& domain, Feedback& feedback, QWidget* parent)
    : FeedbackView(kind, domain, feedback, parent, Parts{})
{
}

FeedbackView::FeedbackView(Feedback::Kind kind, const QString& domain, Feedback& feedback, QWidget* parent,
                           Parts parts)
    : NVFitSheet(kWidth, kPadding, kSpacing, false, {}, parts.head, parts.body, parts.foot, parent)
    , m_feedback(&feedback)
    , m_kind(kind)
    , m_headHolder(parts.head)
{
    setObjectName(QStringLiteral("nv.feedback"));
    nvFill(this, NVRoleKey::canvas);
    // rebuildHead() works on this layout, so it must exist before setKind() runs.
    nvVStack(0, {}, m_headHolder);
    buildBody(parts.body);
    buildFoot(parts.foot);
    // Set only after the foot is built: a text change runs follow(), which uses the widgets made
    // there.
    m_website->setText(domain);
    setKind(kind);
    connect(&feedback, &Feedback::changed, this, &FeedbackView::follow);
}

// Returns at once with the sheet open. `done` runs however the sheet is closed, by sending or by
// cancelling, and may be empty. The sheet deletes itself on closing, so a caller must not keep the
// plain pointer beyond that.
FeedbackView* FeedbackView::openSite(QWidget* page, const QString& domain, std::function<void()> done,
                                     Feedback& feedback)
{
    auto* sheet = new FeedbackView(Feedback::Kind::site, domain, feedback, page);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &QDialog::finished, sheet, [done = std::move(done)] {
        if (done)
            done();
    });
    sheet->open();
    return sheet;
}

void FeedbackView::buildBody(QWidget* body)
{
    auto* column = nvVStack(16, {6, 6, 6, 6}, body);
    m_kindBar = new QuobiSegmentedBar(en("mac.fb.about", "What it is about"),
                                      {NVChoice{int(Feedback::Kind::site), en("mac.fb.kindSite", "A site for everyone")},
                                       NVChoice{int(Feedback::Kind::improvement), en("mac.fb.kindImprove", "Improve Norvale")}},
                                      body);
    // An invalid value leaves the kind as it is; toInt() would turn it into 0 and select whatever
    // kind has that number.
    connect(m_kindBar, &QuobiSegmentedBar::selectionChanged, this, [this](const QVariant& value) {
        if (value.isValid())
            setKind(Feedback::Kind(value.toInt()));
    });
    column->addWidget(m_kindBar);

    m_website = new NVField(en("blocklist.website", "Website"), QStringLiteral("example.com"),
                            en("mac.fb.websiteHint", "Which site should Norvale close for every person who uses it?"),
                            false, body);
    connect(m_website, &NVField::textChanged, this, &FeedbackView::follow);
    // Kept while the other kind shows: switching back brings it again.
    m_website->holdUnsent([this] { return isVisible(); });
    column->addWidget(m_website);
    // Created without a label because setKind() supplies the wording for each kind.
    m_text = new FeedbackTextArea(QString(), body);
    connect(m_text, &FeedbackTextArea::textChanged, this, &FeedbackView::follow);
    column->addWidget(m_text);
    m_email = new NVField(en("mac.fb.email", "Email (optional)"), QStringLiteral("you@example.com"),
                          en("mac.fb.emailHint", "Only if you would like a reply."), false, body);
    m_email->holdUnsent();
    column->addWidget(m_email);

    QLabel* note = wrapped(small(NV::Typography::callout), NVRoleKey::text3, body);
    // Chosen once, when the sheet is built: with no endpoint set the note names the mail program
    // and the support address, otherwise it describes what is sent to the server.
    note->setText(m_feedback->setup().endpoint.isEmpty()
                      ? trEn(QStringLiteral("mac.fb.noteMail"), QStringLiteral("Opens in your mail program, addressed to %1$@."),
                             m_feedback->setup().supportAddress)
                      : en("mac.fb.noteServer", "Sent with the app and system version and an anonymous install id. "
                                                "Never anything about your browsing."));
    column->addWidget(note);
}

void FeedbackView::buildFoot(QWidget* foot)
{
    auto* column = nvVStack(12, {}, foot);
    m_wait = new QuobiWait(nv::tr(QStringLiteral("mac.help.sending")), {.compact = true}, foot);
    m_wait->setObjectName(QStringLiteral("nv.feedback.wait"));
    column->addWidget(m_wait);

    m_resultRow = new QWidget(foot);
    auto* row = nvHStack(8, {}, m_resultRow);
    m_glyph = new NVStateGlyph(NVStateGlyphKind::warning, 12, m_resultRow);
    m_result = wrapped(NV::Typography::callout, NVRoleKey::text, m_resultRow);
    row->addWidget(m_glyph, 0, Qt::AlignTop);
    row->addWidget(m_result, 1);
    m_resultRow->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_resultRow);

    m_queued = wrapped(small(NV::Typography::callout), NVRoleKey::text2, foot);
    column->addWidget(m_queued);

    m_buttons = new QWidget(foot);
    column->addWidget(m_buttons);
    m_close = new NVButton(QString(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, m_buttons);
    // Escape takes the same path as a click, so it closes through reject() whether the button
    // reads Cancel or Done.
    m_close->setShortcut(Qt::Key_Escape);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    m_send = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, m_buttons);
    m_send->setObjectName(QStringLiteral("nv.feedback.send"));
    connect(m_send, &QAbstractButton::clicked, this, &FeedbackView::send);
    // Needs both buttons to exist, as it lays them out and sets the closing button's text.
    rebuildButtons();
}

// The kind is stored first because tab(), canSend() and the rebuilding steps all read it. The text
// area is shared, so words typed for one kind are still there after switching to the other, under
// a different label.
void FeedbackView::setKind(Feedback::Kind kind)
{
    m_kind = kind;
    m_kindBar->setSelection(int(kind));
    const bool site = kind == Feedback::Kind::site;
    m_website->setVisible(site);
    m_text->setLabel(site ? en("mac.fb.whySite", "Why? (optional)")
                          : en("mac.fb.whatBetter", "What would make Norvale better for you?"));
    rebuildHead();
    rebuildButtons();
    follow();
}

void FeedbackView::rebuildHead()
{
    QLayout* layout = m_headHolder->layout();
    // The previous head has to go first, or each switch would stack another one below it.
    nvEmpty(layout);
    const bool site = m_kind == Feedback::Kind::site;
    auto* head = new QuobiSheetHead(
        site ? QStringLiteral("quobi_21_stop_thats_a_trap") : QStringLiteral("quobi_17_waving_hello"),
        site ? en("mac.fb.titleSite", "Suggest a site to close for everyone.")
             : en("mac.fb.titleImprove", "Tell us how to improve Norvale."),
        std::nullopt, en("mac.fb.eyebrow", "Feedback · read by a person at Orvanta"), kArtSize, m_headHolder);
    layout->addWidget(head);
    setWindowTitle(site ? en("mac.fb.titleSite", "Suggest a site to close for everyone.")
                        : en("mac.fb.titleImprove", "Tell us how to improve Norvale."));
}

// One column once the feedback is on its way (only the closing button), else two.
void FeedbackView::rebuildButtons()
{
    const bool ok = tab().ok;
    // A widget holds only one layout, so the old one is deleted before the new one is installed.
    // The buttons are children of m_buttons, not of the layout, and survive this. On the first
    // call there is no layout and the delete does nothing.
    delete m_buttons->layout();
    auto* columns = new NVEqualColumns(ok ? 1 : 2, kButtonsMinWidth, 12, 1, m_buttons);
    columns->addWidget(m_close);
    if (!ok)
        columns->addWidget(m_send);
    // When left out of the columns the button is still a child of m_buttons, so it must be hidden
    // explicitly. As ok belongs to a kind, a site already sent shows Done alone, and switching to
    // an unsent improvement brings Send back.
    m_send->setVisible(!ok);
    m_close->setText(ok ? en("common.done", "Done") : en("common.cancel", "Cancel"));
}

// Only the entry the kind depends on counts: the website for a site, the text for an improvement.
// Spaces alone count as empty, so "  " cannot be sent.
bool FeedbackView::canSend() const
{
    if (m_kind == Feedback::Kind::site)
        return !m_website->text().trimmed().isEmpty();
    return !m_text->text().trimmed().isEmpty();
}

// Busy is tested first, so a send under way keeps its title even if the field is emptied
// meanwhile. The other tests match canSend(), so a button disabled for want of input says what to
// type.
QString FeedbackView::sendTitle() const
{
    if (tab().busy)
        return nv::tr(QStringLiteral("mac.help.sending"));
    if (m_kind == Feedback::Kind::site && m_website->text().trimmed().isEmpty())
        return en("mac.fb.typeSite", "Type a site");
    if (m_kind == Feedback::Kind::improvement && m_text->text().trimmed().isEmpty())
        return en("mac.fb.typeIdea", "Type your suggestion");
    return nv::tr(QStringLiteral("mac.help.send"));
}

void FeedbackView::send()
{
    // m_feedback turns null if the store is destroyed first. The busy test keeps a second call
    // from submitting the same kind twice.
    if (!m_feedback || tab().busy || !canSend())
        return;
    // Set before submit(), so that even an answer given immediately comes after it and has the
    // last word on busy and result.
    tab().busy = true;
    tab().result.clear();
    follow();
    // The sheet can be closed and deleted before the answer arrives; the callback then finds null
    // and returns.
    QPointer<FeedbackView> self(this);
    // Copies of what is being sent, since the person may edit the fields or switch kind while
    // waiting. If a site is sent and the improvement is showing when the answer comes, the site's
    // tab is updated and exactly the submitted words are marked as sent.
    const Feedback::Kind kind = m_kind;
    const QString domain = m_website->text(), text = m_text->text(), email = m_email->text();
    m_feedback->submit(kind, domain, text, email, [self, kind, domain, text, email](const Feedback::Answer& answer) {
        if (!self)
            return;
        Tab& sent = self->m_tabs[int(kind)];
        sent.ok = answer.ok;
        // On its way (sent, queued or in the mail program): a quit loses nothing of what went.
        if (answer.ok) {
            if (kind == Feedback::Kind::site)
                self->m_website->markSent(domain);
            self->m_text->markSent(text);
            self->m_email->markSent(email);
        }
        // After a failure ok is false and the fields are left alone, so the message shows with a
        // warning and the same words can be sent again.
        sent.result = answer.message;
        sent.busy = false;
        // Both calls read the kind now showing, so an answer for the other kind does not disturb
        // what is on view; its message is announced all the same.
        self->rebuildButtons();
        self->follow();
        if (!answer.message.isEmpty())
            NVAnnounce::polite(answer.message);
    });
}

void FeedbackView::follow()
{
    const Tab& shown = tab();
    m_wait->setVisible(shown.busy);
    m_resultRow->setVisible(!shown.result.isEmpty());
    m_glyph->setKind(shown.ok ? NVStateGlyphKind::check : NVStateGlyphKind::warning);
    m_result->setText(shown.result);
    m_resultRow->setAccessibleName(shown.result);
    // Counts as 0 once the store is gone, which hides the line. The queue belongs to the store, so
    // this number is the same under either kind.
    const qsizetype waiting = m_feedback ? m_feedback->queued().size() : 0;
    m_queued->setVisible(waiting > 0);
    if (waiting > 0)
        m_queued->setText(trEn(QStringLiteral("mac.fb.queued"),
                               QStringLiteral("%1$@ waiting to send. They go out by themselves within 1 hour of a connection."),
                               qint64(waiting)));
    m_send->setText(sendTitle());
    // With an empty website the site kind shows "Type a site", disabled; typing one letter runs
    // this method again and gives the send title, enabled.
    m_send->setEnabled(!shown.busy && canSend());
}

} // namespace nv
