/*
 * Plays the wallet's top-ups and refunds on top of SimWorld, which gives the wallet answers
 * themselves. An opened top-up waits in m_opened until its payment delay has passed, then moves to
 * the refundable list, and leaves that list once it is given back. No timer drives this: "get",
 * "purchase" and "refund-options" settle what is due before they answer. One lock guards both
 * lists and the settings, and it is released while the world answers a wallet request or gives a
 * top-up back.
 */
#include "tools/engine-sim/TopupEngine.h"

#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>

namespace nv::sim {

namespace {

constexpr double kRefundDay = 86400;

// Seconds with a fraction, so payment delays shorter than a second work.
double topupWallClock()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

} // namespace

TopupEngine::TopupEngine(EngineSim& sim, SimWorld& world) : m_sim(sim), m_world(world)
{
    const QString wallet = QStringLiteral("wallet");
    m_sim.setHandler(wallet, QStringLiteral("topup"), [this](const Request& r) { return topup(r); });
    m_sim.setHandler(wallet, QStringLiteral("get"), [this](const Request& r) { return get(r); });
    // Due top-ups are paid first, so that the world judges the purchase with their money in the
    // wallet. The inner scope ends the lock before the world is asked.
    m_sim.setHandler(wallet, QStringLiteral("purchase"), [this](const Request& r) {
        {
            QMutexLocker locker(&m_lock);
            payDueHeld();
        }
        return m_world.answerWallet(r);
    });
    m_sim.setHandler(wallet, QStringLiteral("refund-options"), [this](const Request& r) { return refundOptions(r); });
    m_sim.setHandler(wallet, QStringLiteral("refund-topup"), [this](const Request& r) { return refundTopup(r); });
}

// The finished answer is kept and goes out for every top-up until acceptTopups() drops it; the
// world doesn't see those requests.
void TopupEngine::refuseTopups(const QString& code, const QString& message, const QJsonObject& details)
{
    QMutexLocker locker(&m_lock);
    m_topupRefusal = Answer::refused(code, message, details);
}

void TopupEngine::acceptTopups()
{
    QMutexLocker locker(&m_lock);
    m_topupRefusal.reset();
}

void TopupEngine::setStateQuestion(const std::optional<QString>& country)
{
    QMutexLocker locker(&m_lock);
    m_stateCountry = country;
}

// With no value, opened top-ups stay unpaid. Zero pays them at the next operation that settles
// payments. The delay is read at settling time, so a change also affects top-ups already open.
void TopupEngine::setPayAfter(std::optional<double> seconds)
{
    QMutexLocker locker(&m_lock);
    m_payAfter = seconds;
}

// Replaces the whole list, including top-ups that were added when they were paid. With no window
// given, the reply leaves "window_days" out.
void TopupEngine::setRefundable(const QJsonArray& topups, const QJsonArray& stores, std::optional<qint64> windowDays)
{
    QMutexLocker locker(&m_lock);
    m_refundable = topups;
    m_stores = stores;
    m_windowDays = windowDays;
}

QJsonArray TopupEngine::refundable() const
{
    QMutexLocker locker(&m_lock);
    return m_refundable;
}

void TopupEngine::setRefundsAsRequests(bool requests)
{
    QMutexLocker locker(&m_lock);
    m_asRequests = requests;
}

// Only "refund-options" and "refund-topup" look these refusals up; top-ups have their own through
// refuseTopups().
void TopupEngine::refuse(const QString& op, const QString& code, const QString& message)
{
    QMutexLocker locker(&m_lock);
    m_refusals.add(QStringLiteral("wallet"), op, code, message);
}

void TopupEngine::clearRefusals()
{
    QMutexLocker locker(&m_lock);
    m_refusals.clear();
}

void TopupEngine::writeStarterList(double now)
{
    // The extra fields go in last and replace defaults of the same name, which is how the
    // withdrawal below becomes not self-serve.
    const auto topup = [](const char* id, qint64 minor, double until, QJsonObject extra = {}) {
        QJsonObject o{{QStringLiteral("purchase_id"), QString::fromLatin1(id)},
                      {QStringLiteral("refundable_minor"), minor},
                      {QStringLiteral("currency"), QStringLiteral("INR")},
                      {QStringLiteral("until"), until},
                      {QStringLiteral("money"), true},
                      {QStringLiteral("self_serve"), true}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    };
    // The entries differ on purpose of display: one with a bonus (20000 + 2000 = 22000 removed), a
    // withdrawal, one whose time ended two days ago, and one with a request already open.
    // setRefundable() takes the lock, so the caller must not hold it.
    setRefundable(QJsonArray{topup("pur_a1", 20000, now + 9 * kRefundDay, {{QStringLiteral("bonus_minor"), 2000},
                                                                      {QStringLiteral("removes_minor"), 22000}}),
                             topup("pur_a2", 10000, now + 3 * kRefundDay,
                                   {{QStringLiteral("kind"), QStringLiteral("withdrawal")},
                                    {QStringLiteral("self_serve"), false}}),
                             topup("pur_a3", 5000, now - 2 * kRefundDay),
                             topup("pur_a4", 5000, now + 5 * kRefundDay, {{QStringLiteral("open_request"), QStringLiteral("rq_1")}})},
                  QJsonArray{QJsonObject{{QStringLiteral("store"), QStringLiteral("google")},
                                         {QStringLiteral("url"), QStringLiteral("https://play.google.com/store/account/orderhistory")}}});
}

// Wants the lock held. Without a payment delay nothing is ever due.
void TopupEngine::payDueHeld()
{
    if (!m_payAfter)
        return;
    const double now = topupWallClock();
    // Going from the end keeps the remaining indexes valid when an entry is taken out.
    for (qsizetype i = m_opened.size() - 1; i >= 0; --i) {
        // With a delay of 5, a top-up opened at 100 still waits at 104 and is paid from 105 on.
        if (m_opened[i].at + *m_payAfter > now)
            continue;
        // The entry leaves the waiting list before the world is asked, so a payment the world
        // turns down isn't tried again and never becomes refundable.
        const Opened paid = m_opened.takeAt(i);
        if (!m_world.payPurchase(paid.id))
            continue;
        // A paid top-up can be given back for a week.
        m_refundable.prepend(QJsonObject{{QStringLiteral("purchase_id"), paid.id},
                                         {QStringLiteral("currency"), QStringLiteral("INR")},
                                         {QStringLiteral("until"), now + 7 * kRefundDay},
                                         {QStringLiteral("money"), true},
                                         {QStringLiteral("self_serve"), true},
                                         {QStringLiteral("refundable_minor"), paid.minor}});
    }
}

Answer TopupEngine::topup(const Request& request)
{
    QMutexLocker locker(&m_lock);
    if (m_topupRefusal)
        return *m_topupRefusal;
    // The world is asked without the lock; it is taken again only to record the new top-up.
    locker.unlock();
    Answer answer = m_world.answerWallet(request);
    const QString id = answer.json.value(QStringLiteral("purchase_id")).toString();
    // An answer without a purchase id opened nothing, so there is nothing to pay later.
    if (!id.isEmpty()) {
        locker.relock();
        // The amount is the text after the item's first dot, in rupees: 200 there becomes 20000
        // minor units. An item with no dot or no whole number after it counts as 0.
        const qint64 rupees = request.items.value(QStringLiteral("item")).section(u'.', 1).toLongLong();
        m_opened.append({id, topupWallClock(), rupees * 100});
    }
    return answer;
}

Answer TopupEngine::get(const Request& request)
{
    {
        QMutexLocker locker(&m_lock);
        // Settling comes before the wallet is read, so a payment that has just come due shows in
        // this very answer.
        payDueHeld();
    }
    Answer answer = m_world.answerWallet(request);
    QMutexLocker locker(&m_lock);
    // Only a successful answer gets the question; a refusal passes through unchanged.
    if (m_stateCountry && answer.json.value(QStringLiteral("ok")).toBool()) {
        answer.json.insert(QStringLiteral("state_question"),
                           QJsonObject{{QStringLiteral("needed"), true}, {QStringLiteral("country"), *m_stateCountry}});
    }
    return answer;
}

Answer TopupEngine::refundOptions(const Request& request)
{
    QMutexLocker locker(&m_lock);
    // A refused request settles nothing, so due payments wait for the next operation.
    if (const auto refused = m_refusals.find(request.action, request.op))
        return *refused;
    payDueHeld();
    // A top-up the wallet page already gave back is no longer on the list.
    for (qsizetype i = m_refundable.size() - 1; i >= 0; --i)
        if (m_world.wasGivenBack(m_refundable.at(i).toObject().value(QStringLiteral("purchase_id")).toString()))
            m_refundable.removeAt(i);
    QJsonObject reply{{QStringLiteral("wallet"), m_refundable}, {QStringLiteral("store_refunds"), m_stores}};
    if (m_windowDays)
        reply.insert(QStringLiteral("window_days"), *m_windowDays);
    return Answer::ok(reply);
}

Answer TopupEngine::refundTopup(const Request& request)
{
    QMutexLocker locker(&m_lock);
    if (const auto refused = m_refusals.find(request.action, request.op))
        return *refused;
    const QString id = request.items.value(QStringLiteral("purchase"));
    for (qsizetype i = 0; i < m_refundable.size(); ++i) {
        QJsonObject entry = m_refundable.at(i).toObject();
        if (entry.value(QStringLiteral("purchase_id")).toString() != id)
            continue;
        // Covers entries listed with an open request as well as those marked below by an earlier
        // call.
        if (entry.contains(QStringLiteral("open_request")))
            return Answer::refused(QStringLiteral("refund_open"), QStringLiteral("A refund of this top-up is already asked for."));
        if (m_asRequests) {
            entry.insert(QStringLiteral("open_request"), QString(QStringLiteral("rq_") + id));
            // `entry` is a copy, so it has to be written back for the mark to last. The top-up
            // stays on the list, and asking again is refused as "refund_open".
            m_refundable.replace(i, entry);
            return Answer::ok({{QStringLiteral("status"), QStringLiteral("requested")}});
        }
        const qint64 minor = entry.value(QStringLiteral("refundable_minor")).toInteger();
        // The entry is removed before the lock is released, so a second request for the same
        // top-up arriving meanwhile finds nothing to refund.
        m_refundable.removeAt(i);
        locker.unlock();
        // If the world declines, the loop must be left and not continued, because the list may no
        // longer be read without the lock. The answer is then the same as for an unknown id.
        if (!m_world.giveBackTopup(id, minor))
            break;
        return Answer::ok({{QStringLiteral("status"), QStringLiteral("refunded")},
                           {QStringLiteral("refunded"), QJsonObject{{QStringLiteral("amount_minor"), minor},
                                                                    {QStringLiteral("currency"), QStringLiteral("INR")}}}});
    }
    return Answer::refused(QStringLiteral("not_refundable"), QStringLiteral("This top-up can't be refunded."));
}

} // namespace nv::sim
