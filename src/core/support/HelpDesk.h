// The store behind the help sheet: the topics, the form of a new request, its
// sending as a ticket (or, when the engine cannot deliver it, as a mail the
// person's mail program opens already written), the person's tickets and
// replies in them. One shared desk, so an unsent message outlives the sheet.
// GUI thread only; the engine work runs in the background.
#pragma once

#include "core/support/SupportBackend.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <variant>

namespace nv {

class HelpDesk : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDefaultHours = 48;
    static constexpr int kMinText = 10;
    static constexpr int kMaxText = 4000;

    struct Writing {
        bool operator==(const Writing&) const = default;
    };
    struct Sending {
        bool operator==(const Sending&) const = default;
    };
    struct Sent {
        NVTicket ticket;
        bool operator==(const Sent&) const = default;
    };
    struct MailFallback {
        QUrl url;
        bool operator==(const MailFallback&) const = default;
    };
    using Stage = std::variant<Writing, Sending, Sent, MailFallback>;

    struct Setup {
        std::shared_ptr<const SupportBackend> backend;
        std::function<void(const QUrl&)> openURL;   // the outside-link opener by default
        std::function<void()> refreshNotices;       // the notices desk by default
        QString supportAddress;                     // the build's support mailbox by default
    };

    explicit HelpDesk(Setup setup = {}, QObject* parent = nullptr);
    static HelpDesk& shared();

    const std::optional<NVSupportTopic>& topic() const { return m_topic; }
    void setTopic(const std::optional<NVSupportTopic>& topic);
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const QString& email() const { return m_email; }
    void setEmail(const QString& email);
    const Stage& stage() const { return m_stage; }
    const QList<NVSupportTopic>& topics() const { return m_topics; }
    std::optional<qint64> hours() const { return m_hours; }
    const QList<NVTicket>& tickets() const { return m_tickets; }
    const std::optional<QString>& problem() const { return m_problem; }
    const QString& replyText() const { return m_replyText; }
    void setReplyText(const QString& text);
    const std::optional<QString>& replying() const { return m_replying; }
    const QString& supportAddress() const { return m_setup.supportAddress; }

    void open(bool signedIn);
    std::optional<QString> notReady(bool signedIn, const QString& language) const;
    void send(bool signedIn, const QString& language);
    void took(const SupportResult<SupportBackend::Created>& result, const NVSupportTopic& topic, const QString& body);
    void reply(const NVTicket& ticket);
    void reset();

    // Whether a message or reply trimmed has 10 to 4000 characters as a person counts them.
    static bool fitsLength(const QString& text);
    static bool looksLikeEmail(const QString& text);
    // The request as a mail to support, for when the engine cannot take it.
    static QUrl mailURL(const QString& address, const NVSupportTopic& topic, const QString& body);

Q_SIGNALS:
    void changed();

private:
    Setup m_setup;
    std::optional<NVSupportTopic> m_topic;
    QString m_text;
    QString m_email;
    Stage m_stage = Writing{};
    QList<NVSupportTopic> m_topics = NVSupportTopic::builtIn();
    std::optional<qint64> m_hours = kDefaultHours;
    QList<NVTicket> m_tickets;
    std::optional<QString> m_problem;
    QString m_replyText;
    std::optional<QString> m_replying;
};

} // namespace nv
