#include "tools/engine-sim/DeskEngine.h"

#include "tools/engine-sim/GrowthEngine.h"

namespace nv::sim {

DeskEngine::DeskEngine(EngineSim& sim)
    : m_sim(sim)
    // One account, one invitation: the same code and link as its "invites" answer.
    , m_referral{{QStringLiteral("code"), GrowthEngine::kCode},
                 {QStringLiteral("link"), GrowthEngine::kLink},
                 {QStringLiteral("invited"), 2}}
    , m_walletSeconds(5400)
    , m_diagnostics{{QStringLiteral("channel"), QStringLiteral("real")},
                    {QStringLiteral("enabled"), true},
                    {QStringLiteral("level"), QStringLiteral("essential")},
                    {QStringLiteral("optin"), false},
                    {QStringLiteral("buffer_bytes"), 0}}
    , m_checks{QJsonObject{{QStringLiteral("name"), QStringLiteral("proxy")}, {QStringLiteral("result"), QStringLiteral("pass")}},
               // It brings no certificate, so none is trusted: as every other screen says.
               QJsonObject{{QStringLiteral("name"), QStringLiteral("certificate")}, {QStringLiteral("result"), QStringLiteral("fail")},
                           {QStringLiteral("detail"), QStringLiteral("No certificate file to trust.")}}}
    , m_legal{{QStringLiteral("weekly_email"),
               QJsonObject{{QStringLiteral("enabled"), true}, {QStringLiteral("send_weekday"), 1}, {QStringLiteral("send_hour"), 9}}}}
{
    install();
}

DeskEngine::~DeskEngine()
{
    m_sim.stop();
}

void DeskEngine::setReferral(const QJsonObject& members)
{
    QMutexLocker locker(&m_lock);
    m_referral = members;
}

void DeskEngine::setWalletSeconds(const QJsonValue& seconds)
{
    QMutexLocker locker(&m_lock);
    m_walletSeconds = seconds;
}

void DeskEngine::setProductEmails(bool optIn)
{
    QMutexLocker locker(&m_lock);
    m_productEmails = optIn;
}

bool DeskEngine::productEmails() const
{
    QMutexLocker locker(&m_lock);
    return m_productEmails;
}

void DeskEngine::setDiagnostics(const QJsonObject& state)
{
    // Replaces the whole object: a member left out of `state` is gone from the answers until it is
    // set again.
    QMutexLocker locker(&m_lock);
    m_diagnostics = state;
}

QJsonObject DeskEngine::diagnostics() const
{
    QMutexLocker locker(&m_lock);
    return m_diagnostics;
}

void DeskEngine::setReportChecks(const QJsonArray& checks)
{
    QMutexLocker locker(&m_lock);
    m_checks = checks;
}

void DeskEngine::setLegal(const QJsonObject& view)
{
    QMutexLocker locker(&m_lock);
    m_legal = view;
}

QJsonObject DeskEngine::legal() const
{
    QMutexLocker locker(&m_lock);
    return m_legal;
}

void DeskEngine::refuse(const QString& action, const QString& op, const QString& code, const QString& message)
{
    QMutexLocker locker(&m_lock);
    m_refusals.add(action, op, code, message);
}

void DeskEngine::clearRefusals()
{
    QMutexLocker locker(&m_lock);
    m_refusals.clear();
}

// Takes no lock itself, as the handler calling it already holds this non-recursive one and would
// block on a second attempt.
std::optional<Answer> DeskEngine::refusal(const QString& action, const QString& op) const
{
    return m_refusals.find(action, op);
}

void DeskEngine::install()
{
    // Each op: too old an engine does not know it, then a refusal the test
    // asked for, then the answer itself.
    const auto on = [this](const QString& action, const QString& op, qint64 since,
                           std::function<Answer(const Request&)> answer) {
        m_sim.setHandler(action, op, [this, action, op, since, answer](const Request& request) {
            if (m_sim.version() < since)
                return Answer::error(QStringLiteral("unknown_op"));
            QMutexLocker locker(&m_lock);
            // Coming before the answer, a refusal also keeps "set" and "product-emails" from
            // changing anything.
            if (auto refused = refusal(action, op))
                return *refused;
            return answer(request);
        });
    };
    const QString account = QStringLiteral("account");
    const QString diagnostics = QStringLiteral("diagnostics");

    on(account, QStringLiteral("referrals"), 0, [this](const Request&) { return Answer::ok(m_referral); });
    on(account, QStringLiteral("delete-check"), 0, [this](const Request&) {
        QJsonObject members;
        // Undefined omits the member, while a JSON null is still sent as null, so a test can
        // produce both cases.
        if (!m_walletSeconds.isUndefined())
            members.insert(QStringLiteral("wallet_seconds"), m_walletSeconds);
        return Answer::ok(members);
    });
    on(account, QStringLiteral("product-emails"), 0, [this](const Request& request) {
        const QString onItem = request.items.value(QStringLiteral("on"));
        // "1" and "0" store the choice, and a request without "on" only reads it. Any other value,
        // even an empty one, is "bad_value" and leaves the choice alone.
        if (onItem == u"1" || onItem == u"0")
            m_productEmails = onItem == u"1";
        else if (request.items.contains(QStringLiteral("on")))
            return Answer::error(QStringLiteral("bad_value"));
        return Answer::ok({{QStringLiteral("product_emails"), QJsonObject{{QStringLiteral("opt_in"), m_productEmails}}}});
    });
    on(account, QStringLiteral("legal"), 36, [this](const Request&) { return Answer::ok(m_legal); });

    on(diagnostics, QStringLiteral("status"), 32, [this](const Request&) { return Answer::ok(m_diagnostics); });
    on(diagnostics, QStringLiteral("set"), 32, [this](const Request& request) {
        const QString optIn = request.items.value(QStringLiteral("optin"));
        // Here the item is required: a request without "optin" reads as an empty string and is
        // refused, unlike "product-emails".
        if (optIn != u"1" && optIn != u"0")
            return Answer::error(QStringLiteral("bad_value"));
        // Changes just these two members, so the rest of the state, such as the level a test set,
        // comes back unchanged in the answer.
        m_diagnostics.insert(QStringLiteral("optin"), optIn == u"1");
        m_diagnostics.insert(QStringLiteral("optin_source"), QStringLiteral("app"));
        return Answer::ok(m_diagnostics);
    });
    on(diagnostics, QStringLiteral("report"), 32, [this](const Request&) {
        return Answer::ok({{QStringLiteral("checks"), m_checks}});
    });
}

} // namespace nv::sim
