/*
 * Carries a support request from the form to the backend and turns the outcome into a stage that
 * listeners read after changed(). open() loads topics and tickets, notReady() gates send(), and
 * took() moves the stage from Sending to Sent, back to Writing, or on to MailFallback. Backend
 * calls block, so inBackground() runs them on copies of the form's values and hands the result to
 * a second function that updates the desk. Replies run beside this, with m_replying as their own
 * busy mark.
 */
#include "core/support/HelpDesk.h"

#include "core/base/Async.h"
#include "core/base/Blanks.h"
#include "core/base/TextCut.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/shell/NVLinks.h"
#include "core/support/AppNoticesDesk.h"
#include "platform/UrlOpener.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace nv {

namespace {

// The codes a person can act on in the form; any other failure goes to mail.
bool staysInForm(const QString& code)
{
    return code == u"bad_email" || code == u"email_required" || code == u"bad_request" || code == u"rate_limited";
}

} // namespace

HelpDesk::HelpDesk(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    // Only the parts left empty are filled in, so a caller can replace one, such as the backend,
    // and keep the other defaults.
    if (!m_setup.backend)
        m_setup.backend = std::make_shared<LiveSupportBackend>();
    if (!m_setup.openURL)
        m_setup.openURL = [](const QUrl& url) { platform::openOutsideLink(url); };
    if (!m_setup.refreshNotices)
        m_setup.refreshNotices = [] { AppNoticesDesk::shared().refresh(true); };
    if (m_setup.supportAddress.isEmpty())
        m_setup.supportAddress = NVLinks::supportAddress();
}

HelpDesk& HelpDesk::shared()
{
    // Never deleted, so the desk stays valid while other static objects are destroyed at exit.
    static HelpDesk* desk = new HelpDesk;
    return *desk;
}

void HelpDesk::setTopic(const std::optional<NVSupportTopic>& topic)
{
    m_topic = topic;
    Q_EMIT changed();
}

void HelpDesk::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT changed();
}

void HelpDesk::setEmail(const QString& email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT changed();
}

void HelpDesk::setReplyText(const QString& text)
{
    if (m_replyText == text)
        return;
    m_replyText = text;
    Q_EMIT changed();
}

bool HelpDesk::fitsLength(const QString& text)
{
    // Trimming comes first, so five letters padded with ten spaces count as 5 and fail the minimum
    // of 10.
    const qsizetype count = graphemeCount(text.trimmed());
    return count >= kMinText && count <= kMaxText;
}

bool HelpDesk::looksLikeEmail(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("\\A[^\\s@]+@[^\\s@]+\\.[^\\s@]{2,}\\z"));
    return shape.match(text).hasMatch();
}

void HelpDesk::open(bool signedIn)
{
    m_problem.reset();
    Q_EMIT changed();
    struct Loaded {
        SupportResult<SupportBackend::Topics> topics;
        SupportResult<QList<NVTicket>> tickets;
    };
    inBackground(
        this,
        [backend = m_setup.backend, signedIn] {
            auto topics = backend->topics();
            // Signed out, this is a successful empty list rather than an error, so the second
            // function clears the tickets shown before.
            SupportResult<QList<NVTicket>> tickets = signedIn ? backend->tickets() : QList<NVTicket>{};
            return std::make_shared<Loaded>(Loaded{std::move(topics), std::move(tickets)});
        },
        [this](const std::shared_ptr<Loaded>& loaded) {
            // A failed or empty answer keeps the topics and hours already held, so the form still
            // has something to choose from.
            if (loaded->topics && !loaded->topics.value().topics.isEmpty()) {
                m_topics = loaded->topics.value().topics;
                m_hours = loaded->topics.value().hours.value_or(kDefaultHours);
            }
            if (loaded->tickets)
                m_tickets = loaded->tickets.value();
            Q_EMIT changed();
        });
    if (signedIn)
        m_setup.refreshNotices();
}

// Gives only the first obstacle, in the order topic, text, email. A signed-in person is never
// asked for an address.
std::optional<QString> HelpDesk::notReady(bool signedIn, const QString& language) const
{
    const InLanguage in{language};
    if (!m_topic)
        return nv::tr(QStringLiteral("mac.help.chooseTopic"), in);
    if (!fitsLength(m_text))
        return nv::tr(QStringLiteral("mac.help.tooShort"), QStringLiteral("10"), in);
    if (signedIn)
        return std::nullopt;
    if (!looksLikeEmail(Blanks::trimmed(m_email)))
        return nv::tr(QStringLiteral("mac.help.needEmail"), in);
    return std::nullopt;
}

void HelpDesk::send(bool signedIn, const QString& language)
{
    // Only a request in the Writing stage goes out, so a second press while Sending does nothing.
    // The notReady() text is dropped here; just its presence counts.
    if (!std::holds_alternative<Writing>(m_stage) || !m_topic || notReady(signedIn, NVLanguage::current()))
        return;
    m_stage = Sending{};
    m_problem.reset();
    Q_EMIT changed();
    const QString body = m_text.trimmed();
    const std::optional<QString> email = signedIn ? std::nullopt : std::optional(Blanks::trimmed(m_email));
    // Topic and body are copied now, so a mail fallback carries what was sent even if the form is
    // edited meanwhile.
    const NVSupportTopic topic = *m_topic;
    inBackground(
        this,
        [backend = m_setup.backend, topic, body, email, language] {
            return std::make_shared<SupportResult<SupportBackend::Created>>(
                backend->create(topic.id, body, email, language));
        },
        [this, topic, body](const std::shared_ptr<SupportResult<SupportBackend::Created>>& result) {
            took(*result, topic, body);
        });
}

QUrl HelpDesk::mailURL(const QString& address, const NVSupportTopic& topic, const QString& body)
{
    // The subject uses the English title whatever language the person reads.
    const QString subject = QStringLiteral("Norvale support: ") + topic.title(QStringLiteral("en"));
    const QUrl url = NVLinks::mail(address, subject, body);
    return url.isValid() ? url : QUrl(QStringLiteral("mailto:") + address);
}

void HelpDesk::took(const SupportResult<SupportBackend::Created>& result, const NVSupportTopic& topic,
                    const QString& body)
{
    if (result) {
        // An answer without hours leaves the earlier figure in place.
        if (result.value().hours)
            m_hours = result.value().hours;
        m_stage = Sent{result.value().ticket};
        m_tickets.prepend(result.value().ticket);
        // Only the text is cleared; topic and email stay until reset().
        m_text.clear();
        Q_EMIT changed();
        return;
    }
    // The text is kept here, so the person can correct the form and send again from Writing.
    if (staysInForm(result.error().code)) {
        m_stage = Writing{};
        m_problem = result.error().message;
        Q_EMIT changed();
        return;
    }
    const QUrl url = mailURL(m_setup.supportAddress, topic, body);
    // The stage keeps the link and is announced before the mail program is asked to open it.
    m_stage = MailFallback{url};
    Q_EMIT changed();
    m_setup.openURL(url);
}

void HelpDesk::reply(const NVTicket& ticket)
{
    const QString text = m_replyText.trimmed();
    // One reply at a time across all tickets, since they share m_replyText and m_replying.
    if (m_replying || !fitsLength(text))
        return;
    m_replying = ticket.id;
    Q_EMIT changed();
    inBackground(
        this,
        [backend = m_setup.backend, id = ticket.id, text] {
            return std::make_shared<SupportResult<NVTicket>>(backend->reply(id, text));
        },
        [this](const std::shared_ptr<SupportResult<NVTicket>>& result) {
            m_replying.reset();
            if (!*result) {
                // The typed reply is left in place for another try.
                m_problem = result->error().message;
                Q_EMIT changed();
                return;
            }
            m_replyText.clear();
            const NVTicket& updated = result->value();
            // The answer holds the updated ticket, which replaces the old one where it stands; a
            // ticket not in the list goes to the front.
            const auto it = std::find_if(m_tickets.begin(), m_tickets.end(),
                                         [&](const NVTicket& t) { return t.id == updated.id; });
            if (it != m_tickets.end())
                *it = updated;
            else
                m_tickets.prepend(updated);
            Q_EMIT changed();
        });
}

void HelpDesk::reset()
{
    // Clears the request only: topics, hours, tickets and the reply text stay.
    m_topic.reset();
    m_text.clear();
    m_email.clear();
    m_stage = Writing{};
    m_problem.reset();
    Q_EMIT changed();
}

} // namespace nv
