/*
 * Answers the account's help ops out of JSON lists held in memory. The constructor fills in the
 * topics and registers one handler per op through a shared wrapper, which checks the engine's
 * version, takes the lock and looks for a refusal before the op's own code runs. Setters and
 * getters take the same lock, so a test and the server's thread see whole states. New tickets and
 * complaints go to the front of their lists, notices to the end. The legal record is held twice,
 * here and in the desks' legal view, and both copies change together.
 */
#include "tools/engine-sim/HelpEngine.h"

#include "tools/engine-sim/DeskEngine.h"

#include <QDateTime>

namespace nv::sim {

namespace {

const QString kAccount = QStringLiteral("account");
// In seconds, the unit of now(), so a time plus 2 * kDay lies 172800 seconds later.
constexpr double kDay = 86400;

QJsonObject message(const QString& id, const QString& from, const QString& text, double at)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("from"), from}, {QStringLiteral("text"), text},
            {QStringLiteral("at"), at}};
}

} // namespace

HelpEngine::HelpEngine(EngineSim& sim, DeskEngine& desks)
    : m_sim(sim)
    , m_desks(desks)
{
    for (const char* id : {"sign_in", "payment", "refund", "blocking", "device", "account", "other"})
        m_topics.append(QJsonObject{{QStringLiteral("id"), QLatin1String(id)}});
    // Comes after the topics are filled in, because a registered handler may read them from the
    // server's thread.
    install();
}

HelpEngine::~HelpEngine()
{
    // The handlers hold a bare `this`, so the server is stopped before the members they use are
    // destroyed.
    m_sim.stop();
}

// Leaving out `hours` sets them back to 24, since the default is stored like a given value.
void HelpEngine::setTopics(const QJsonArray& topics, const QJsonValue& hours)
{
    QMutexLocker locker(&m_lock);
    m_topics = topics;
    m_hours = hours;
}

// Replaces the whole list but leaves m_serial alone: the next created ticket is numbered by the
// earlier support-create calls, not by what this list holds.
void HelpEngine::setTickets(const QJsonArray& tickets)
{
    QMutexLocker locker(&m_lock);
    m_tickets = tickets;
}

QJsonArray HelpEngine::tickets() const
{
    QMutexLocker locker(&m_lock);
    return m_tickets;
}

void HelpEngine::setNotices(const QJsonArray& notices)
{
    QMutexLocker locker(&m_lock);
    m_notices = notices;
}

QJsonArray HelpEngine::notices() const
{
    QMutexLocker locker(&m_lock);
    return m_notices;
}

QJsonArray HelpEngine::complaints() const
{
    QMutexLocker locker(&m_lock);
    return m_complaints;
}

// Reads the desks' view, changes one key and writes it back, so the view's other members stay.
// Holding m_lock throughout keeps legal-accept, which does the same, from slipping in between. The
// desks are called with the lock held, so they must not call back into this class.
void HelpEngine::setLegalRequired(const QJsonObject& record)
{
    QMutexLocker locker(&m_lock);
    m_legalRequired = record;
    QJsonObject view = m_desks.legal();
    if (record.isEmpty())
        view.remove(QStringLiteral("legal_required"));
    else
        view.insert(QStringLiteral("legal_required"), record);
    m_desks.setLegal(view);
}

// Zero or a negative value goes back to the system clock, as now() tests for more than 0.
void HelpEngine::setNow(double now)
{
    QMutexLocker locker(&m_lock);
    m_now = now;
}

double HelpEngine::now() const
{
    return m_now > 0 ? m_now : double(QDateTime::currentSecsSinceEpoch());
}

// The refusal is found before the op's own code runs, so a refused op leaves tickets, notices and
// complaints as they were.
void HelpEngine::refuse(const QString& op, const QString& code, const QString& message)
{
    QMutexLocker locker(&m_lock);
    m_refusals.add(kAccount, op, code, message);
}

void HelpEngine::clearRefusals()
{
    QMutexLocker locker(&m_lock);
    m_refusals.clear();
}

// The serial is raised first, so the first ticket has n = 1: id "tk_1", ref "NV-4101" and one
// message "msg_1_0". The time is read once, so the ticket and its message carry the same moment
// and the reply is due exactly two days after it.
QJsonObject HelpEngine::ticketFor(const QMap<QString, QString>& items)
{
    const int n = ++m_serial;
    const double t = now();
    return {{QStringLiteral("id"), QStringLiteral("tk_%1").arg(n)},
            {QStringLiteral("ref"), QStringLiteral("NV-%1").arg(4100 + n)},
            {QStringLiteral("topic"), items.value(QStringLiteral("topic"))},
            {QStringLiteral("status"), QStringLiteral("open")},
            {QStringLiteral("created_at"), t},
            {QStringLiteral("reply_due_at"), t + 2 * kDay},
            {QStringLiteral("messages"),
             QJsonArray{message(QStringLiteral("msg_%1_0").arg(n), QStringLiteral("you"),
                                items.value(QStringLiteral("text")), t)}}};
}

void HelpEngine::install()
{
    // `since` is the first engine version that knows the op, 0 for no limit. The version is read
    // at each request and comes first, so an engine that is too old says unknown_op even where a
    // refusal is set. The op's code then runs with m_lock held, and as the mutex is not recursive
    // it must use the members directly and never the locking getters or setters.
    const auto on = [this](const QString& op, qint64 since, std::function<Answer(const Request&)> answer) {
        m_sim.setHandler(kAccount, op, [this, op, since, answer](const Request& request) {
            if (m_sim.version() < since)
                return Answer::error(QStringLiteral("unknown_op"));
            QMutexLocker locker(&m_lock);
            if (auto refused = m_refusals.find(kAccount, op))
                return *refused;
            return answer(request);
        });
    };

    on(QStringLiteral("support-topics"), 0, [this](const Request&) {
        return Answer::ok({{QStringLiteral("topics"), m_topics}, {QStringLiteral("reply_within_hours"), m_hours}});
    });
    on(QStringLiteral("support-tickets"), 0,
       [this](const Request&) { return Answer::ok({{QStringLiteral("tickets"), m_tickets}}); });
    // The text needs 10 characters without its outer spaces, though it is kept as it was sent. The
    // topic must not be empty but is not compared with m_topics. The check stands before
    // ticketFor(), so a refused request uses up no serial.
    on(QStringLiteral("support-create"), 0, [this](const Request& request) {
        if (request.items.value(QStringLiteral("text")).trimmed().size() < 10
            || request.items.value(QStringLiteral("topic")).isEmpty())
            return Answer::refused(QStringLiteral("bad_request"), QStringLiteral("Write a little more."));
        const QJsonObject ticket = ticketFor(request.items);
        m_tickets.prepend(ticket);
        return Answer::ok({{QStringLiteral("ticket"), ticket}, {QStringLiteral("reply_within_hours"), m_hours}});
    });
    // Adds two messages and a notice, numbered by the length of the thread at that moment. For
    // "tk_1" with one message these are "msg_tk_1_1" for the user, "msg_tk_1_2" for support and
    // "nt_reply_tk_1_3" for the notice.
    on(QStringLiteral("support-reply"), 0, [this](const Request& request) {
        const QString id = request.items.value(QStringLiteral("id"));
        for (qsizetype i = 0; i < m_tickets.size(); ++i) {
            QJsonObject ticket = m_tickets[i].toObject();
            if (ticket.value(QStringLiteral("id")).toString() != id)
                continue;
            QJsonArray messages = ticket.value(QStringLiteral("messages")).toArray();
            const double t = now();
            messages.append(message(QStringLiteral("msg_%1_%2").arg(id).arg(messages.size()), QStringLiteral("you"),
                                    request.items.value(QStringLiteral("text")), t));
            const QString answer = QStringLiteral("Thank you, we are looking into it and write again soon.");
            // Support's answer is dated a second later, so sorting by time keeps it behind the
            // message it answers.
            messages.append(message(QStringLiteral("msg_%1_%2").arg(id).arg(messages.size()), QStringLiteral("support"),
                                    answer, t + 1));
            ticket.insert(QStringLiteral("messages"), messages);
            // `ticket` is a copy taken out of the array, so without this the new messages would be
            // lost after the reply.
            m_tickets[i] = ticket;
            m_notices.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("nt_reply_%1_%2").arg(id).arg(messages.size())},
                                         {QStringLiteral("kind"), QStringLiteral("support.reply")},
                                         {QStringLiteral("title"), ticket.value(QStringLiteral("ref"))},
                                         {QStringLiteral("body"), answer},
                                         {QStringLiteral("created_at"), t + 1},
                                         {QStringLiteral("data"), QJsonObject{{QStringLiteral("ticket"), id}}}});
            return Answer::ok({{QStringLiteral("ticket"), ticket}});
        }
        return Answer::refused(QStringLiteral("not_found"), QStringLiteral("That ticket is not on your account."));
    });

    on(QStringLiteral("notices"), 0,
       [this](const Request&) { return Answer::ok({{QStringLiteral("notices"), m_notices}}); });
    // An unknown id is answered with ok too, and reading a notice again moves its read_at to the
    // new time.
    on(QStringLiteral("notice-read"), 0, [this](const Request& request) {
        const QString id = request.items.value(QStringLiteral("id"));
        for (qsizetype i = 0; i < m_notices.size(); ++i) {
            QJsonObject n = m_notices[i].toObject();
            if (n.value(QStringLiteral("id")).toString() == id) {
                n.insert(QStringLiteral("read_at"), now());
                m_notices[i] = n;
            }
        }
        return Answer::ok();
    });

    // Two categories are accepted. The text is counted with its outer spaces here, whereas
    // support-create trims first.
    on(QStringLiteral("complaint"), 36, [this](const Request& request) {
        const QString category = request.items.value(QStringLiteral("category"));
        if ((category != u"consumer" && category != u"personal_data")
            || request.items.value(QStringLiteral("text")).size() < 10)
            return Answer::refused(QStringLiteral("bad_request"), QStringLiteral("Tell us a little more."));
        const double t = now();
        // Numbered by the length of the list, so it has to be read before the prepend below: the
        // first complaint is GRV-2601, the second GRV-2602. The numbers stay unique because
        // complaints are never removed.
        const QString ticket = QStringLiteral("GRV-%1").arg(2600 + m_complaints.size() + 1);
        const QString email = request.items.value(QStringLiteral("email"));
        const QString contact = email.isEmpty() ? QStringLiteral("s***@example.com")
                                                : email.left(1) + QStringLiteral("***") + email.mid(email.indexOf(u'@'));
        QJsonObject receipt{
            {QStringLiteral("ticket"), ticket},
            {QStringLiteral("received_at"), t},
            {QStringLiteral("reply_by"), t + 15 * kDay},
            {QStringLiteral("acknowledgement"),
             QStringLiteral("Our grievance officer has your complaint and answers within 15 days.")},
            {QStringLiteral("category_label"),
             category == u"consumer" ? QStringLiteral("Consumer complaint") : QStringLiteral("Personal data")},
            {QStringLiteral("text"), request.items.value(QStringLiteral("text"))},
            {QStringLiteral("contact_masked"), contact},
            {QStringLiteral("ack_sent_to"), contact}};
        // Optional items are copied only if they were sent, so the receipt has no empty members
        // for them.
        for (const char* key : {"name", "reference"})
            if (request.items.contains(QLatin1String(key)))
                receipt.insert(QLatin1String(key), request.items.value(QLatin1String(key)));
        // The kept record is shorter than the receipt: text and contact are not in it, so a later
        // "complaints" does not return them.
        m_complaints.prepend(QJsonObject{{QStringLiteral("id"), ticket},
                                         {QStringLiteral("received_at"), t},
                                         {QStringLiteral("status"), QStringLiteral("received")},
                                         {QStringLiteral("reply_by"), t + 15 * kDay}});
        return Answer::ok(receipt);
    });
    on(QStringLiteral("complaints"), 36,
       [this](const Request&) { return Answer::ok({{QStringLiteral("complaints"), m_complaints}}); });

    on(QStringLiteral("legal-accept"), 36, [this](const Request& request) {
        // A key the record lacks asks for nothing: if it names only terms "3", a request with
        // terms "3" passes without any privacy item.
        const auto matches = [&](const char* key) {
            const QJsonValue wanted = m_legalRequired.value(QLatin1String(key));
            return wanted.isUndefined() || wanted.toString() == request.items.value(QLatin1String(key));
        };
        // With no record waiting, agreeing succeeds whatever was sent. On a mismatch the record in
        // force goes along with the refusal, so the caller learns which versions to show next.
        if (!m_legalRequired.isEmpty() && (!matches("terms") || !matches("privacy")))
            return Answer::refused(QStringLiteral("legal_version_mismatch"),
                                   QStringLiteral("A newer version came out meanwhile."),
                                   {{QStringLiteral("legal_required"), m_legalRequired}});
        // Both copies are cleared, or the legal view would go on asking for what was just
        // accepted.
        m_legalRequired = {};
        QJsonObject view = m_desks.legal();
        view.remove(QStringLiteral("legal_required"));
        m_desks.setLegal(view);
        return Answer::ok();
    });
}

} // namespace nv::sim
