// The sheet through which a person writes to support: a topic, the message
// and, signed out, an address for the answer; then the ticket's reference and
// reply time, or the support address when the mail program opened instead.
// Signed in, it also lists the person's tickets, one thread open at a time,
// with a reply box. Everything lives in the shared help desk, so an unsent
// message survives closing the sheet.
#pragma once

#include "core/support/HelpDesk.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace nv {

class NVButton;
class NVField;
class SupportTextArea;
class TicketRow;

class HelpDeskSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 612;

    HelpDeskSheet(bool signedIn, HelpDesk& desk = HelpDesk::shared(), QWidget* parent = nullptr);
    // Over `window`, closing by itself; the sheet deletes itself once closed.
    static HelpDeskSheet* present(QWidget* window, bool signedIn);

    QWidget* form() const { return m_form; }
    QWidget* sentPart() const { return m_sent; }
    QWidget* mailPart() const { return m_mail; }
    QWidget* ticketList() const { return m_tickets; }
    QList<NVButton*> chips() const { return m_chips; }
    SupportTextArea* message() const { return m_message; }
    NVField* email() const { return m_email; }
    NVButton* sendButton() const { return m_send; }
    NVButton* notNowButton() const { return m_notNow; }
    QLabel* problemLine() const { return m_problem; }
    QScrollArea* scroller() const { return m_scroller; }
    const std::optional<QString>& openTicket() const { return m_openTicket; }
    // The row that opens a ticket's thread, and the thread's reply parts while open.
    TicketRow* ticketRow(const QString& id) const;
    SupportTextArea* replyBox() const { return m_replyBox; }
    NVButton* replyButton() const { return m_replyButton; }

    void toggleTicket(const QString& id);
    static QString senderLine(const NVTicketMessage& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    qint64 hours() const;
    void buildForm();
    QWidget* closingRow(QWidget* parent);
    void follow();
    void rebuildHead();
    void orderTabs();
    void rebuildChips();
    void rebuildTickets();
    void rebuildStagePart();
    QWidget* thread(const NVTicket& ticket, QWidget* parent);

    QPointer<HelpDesk> m_desk;
    bool m_signedIn;
    std::optional<QString> m_openTicket;
    QScrollArea* m_scroller;
    QVBoxLayout* m_column;
    QWidget* m_head;
    QWidget* m_form = nullptr;
    QWidget* m_chipHolder = nullptr;
    QList<NVButton*> m_chips;
    SupportTextArea* m_message = nullptr;
    NVField* m_email = nullptr;
    QLabel* m_problem = nullptr;
    NVButton* m_notNow = nullptr;
    NVButton* m_send = nullptr;
    QWidget* m_sent = nullptr;
    QWidget* m_mail = nullptr;
    QWidget* m_tickets = nullptr;
    SupportTextArea* m_replyBox = nullptr;
    NVButton* m_replyButton = nullptr;
    QMap<QString, TicketRow*> m_rows;
    // What the drawn parts were made from, so typing never rebuilds what holds the cursor.
    QString m_chipsKey, m_ticketsKey, m_stageKey;
    qint64 m_headHours = -1;
};

} // namespace nv
