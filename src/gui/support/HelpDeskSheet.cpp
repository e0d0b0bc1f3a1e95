/*
 * Draws the support dialog from the state of a HelpDesk object and passes typing, topic choices
 * and button clicks back to it. The desk's changed signal runs follow(), which brings the widgets
 * into line with that state. The head, topic chips, result part and ticket list are made again
 * only when a value or key describing their content differs from the last one drawn, while the
 * form's fields are updated in place. Which ticket is open is kept here rather than in the desk.
 * The fixed widgets must exist before the first follow().
 */
#include "gui/support/HelpDeskSheet.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScrollArea.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/support/SupportLabels.h"
#include "gui/support/SupportTextArea.h"
#include "gui/support/TicketRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace nv {

namespace {

using SupportLabels::wrapped;

constexpr NVButtonStyle kRegular{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true};

// Only ids in the known list become a text key; another id is returned as it is, so an unfamiliar
// topic still shows something.
QString topicText(const QString& id)
{
    return NVSupportTopic::known().contains(id) ? nv::tr(QStringLiteral("mac.help.topic.") + id) : id;
}

// With 24 and "mac.help.quote" this gives the within text filled with "24", one space, then the
// quote text. `tail` is a whole text key, not a text.
QString withinHours(qint64 hours, const char* tail)
{
    return nv::tr(QStringLiteral("mac.help.within"), QString::number(hours)) + u' ' + nv::tr(QString::fromLatin1(tail));
}

QString messageHint()
{
    return nv::tr(QStringLiteral("mac.help.messageHint"), QString::number(HelpDesk::kMinText),
                  QString::number(HelpDesk::kMaxText));
}

} // namespace

// The steps lean on each other: buildForm() reads m_head's parent and adds to m_column, and
// follow() writes to what was built before it. The order of adding is the order on screen: head,
// form, sent part, mail part, tickets. m_signedIn is fixed here, so signing in or out needs a new
// sheet.
HelpDeskSheet::HelpDeskSheet(bool signedIn, HelpDesk& desk, QWidget* parent)
    : QDialog(parent)
    , m_desk(&desk)
    , m_signedIn(signedIn)
{
    setObjectName(QStringLiteral("nv.help"));
    setWindowTitle(nv::tr(QStringLiteral("mac.help.title")));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    nvFill(this, NVRoleKey::canvas);
    nvRoot(this);

    auto* outer = nvVStack(0, {}, this);
    m_scroller = new QScrollArea(this);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(m_scroller);
    auto* content = new QWidget(m_scroller);
    // The kit's column: a control Tab reaches below the fold scrolls into view.
    nvPlainScroll(m_scroller, content);
    // Not even a click gives it focus: with that, Tab from the last button passed over the topics.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_column = nvVStack(16, {32, 32, 32, 32}, content);

    m_head = new QWidget(content);
    nvVStack(0, {}, m_head);
    m_column->addWidget(m_head);
    buildForm();
    m_sent = new QWidget(content);
    m_mail = new QWidget(content);
    m_tickets = new QWidget(content);
    nvVStack(8, {}, m_sent);
    nvVStack(8, {}, m_mail);
    nvVStack(8, {}, m_tickets);
    m_column->addWidget(m_sent);
    m_column->addWidget(m_mail);
    m_column->addWidget(m_tickets);
    m_column->addStretch(1);
    // Hidden by hand, because rebuildStagePart() returns early when its key is empty, as
    // m_stageKey is at the start, and would not hide them for a new message.
    m_sent->hide();
    m_mail->hide();

    connect(&desk, &HelpDesk::changed, this, &HelpDeskSheet::follow);
    follow();
}

// Does not block: open() shows the sheet and returns at once. The returned pointer must not be
// used after the sheet has closed.
HelpDeskSheet* HelpDeskSheet::present(QWidget* window, bool signedIn)
{
    auto* sheet = new HelpDeskSheet(signedIn, HelpDesk::shared(), window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

// The desk is opened on showing, not on construction, so a sheet that is built but not shown does
// not open it. Qt also sends this event when a minimised window is restored, so one sheet can open
// the desk more than once.
void HelpDeskSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_desk)
        m_desk->open(m_signedIn);
}

qint64 HelpDeskSheet::hours() const
{
    return m_desk ? m_desk->hours().value_or(HelpDesk::kDefaultHours) : HelpDesk::kDefaultHours;
}

// Makes the form's widgets once; follow() sets what changes in them. The handlers test m_desk
// because the QPointer turns null if the desk is destroyed before the sheet. Signed in, m_email
// stays null, and its users test for that.
void HelpDeskSheet::buildForm()
{
    m_form = new QWidget(m_head->parentWidget());
    // Room at the sides for the text box's focus ring.
    auto* rows = nvVStack(12, {6, 0, 6, 0}, m_form);
    QLabel* caption = wrapped(SupportLabels::heading(), NVRoleKey::text, m_form);
    caption->setText(nv::tr(QStringLiteral("mac.help.topicLabel")));
    rows->addWidget(caption);
    m_chipHolder = new QWidget(m_form);
    new NVFlowLayout(8, 8, m_chipHolder);
    m_chipHolder->setAccessibleName(caption->text());
    rows->addWidget(m_chipHolder);

    m_message = new SupportTextArea(nv::tr(QStringLiteral("mac.help.message")), messageHint(), m_form);
    connect(m_message, &SupportTextArea::textChanged, this, [this] {
        if (m_desk)
            m_desk->setText(m_message->text());
    });
    rows->addWidget(m_message);
    if (!m_signedIn) {
        m_email = new NVField(nv::tr(QStringLiteral("mac.help.email")), QStringLiteral("you@example.com"),
                              nv::tr(QStringLiteral("mac.help.emailHint")), false, m_form);
        connect(m_email, &NVField::textChanged, this, [this](const QString& text) {
            if (m_desk)
                m_desk->setEmail(text);
        });
        m_email->holdUnsent();
        rows->addWidget(m_email);
    }
    QLabel* privacy = wrapped(sized(NV::Typography::callout, 12), NVRoleKey::text3, m_form);
    privacy->setText(nv::tr(QStringLiteral("mac.help.privacy")));
    rows->addWidget(privacy);
    m_problem = wrapped(NV::Typography::callout, NVRoleKey::text, m_form);
    rows->addWidget(m_problem);

    auto* buttons = nvHStack(12);
    m_notNow = new NVButton(nv::tr(QStringLiteral("common.notNow")), kRegular, m_form);
    // Rejecting closes the sheet without calling the desk, so a half-written message stays there.
    connect(m_notNow, &QAbstractButton::clicked, this, &QDialog::reject);
    m_send = new NVButton(QString(), kRegular, m_form);
    connect(m_send, &QAbstractButton::clicked, this, [this] {
        if (m_desk)
            m_desk->send(m_signedIn, NVLanguage::current());
    });
    buttons->addWidget(m_notNow, 1);
    buttons->addWidget(m_send, 1);
    rows->addLayout(buttons);
    m_column->addWidget(m_form);
}

// Makes a new pair of buttons on each call, since the sent and mail parts each need their own and
// are emptied when the stage changes. Both buttons reset the desk; Done also closes the sheet.
QWidget* HelpDeskSheet::closingRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* line = nvHStack(12, {}, row);
    auto* another = new NVButton(nv::tr(QStringLiteral("mac.help.another")), kRegular, row);
    another->setObjectName(QStringLiteral("nv.help.another"));
    connect(another, &QAbstractButton::clicked, this, [this] {
        if (m_desk)
            m_desk->reset();
    });
    auto* done = new NVButton(nv::tr(QStringLiteral("common.done")), kRegular, row);
    done->setObjectName(QStringLiteral("nv.help.done"));
    connect(done, &QAbstractButton::clicked, this, [this] {
        // Closes first, so a redraw set off by reset() happens out of sight. The sheet still
        // exists on the next line, because Qt carries out delete-on-close later, from the event
        // loop.
        accept();
        if (m_desk)
            m_desk->reset();
    });
    line->addWidget(another, 1);
    line->addWidget(done, 1);
    return row;
}

// Runs at construction, on the desk's changed signal and from toggleTicket(). The rebuilds come
// first because orderTabs() and the reply lines at the end use the widgets they make. It has to be
// repeatable without side effects, since typing goes to the desk and can lead straight back here.
void HelpDeskSheet::follow()
{
    if (!m_desk)
        return;
    rebuildHead();
    rebuildChips();
    rebuildStagePart();
    rebuildTickets();

    const bool sending = std::holds_alternative<HelpDesk::Sending>(m_desk->stage());
    const bool form = sending || std::holds_alternative<HelpDesk::Writing>(m_desk->stage());
    m_form->setVisible(form);
    // SupportTextArea::setText() does nothing when the text is equal, which keeps the cursor in
    // place while the person types. The email field gets the same test by hand.
    m_message->setText(m_desk->text());
    if (m_email && m_email->text() != m_desk->email())
        m_email->setText(m_desk->email());
    m_problem->setVisible(m_desk->problem().has_value());
    m_problem->setText(m_desk->problem().value_or(QString()));
    // No value means the message can go. Sending gives the sending label, disabled; a reason
    // becomes the label itself, disabled; neither gives the send label, enabled.
    const std::optional<QString> reason = m_desk->notReady(m_signedIn, NVLanguage::current());
    m_send->setText(sending ? nv::tr(QStringLiteral("mac.help.sending"))
                            : reason.value_or(nv::tr(QStringLiteral("mac.help.send"))));
    m_send->setEnabled(!sending && !reason);

    orderTabs();
    // The reply text is not part of m_ticketsKey, so typing a reply does not rebuild the thread
    // and the button's state has to be renewed here. The pointer is null while no thread is open.
    if (m_replyButton) {
        const bool fits = HelpDesk::fitsLength(m_desk->replyText());
        m_replyButton->setEnabled(!m_desk->replying() && fits);
        if (m_replyBox)
            m_replyBox->setText(m_desk->replyText());
    }
}

void HelpDeskSheet::rebuildHead()
{
    // m_headHours starts at -1, which lets the first call draw the head; later calls draw it only
    // when the hours differ.
    if (m_headHours == hours())
        return;
    m_headHours = hours();
    QLayout* layout = m_head->layout();
    nvEmpty(layout);
    layout->addWidget(new QuobiSheetHead(QStringLiteral("quobi_17_waving_hello"), nv::tr(QStringLiteral("mac.help.title")),
                                         withinHours(hours(), "mac.help.person"), std::nullopt, 64, m_head));
}

// A chip's style is fixed when it is made, so a new choice replaces the chips just as a new list
// of topics does.
void HelpDeskSheet::rebuildChips()
{
    // The separators keep the fields apart: without them id "ab" with label "c" and id "a" with
    // label "bc" would give the same key. The chosen topic goes last, so choosing another one
    // changes the key too.
    QString key;
    for (const NVSupportTopic& t : m_desk->topics())
        key += t.id + u'\x1f' + t.label.value_or(QString()) + u'\x1e';
    if (m_desk->topic())
        key += m_desk->topic()->id + u'\x1f' + m_desk->topic()->label.value_or(QString());
    if (key == m_chipsKey)
        return;
    m_chipsKey = key;
    // Noted before the chips are deleted. With focus elsewhere the cast gives null, indexOf()
    // gives -1 and focus is left alone below.
    QWidget* focused = focusWidget();
    const int focusedChip = m_chips.indexOf(qobject_cast<NVButton*>(focused));
    qDeleteAll(m_chips);
    m_chips.clear();
    auto* flow = static_cast<NVFlowLayout*>(m_chipHolder->layout());
    for (const NVSupportTopic& topic : m_desk->topics()) {
        const bool chosen = m_desk->topic() == topic;
        auto* chip = new NVButton(topic.title(NVLanguage::current()),
                                  {chosen ? NVButtonStyle::Kind::primary : NVButtonStyle::Kind::secondary,
                                   NVButtonStyle::Size::compact, false},
                                  m_chipHolder);
        chip->setObjectName(QStringLiteral("nv.help.topic.") + topic.id);
        // Checkable only so assistive technologies read the chosen one as selected.
        chip->setCheckable(true);
        chip->setChecked(chosen);
        // Captures a copy of the topic, so the handler does not depend on the desk's list staying
        // as it was.
        connect(chip, &QAbstractButton::clicked, this, [this, topic] {
            if (m_desk)
                m_desk->setTopic(topic);
        });
        flow->addWidget(chip);
        m_chips << chip;
    }
    // Keyboard focus stays on the chip that was just chosen.
    if (focusedChip >= 0 && focusedChip < m_chips.size())
        m_chips[focusedChip]->setFocus(Qt::OtherFocusReason);
}

// Parts made again later would go to the end of the tab chain: the order is set whole, top to bottom.
void HelpDeskSheet::orderTabs()
{
    QList<QWidget*> chain(m_chips.begin(), m_chips.end());
    chain << m_message->editor();
    if (m_email)
        chain << m_email->input();
    chain << m_notNow << m_send;
    for (QWidget* part : {m_sent, m_mail})
        for (NVButton* b : part->findChildren<NVButton*>())
            chain << b;
    // Signed out, m_rows is empty and no ticket adds anything. The open ticket's reply parts come
    // right after its own row, ahead of the next ticket.
    for (const NVTicket& t : m_desk->tickets()) {
        if (TicketRow* row = m_rows.value(t.id))
            chain << row;
        if (m_openTicket == t.id && m_replyBox)
            chain << m_replyBox->editor() << m_replyButton;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// While the person writes or the message is being sent, the key is empty and both parts end up
// emptied and hidden. With reference R1 and 24 hours it is "sent:R1:24", so a change of the hours
// redraws the sent part as well.
void HelpDeskSheet::rebuildStagePart()
{
    QString key;
    if (const auto* sent = std::get_if<HelpDesk::Sent>(&m_desk->stage()))
        key = QStringLiteral("sent:") + sent->ticket.ref + u':' + QString::number(hours());
    else if (std::holds_alternative<HelpDesk::MailFallback>(m_desk->stage()))
        key = QStringLiteral("mail");
    if (key == m_stageKey)
        return;
    m_stageKey = key;
    for (QWidget* part : {m_sent, m_mail}) {
        nvEmpty(part->layout());
        part->hide();
    }
    const NVTextStyle callout = NV::Typography::callout;
    if (const auto* sent = std::get_if<HelpDesk::Sent>(&m_desk->stage())) {
        // The last argument makes the text selectable, so the reference can be copied; the support
        // address in the mail part gets the same.
        QLabel* lead = wrapped(SupportLabels::heading(), NVRoleKey::text, m_sent, true);
        lead->setText(nv::tr(QStringLiteral("mac.help.sentLead"), sent->ticket.ref));
        lead->setObjectName(QStringLiteral("nv.help.sentLead"));
        QLabel* within = wrapped(callout, NVRoleKey::text2, m_sent);
        within->setText(withinHours(hours(), "mac.help.quote"));
        QLabel* person = wrapped(callout, NVRoleKey::text2, m_sent);
        person->setText(nv::tr(QStringLiteral("mac.help.onlyPerson")));
        for (QWidget* w : {static_cast<QWidget*>(lead), static_cast<QWidget*>(within), static_cast<QWidget*>(person),
                           closingRow(m_sent)})
            m_sent->layout()->addWidget(w);
        m_sent->show();
    } else if (!key.isEmpty()) {
        QLabel* lead = wrapped(SupportLabels::heading(), NVRoleKey::text, m_mail);
        lead->setText(nv::tr(QStringLiteral("mac.help.mailLead")));
        QLabel* text = wrapped(callout, NVRoleKey::text2, m_mail, true);
        text->setText(nv::tr(QStringLiteral("mac.help.mailText"), m_desk->supportAddress()));
        text->setObjectName(QStringLiteral("nv.help.mailText"));
        for (QWidget* w : {static_cast<QWidget*>(lead), static_cast<QWidget*>(text), closingRow(m_mail)})
            m_mail->layout()->addWidget(w);
        m_mail->show();
    }
}

QString HelpDeskSheet::senderLine(const NVTicketMessage& message)
{
    QString line = nv::tr(message.fromYou ? QStringLiteral("mac.help.fromYou") : QStringLiteral("mac.help.fromUs"));
    if (message.at)
        line += QStringLiteral(" · ") + NVFormat::pattern(*message.at, QStringLiteral("EEE d MMM")) + u' '
            + NVFormat::pattern(*message.at, QStringLiteral("HH:mm"));
    return line;
}

// With "a" open, "a" again leaves no thread open and "b" leaves just "b". The desk takes no part
// in this, so follow() is called directly.
void HelpDeskSheet::toggleTicket(const QString& id)
{
    m_openTicket = m_openTicket == id ? std::nullopt : std::optional(id);
    follow();
}

// Null for an unknown id, and for every id while the list is hidden, as m_rows is then empty.
TicketRow* HelpDeskSheet::ticketRow(const QString& id) const
{
    return m_rows.value(id);
}

void HelpDeskSheet::rebuildTickets()
{
    const bool shown = m_signedIn && !m_desk->tickets().isEmpty();
    // One open ticket t1 with reference R1, topic "other" and a message m1 of 5 characters, its
    // thread unfolded and no reply under way, gives "1t1||t1:R1:other:0/m15".
    QString key = QString::number(shown) + m_openTicket.value_or(QString()) + u'|' + m_desk->replying().value_or(QString());
    for (const NVTicket& t : m_desk->tickets()) {
        key += u'|' + t.id + u':' + t.ref + u':' + t.topic + u':' + QString::number(t.closed());
        for (const NVTicketMessage& m : t.messages)
            key += u'/' + m.id + QString::number(m.text.size());
    }
    if (key == m_ticketsKey)
        return;
    m_ticketsKey = key;
    // Focus is noted before the old widgets go and given back by ticket id, so it stays with the
    // same ticket even if the order changes.
    const bool hadReplyFocus = m_replyBox && m_replyBox->editor()->hasFocus();
    const QString focusedRow = m_rows.key(qobject_cast<TicketRow*>(focusWidget()));
    QLayout* layout = m_tickets->layout();
    nvEmpty(layout);
    m_rows.clear();
    // Cleared before the early return below, because follow(), orderTabs() and the reply handler
    // test these pointers to learn whether a thread is open.
    m_replyBox = nullptr;
    m_replyButton = nullptr;
    // The first call always gets this far, as the key holds at least "0|" while m_ticketsKey
    // starts empty. That is what hides the list when there is nothing to show.
    m_tickets->setVisible(shown);
    if (!shown)
        return;
    auto* rule = new NVHairline(Qt::Horizontal, m_tickets);
    layout->addWidget(rule);
    QLabel* title = wrapped(SupportLabels::heading(), NVRoleKey::text, m_tickets);
    title->setText(nv::tr(QStringLiteral("mac.help.yourTickets")));
    layout->addWidget(title);
    for (const NVTicket& ticket : m_desk->tickets()) {
        auto* entry = new QWidget(m_tickets);
        auto* rows = nvVStack(4, {0, 4, 0, 4}, entry);
        const QString state = nv::tr(ticket.closed() ? QStringLiteral("mac.help.closed") : QStringLiteral("mac.help.open"));
        auto* row = new TicketRow(ticket.ref + QStringLiteral(" · ") + topicText(ticket.topic), state, entry);
        row->setObjectName(QStringLiteral("nv.help.ticket.") + ticket.id);
        row->setCheckable(true);
        row->setChecked(m_openTicket == ticket.id);
        connect(row, &QAbstractButton::clicked, this, [this, id = ticket.id] { toggleTicket(id); });
        m_rows.insert(ticket.id, row);
        rows->addWidget(row);
        if (m_openTicket == ticket.id)
            rows->addWidget(thread(ticket, entry));
        layout->addWidget(entry);
    }
    if (TicketRow* row = m_rows.value(focusedRow))
        row->setFocus(Qt::OtherFocusReason);
    if (hadReplyFocus && m_replyBox)
        m_replyBox->setFocus(Qt::OtherFocusReason);
}

// Sets m_replyBox and m_replyButton as it builds. They hold the parts of one thread, so it may run
// for at most one ticket per rebuild; the caller's test against m_openTicket sees to that.
QWidget* HelpDeskSheet::thread(const NVTicket& ticket, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* rows = nvVStack(8, {12, 0, 6, 0}, box);
    for (const NVTicketMessage& message : ticket.messages) {
        auto* block = new QWidget(box);
        auto* lines = nvVStack(2, {}, block);
        QLabel* sender = wrapped(sized(NV::Typography::callout, 12), NVRoleKey::text3, block);
        sender->setText(senderLine(message));
        QLabel* text = wrapped(NV::Typography::callout, NVRoleKey::text, block, true);
        text->setText(message.text);
        lines->addWidget(sender);
        lines->addWidget(text);
        rows->addWidget(block);
    }
    m_replyBox = new SupportTextArea(nv::tr(QStringLiteral("mac.help.reply")), messageHint(), box);
    // Filled before connecting, so putting back the desk's own text is not reported to it as
    // typing.
    m_replyBox->setText(m_desk->replyText());
    connect(m_replyBox, &SupportTextArea::textChanged, this, [this] {
        if (m_desk && m_replyBox)
            m_desk->setReplyText(m_replyBox->text());
    });
    rows->addWidget(m_replyBox);
    // Only the thread whose reply is under way says it is sending, but the button is disabled
    // while a reply to any ticket is going out.
    const bool mine = m_desk->replying() == ticket.id;
    m_replyButton = new NVButton(nv::tr(mine ? QStringLiteral("mac.help.sending") : QStringLiteral("mac.help.sendReply")),
                                 {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false}, box);
    m_replyButton->setObjectName(QStringLiteral("nv.help.sendReply"));
    m_replyButton->setEnabled(!m_desk->replying() && HelpDesk::fitsLength(m_desk->replyText()));
    connect(m_replyButton, &QAbstractButton::clicked, this, [this, ticket] {
        if (m_desk)
            m_desk->reply(ticket);
    });
    rows->addWidget(m_replyButton, 0, Qt::AlignLeft);
    return box;
}

} // namespace nv
