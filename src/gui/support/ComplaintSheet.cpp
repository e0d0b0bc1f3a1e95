/*
 * Shows a complaint dialog with two faces, a form and a receipt, chosen by the stage of a
 * ComplaintDesk. follow() runs on each change of that desk or of the support desk: it builds the
 * content again when something that is set only while building has to differ, then updates the
 * form's tiles, hint and send button in place. Typing goes the other way, through writeDraft()
 * into the desk's draft. refit() sizes the sheet from its measured upper part and footer, and runs
 * again when a watched part asks for a new layout. Pointers to controls that the current face
 * lacks are null, and several methods read the state of the sheet from that.
 */
#include "gui/support/ComplaintSheet.h"

#include "core/accountdesks/SupportDesk.h"
#include "core/engine/EFDay.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/support/ComplaintTile.h"
#include "gui/support/SupportLabels.h"
#include "gui/support/SupportTextArea.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace nv {

namespace {

using SupportLabels::wrapped;

// The form's scroll box never gets lower than this, even if the window has less room.
constexpr qreal kSmallestBox = 160;
// Heights assumed by fieldsHeight() for a part that has no measured value.
constexpr qreal kFieldsBefore = 360, kFooterBefore = 120;
constexpr qreal kRoomTaken = 16 + 64;

// The English text is read as UTF-8 because some texts hold signs outside ASCII, such as the
// ellipsis and the middle dot.
QString complaintText(const char* key, const char* english)
{
    return trEn(QString::fromLatin1(key), QString::fromUtf8(english));
}

// The ticket card's outline.
class TicketCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The colour is looked up at each paint and not stored, so a repaint picks up the role's
        // current value.
        NVSurface::insideBorder(p, rect(), 14, NVViewEnv::of(this)[NVRoleKey::control], 1);
    }
};

} // namespace

// With whole set, follow() puts the upper part straight into the column without a scroll box, and
// the sheet becomes as tall as its parts. The call to follow() at the end makes the first build,
// so the column and the fixed width have to be there before it.
ComplaintSheet::ComplaintSheet(ComplaintDesk& desk, bool signedIn, bool whole, SupportDesk& support, QWidget* parent)
    : QDialog(parent)
    , m_desk(&desk)
    , m_support(&support)
    , m_signedIn(signedIn)
    , m_whole(whole)
{
    setObjectName(QStringLiteral("nv.complaint"));
    setWindowTitle(complaintText("complaint.title", "Make a complaint."));
    setModal(true);
    // With the padding on both sides the content gets exactly kWidth, the width at which refit()
    // measures the parts.
    setFixedWidth(kWidth + 2 * kPadding);
    nvFill(this, NVRoleKey::canvas);
    nvRoot(this);
    m_column = nvVStack(16, {kPadding, kPadding, kPadding, kPadding}, this);
    connect(&desk, &ComplaintDesk::changed, this, &ComplaintSheet::follow);
    connect(&support, &SupportDesk::changed, this, &ComplaintSheet::follow);
    follow();
}

// The sheet takes its desk by reference, so the desk is made first without a parent and handed to
// the sheet afterwards. Closing deletes the sheet, and the desk goes with it as its child.
ComplaintSheet* ComplaintSheet::present(QWidget* window, bool signedIn)
{
    auto* desk = new ComplaintDesk;
    auto* sheet = new ComplaintSheet(*desk, signedIn, false, SupportDesk::shared(), window);
    desk->setParent(sheet);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Asked for after the sheet has connected to the support desk, so a change that this brings
    // reaches follow().
    SupportDesk::shared().refreshComplaints(signedIn);
    // open() returns at once and does not wait for an answer. The pointer given back is good only
    // until the sheet closes and is deleted.
    sheet->open();
    return sheet;
}

// Gives the scroll box the height of its fields, cut to the room that is left but never under
// kSmallestBox. Example: room 800 and footer 120 leave 800 - 120 - 80 = 600, so fields of 900 get
// 600 and fields of 400 get 400. With a room of 300 only 100 would be left, and the box still gets
// 160.
qreal ComplaintSheet::fieldsHeight(std::optional<qreal> fields, std::optional<qreal> footer, qreal room)
{
    const qreal available = room - footer.value_or(kFooterBefore) - kRoomTaken;
    return std::max(kSmallestBox, std::min(available, fields.value_or(kFieldsBefore)));
}

// Below kMinText the hint names the least length. From exactly kMinText on it shows the count
// against kMaxText, both written with the number format of the current language.
QString ComplaintSheet::textHint(qsizetype count)
{
    if (count < NVComplaintDraft::kMinText)
        return trEn(QStringLiteral("complaint.hintShort"), QStringLiteral("Dates and amounts help. At least %1$@ characters."),
                    QString::number(NVComplaintDraft::kMinText));
    const QLocale locale(NVLanguage::current());
    return trEn(QStringLiteral("complaint.hintCount"), QStringLiteral("%1$@ of %2$@ characters."),
                locale.toString(qint64(count)), locale.toString(qint64(NVComplaintDraft::kMaxText)));
}

// The height is that of the top-level window, even if a widget inside it is passed: a window 800
// high gives 776. Without a window the fixed kNoWindowRoom is used.
qreal ComplaintSheet::windowRoom(const QWidget* window)
{
    if (!window)
        return kNoWindowRoom;
    return window->window()->height() - 24;
}

// The button itself tells what the draft still lacks. Sending comes first, then the text from
// missing(), and only a complete draft gets the send label. follow() uses the same missing() to
// enable the button, so label and state agree.
QString ComplaintSheet::sendTitle() const
{
    if (!m_desk)
        return {};
    if (std::holds_alternative<ComplaintDesk::Sending>(m_desk->stage()))
        return complaintText("complaint.sending", "Sending…");
    return m_desk->draft().missing(m_signedIn).value_or(complaintText("complaint.send", "Send complaint"));
}

// The parent's height is read each time the sheet is shown. If the parent is resized while the
// sheet is open, m_room keeps the old value until the next show.
void ComplaintSheet::showEvent(QShowEvent* event)
{
    m_room = windowRoom(parentWidget());
    refit();
    QDialog::showEvent(event);
}

// A LayoutRequest tells that the size needs of a part may have changed, for example when a hint
// wraps onto another line. A filter runs before the watched widget handles the event, so the refit
// is queued and measures after the part has dealt with it. The event itself is passed on.
bool ComplaintSheet::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_upper || watched == m_foot) && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &ComplaintSheet::refit, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void ComplaintSheet::keyPressEvent(QKeyEvent* event)
{
    // Return is Done on the receipt.
    if (m_done && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // m_done is set only by buildReceipt(), so on the form Return goes on to QDialog.
        m_done->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Every pointer into the old content has to be cleared here, because follow() compares some of
// them with the desks to decide on a rebuild: a leftover m_errorRow would pass for an error on
// show. A control newly kept as a member needs its line here too.
void ComplaintSheet::clear()
{
    nvEmpty(m_column);
    m_tiles.clear();
    m_text = nullptr;
    m_name = m_email = m_reference = nullptr;
    m_earlier = m_errorRow = m_fallback = nullptr;
    m_errorText = nullptr;
    m_cancel = m_send = m_done = nullptr;
    m_box = nullptr;
    m_rule = nullptr;
    m_upper = m_foot = nullptr;
}

QWidget* ComplaintSheet::note(bool warning, const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* line = nvHStack(8, {}, row);
    auto* glyph = new NVStateGlyph(warning ? NVStateGlyphKind::warning : NVStateGlyphKind::check, 12, row);
    QLabel* label = wrapped(NV::Typography::callout, NVRoleKey::text, row);
    label->setText(text);
    // follow() finds the label by this name to compare the error on show with the desk's.
    label->setObjectName(QStringLiteral("text"));
    line->addWidget(glyph, 0, Qt::AlignTop);
    line->addWidget(label, 1);
    row->setAccessibleName(text);
    return row;
}

// Makes the upper part and the footer without a parent; follow() places both when they are
// complete. Each field is filled before its signal is connected, so filling it does not write the
// draft back in the middle of the build.
void ComplaintSheet::buildForm()
{
    m_upper = new QWidget;
    auto* items = nvVStack(16, m_whole ? QMarginsF() : QMarginsF(6, 6, 6, 6), m_upper);
    items->addWidget(new QuobiSheetHead(
        QStringLiteral("quobi_20_worried_thinking"), complaintText("complaint.title", "Make a complaint."),
        complaintText("complaint.line", "Our grievance officer acknowledges every complaint within 48 hours. You get a ticket number at once."),
        complaintText("complaint.chip", "Support · read by our grievance officer"), 64, m_upper));

    auto* about = new QWidget(m_upper);
    auto* aboutRows = nvVStack(6, {}, about);
    const QString question = complaintText("complaint.about", "What is it about?");
    aboutRows->addWidget(NVField::makeLabel(question, about));
    auto* grid = new QWidget(about);
    grid->setAccessibleName(question);
    auto* columns = new NVEqualColumns(2, 440, 12, 1, grid);
    // The order is fixed: follow() takes the first tile for the consumer category and the other
    // for personal data.
    const struct {
        NVComplaintCategory category;
        QString title, subtitle;
    } kinds[] = {
        {NVComplaintCategory::consumer, complaintText("complaint.consumer", "Consumer complaint"),
         complaintText("complaint.consumerSub", "Norvale, a purchase or our service")},
        {NVComplaintCategory::personalData, complaintText("complaint.personal", "Personal data"),
         complaintText("complaint.personalSub", "How we handle your personal data")},
    };
    for (const auto& kind : kinds) {
        auto* tile = new ComplaintTile(kind.title, kind.subtitle, grid);
        tile->setObjectName(kind.category == NVComplaintCategory::consumer ? QStringLiteral("nv.complaint.consumer")
                                                                           : QStringLiteral("nv.complaint.personal"));
        // The click changes only the category in a copy of the draft and hands the copy back. The
        // tile is not marked here; follow() marks it from the draft.
        connect(tile, &QAbstractButton::clicked, this, [this, category = kind.category] {
            if (!m_desk)
                return;
            NVComplaintDraft d = m_desk->draft();
            d.category = category;
            m_desk->setDraft(d);
        });
        columns->addWidget(tile);
        m_tiles << tile;
    }
    aboutRows->addWidget(grid);
    items->addWidget(about);

    m_text = new SupportTextArea(complaintText("complaint.what", "What happened"), textHint(0), m_upper);
    // The draft holds what was typed, so a rebuild, such as one for a new error, brings the text
    // back.
    m_text->setText(m_desk->draft().text);
    connect(m_text, &SupportTextArea::textChanged, this, &ComplaintSheet::writeDraft);
    items->addWidget(m_text);
    // A signed-in sender is not asked for name and email. Both pointers then stay null, and
    // writeDraft() leaves these two parts of the draft as they are.
    if (!m_signedIn) {
        m_name = new NVField(complaintText("complaint.name", "Your name (optional)"), QString(), std::nullopt, false, m_upper);
        m_name->setText(m_desk->draft().name);
        m_email = new NVField(complaintText("complaint.email", "Email"), QStringLiteral("you@example.com"),
                              complaintText("complaint.emailHint", "We send the acknowledgement and our answer here."), false, m_upper);
        m_email->setText(m_desk->draft().email);
        for (NVField* f : {m_name, m_email}) {
            connect(f, &NVField::textChanged, this, &ComplaintSheet::writeDraft);
            f->holdUnsent();
            items->addWidget(f);
        }
    }
    m_reference = new NVField(complaintText("complaint.reference", "Reference (optional)"),
                              complaintText("complaint.referencePrompt", "A payment, order or ticket number"), std::nullopt, false,
                              m_upper);
    m_reference->setText(m_desk->draft().reference);
    connect(m_reference, &NVField::textChanged, this, &ComplaintSheet::writeDraft);
    m_reference->holdUnsent();
    items->addWidget(m_reference);
    QLabel* sentWith = wrapped(sized(NV::Typography::callout, 12), NVRoleKey::text3, m_upper);
    sentWith->setText(m_signedIn
                          ? complaintText("complaint.noteAccount", "Sent with your account, so we can look it up. Never anything about your browsing.")
                          : complaintText("complaint.noteEmail", "Sent with the email address above. Never anything about your browsing."));
    items->addWidget(sentWith);

    // This condition has to match the one in follow(). If the two differed, follow() would find
    // the sheet out of step each time and build the form again on every change, even while typing.
    // The same goes for the error and the fallback below.
    if (m_signedIn && m_support && !m_support->complaints().isEmpty()) {
        m_earlier = new QWidget(m_upper);
        auto* rows = nvVStack(4, {}, m_earlier);
        auto* rule = new NVHairline(Qt::Horizontal, m_earlier);
        rows->addWidget(rule);
        rows->addSpacing(4);
        rows->addWidget(new NVEyebrow(complaintText("complaint.yours", "Your complaints"), m_earlier), 0, Qt::AlignLeft);
        // At most three are listed, in the order the desk gives them; mid() returns fewer if there
        // are fewer.
        for (const NVComplaintSummary& s : m_support->complaints().mid(0, 3)) {
            auto* row = new QWidget(m_earlier);
            auto* line = nvHStack(8, {}, row);
            QLabel* id = wrapped(NV::Typography::ref, NVRoleKey::text, row, true);
            id->setText(s.id);
            QLabel* state = wrapped(sized(NV::Typography::callout, 12), NVRoleKey::text3, row);
            state->setText(s.line());
            line->addWidget(id);
            line->addWidget(state, 1);
            row->setAccessibleName(s.id + QStringLiteral(", ") + s.line());
            rows->addWidget(row);
        }
        items->addWidget(m_earlier);
    }
    items->addStretch(1);

    m_foot = new QWidget;
    auto* foot = nvVStack(12, {}, m_foot);
    m_rule = new NVHairline(Qt::Horizontal, m_foot);
    foot->addWidget(m_rule);
    if (m_desk->error()) {
        m_errorRow = note(true, *m_desk->error(), m_foot);
        foot->addWidget(m_errorRow);
    }
    if (m_desk->formOpened()) {
        m_fallback = new QWidget(m_foot);
        auto* rows = nvVStack(4, {}, m_fallback);
        rows->addWidget(note(true, ComplaintDesk::formOpenedText(), m_fallback));
        auto* link = new NVTextLink(complaintText("complaint.formAgain", "Open the complaint form again"), *m_desk->formOpened(),
                                    NVInk(NV::Role::text2), sized(NV::Typography::callout, 12), {},
                                    complaintText("mac.legal.opensBrowser", "Opens in your browser"), m_fallback);
        link->setObjectName(QStringLiteral("nv.complaint.formAgain"));
        // The 20 lines the link up with the text of the note above it: 12 for the glyph and 8 for
        // the gap, as set in note().
        auto* indent = nvHStack(0, {20, 0, 0, 0});
        indent->addWidget(link, 0, Qt::AlignLeft);
        rows->addLayout(indent);
        foot->addWidget(m_fallback);
    }
    auto* buttons = new QWidget(m_foot);
    auto* grid2 = new NVEqualColumns(2, 360, 12, 1, buttons);
    m_cancel = new NVButton(complaintText("common.cancel", "Cancel"), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true},
                            buttons);
    m_cancel->setObjectName(QStringLiteral("nv.complaint.cancel"));
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    // Made without a text. follow() sets the title and the enabled state right after the build and
    // on later changes.
    m_send = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, buttons);
    m_send->setObjectName(QStringLiteral("nv.complaint.send"));
    connect(m_send, &QAbstractButton::clicked, this, [this] {
        if (m_desk)
            m_desk->send(m_signedIn);
    });
    grid2->addWidget(m_cancel);
    grid2->addWidget(m_send);
    foot->addWidget(buttons);
}

// Reply date, acknowledgement, recorded lines and the address of the copy appear only if the
// receipt has them. The tiles, the text area and the send button stay null on this face, which is
// why follow() returns before it updates them.
void ComplaintSheet::buildReceipt(const NVComplaintReceipt& receipt)
{
    m_upper = new QWidget;
    auto* items = nvVStack(16, {}, m_upper);
    auto* head = nvVStack(8);
    head->addWidget(new NVEyebrow(complaintText("complaint.received", "Complaint received"), m_upper), 0, Qt::AlignLeft);
    QLabel* title = wrapped(NV::Typography::title, NVRoleKey::text, m_upper);
    title->setText(complaintText("complaint.weReceived", "We received your complaint."));
    NVAccessible::markHeading(title);
    head->addWidget(title);
    items->addLayout(head);

    auto* card = new TicketCard(m_upper);
    auto* rows = nvVStack(4, {16, 16, 16, 16}, card);
    QLabel* caption = wrapped(NV::Typography::label, NVRoleKey::text2, card);
    caption->setText(complaintText("complaint.ticket", "Ticket"));
    rows->addWidget(caption);
    QLabel* ticket = wrapped(sized(NV::Typography::ref, 16), NVRoleKey::text, card, true);
    ticket->setText(receipt.ticket);
    ticket->setObjectName(QStringLiteral("nv.complaint.ticket"));
    ticket->setAccessibleName(trEn(QStringLiteral("complaint.ticketSpoken"), QStringLiteral("Ticket %1$@"), receipt.ticket));
    rows->addWidget(ticket);
    if (receipt.replyBy) {
        rows->addSpacing(4);
        QLabel* by = wrapped(SupportLabels::heading(), NVRoleKey::text, card);
        by->setText(trEn(QStringLiteral("complaint.replyBy"), QStringLiteral("We reply by %1$@."),
                         EFDay::format(*receipt.replyBy, QStringLiteral("d MMMM yyyy"))));
        by->setObjectName(QStringLiteral("nv.complaint.replyBy"));
        rows->addWidget(by);
    }
    items->addWidget(card);
    if (receipt.acknowledgement) {
        QLabel* ack = wrapped(NV::Typography::bodyDesktop, NVRoleKey::text2, m_upper, true);
        ack->setText(*receipt.acknowledgement);
        items->addWidget(ack);
    }
    const auto lines = receipt.copyLines();
    if (!lines.isEmpty()) {
        auto* recorded = nvVStack(8);
        recorded->addWidget(new NVEyebrow(complaintText("complaint.recorded", "What we recorded"), m_upper), 0, Qt::AlignLeft);
        for (const auto& [label, value] : lines) {
            auto* entry = new QWidget(m_upper);
            auto* pair = nvVStack(2, {}, entry);
            QLabel* l = wrapped(NV::Typography::label, NVRoleKey::text2, entry);
            l->setText(label);
            QLabel* v = wrapped(NV::Typography::callout, NVRoleKey::text, entry, true);
            v->setText(value);
            pair->addWidget(l);
            pair->addWidget(v);
            // The entry gets label and value joined as one name, so the pair can be read out
            // together.
            entry->setAccessibleName(label + QStringLiteral(": ") + value);
            recorded->addWidget(entry);
        }
        items->addLayout(recorded);
    }
    if (receipt.ackSentTo) {
        QLabel* copy = wrapped(sized(NV::Typography::callout, 12), NVRoleKey::text3, m_upper);
        copy->setText(trEn(QStringLiteral("complaint.copyTo"), QStringLiteral("A copy went to %1$@."), *receipt.ackSentTo));
        items->addWidget(copy);
    }
    items->addStretch(1);

    m_foot = new QWidget;
    auto* foot = nvVStack(12, {}, m_foot);
    m_rule = new NVHairline(Qt::Horizontal, m_foot);
    foot->addWidget(m_rule);
    m_done = new NVButton(complaintText("common.done", "Done"), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true},
                          m_foot);
    m_done->setObjectName(QStringLiteral("nv.complaint.done"));
    connect(m_done, &QAbstractButton::clicked, this, &QDialog::accept);
    foot->addWidget(m_done);
}

// Brings the sheet in line with both desks. The rebuild test compares what is on show, read from
// the pointers, with what the desks hold: face, error, fallback and earlier complaints. The first
// call always builds, as m_upper is still null.
void ComplaintSheet::follow()
{
    if (!m_desk)
        return;
    // Null in every stage but Sent. The pointer looks into the desk's own stage, so it must not be
    // kept beyond this call.
    const auto* sent = std::get_if<ComplaintDesk::Sent>(&m_desk->stage());
    // The form is made again only when something it shows once changes, never while typing.
    const bool rebuild = !m_upper || bool(sent) != m_showingReceipt
        || (!sent && ((m_errorRow != nullptr) != m_desk->error().has_value()
                      || (m_errorText && m_desk->error() && m_errorText->text() != *m_desk->error())
                      || (m_fallback != nullptr) != m_desk->formOpened().has_value()
                      || (m_earlier != nullptr) != (m_signedIn && m_support && !m_support->complaints().isEmpty())));
    if (rebuild) {
        // Has to be read before clear(), which drops the editor. Otherwise a rebuild while typing
        // would lose the keyboard focus.
        const bool hadFocus = m_text && m_text->editor()->hasFocus();
        clear();
        m_showingReceipt = sent;
        if (sent)
            buildReceipt(sent->receipt);
        else
            buildForm();
        // m_errorText lets the next call notice that one error has given way to another with
        // different words, when the row is there both times.
        if (m_errorRow)
            m_errorText = m_errorRow->findChild<QLabel*>(QStringLiteral("text"));
        if (m_whole) {
            m_upper->setParent(this);
            m_column->addWidget(m_upper);
        } else {
            m_box = new QScrollArea(this);
            nvPlainScroll(m_box, m_upper, NVScrollFill::content);
            m_column->addWidget(m_box);
            m_upper->installEventFilter(this);
        }
        m_foot->setParent(this);
        m_column->addWidget(m_foot);
        m_foot->installEventFilter(this);
        // m_text exists only on the form and m_done only on the receipt. So the focus returns to a
        // text area that had it, or goes to Done once the receipt is built. A rebuilt form whose
        // text area was not focused gets no focus from here.
        if (hadFocus && m_text)
            m_text->setFocus(Qt::OtherFocusReason);
        else if (m_done)
            m_done->setFocus(Qt::OtherFocusReason);
        refit();
    }
    // m_announced keeps the last error, so an error is read out once however often follow() runs.
    // If it clears and the same one comes back later, it is read out again.
    if (m_desk->error() != m_announced) {
        m_announced = m_desk->error();
        if (m_announced)
            NVAnnounce::polite(*m_announced);
    }
    if (sent)
        return;
    const NVComplaintDraft& d = m_desk->draft();
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setSelected(d.category == (i == 0 ? NVComplaintCategory::consumer : NVComplaintCategory::personalData));
    m_text->setHint(textHint(NVComplaintDraft::count(d.text)));
    m_send->setText(sendTitle());
    // Anything other than the Writing stage disables the button, so a second click during sending
    // does nothing.
    m_send->setEnabled(std::holds_alternative<ComplaintDesk::Writing>(m_desk->stage()) && !d.missing(m_signedIn));
}

// Starts from the desk's draft, so the category and the fields without a control keep their
// values. The change that follows leads to follow(), which updates hint and button but does not
// write into the fields outside a rebuild, so the cursor stays where it is.
void ComplaintSheet::writeDraft()
{
    if (!m_desk || !m_text)
        return;
    NVComplaintDraft d = m_desk->draft();
    d.text = m_text->text();
    if (m_name)
        d.name = m_name->text();
    if (m_email)
        d.email = m_email->text();
    if (m_reference)
        d.reference = m_reference->text();
    m_desk->setDraft(d);
}

// Sets the height of the scroll box first, then that of the whole sheet, which depends on it.
// Before the first build there is nothing to measure and it returns.
void ComplaintSheet::refit()
{
    if (!m_upper || !m_foot)
        return;
    // At the column's width: a size hint measures wrapped labels on one line's terms and comes out too tall.
    const auto measured = [](const QWidget* w) {
        return qreal(w->hasHeightForWidth() ? w->heightForWidth(kWidth) : w->sizeHint().height());
    };
    const qreal fields = measured(m_upper);
    const qreal footer = measured(m_foot);
    if (m_box) {
        // Example: fields of 700, a footer of 100 and a room of 776 give 776 - 100 - 80 = 596, so
        // the box scrolls. Fields of 500 would fit and get their full 500.
        const qreal height = fieldsHeight(fields, footer, m_room);
        m_box->setFixedHeight(int(height));
        // The line over the footer shows only while the form is cut off and scrolls; the extra 1
        // keeps a rounding difference from counting as that. It is set before the sheet's height
        // is taken, because the line is part of the footer.
        m_rule->setVisible(fields > height + 1);
    } else {
        // Without a scroll box nothing is cut off, so the line is never needed.
        m_rule->setVisible(false);
    }
    // As tall as its parts at its width: its least size would count the
    // buttons stacked as on a narrow sheet, a blank band under them.
    setFixedHeight(m_column->hasHeightForWidth() ? m_column->totalHeightForWidth(width()) : m_column->totalSizeHint().height());
}

} // namespace nv
