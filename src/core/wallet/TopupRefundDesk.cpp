/*
 * Runs the refund list and single refunds against a replaceable Backend, and emits changed() after
 * each change of state. refresh fetches the list in the background and take files the result as a
 * phase. ask opens a confirmation, confirm checks it against the loaded list and sends it, and
 * answered records the outcome. A generation counter ties each list request to the moment it was
 * made.
 */
#include "core/wallet/TopupRefundDesk.h"

#include "core/base/Async.h"
#include "core/l10n/NVText.h"
#include "core/wallet/EngineRefunds.h"
#include "core/wallet/MoneyStore.h"

#include <algorithm>

namespace nv {

TopupRefundDesk::Backend TopupRefundDesk::Backend::live()
{
    Backend b;
    b.fetch = [] { return Engine::refundOptions(); };
    b.send = [](const QString& id) { return Engine::refundTopup(id); };
    // The refund is noted before the forced reload; one that was only requested just reloads.
    b.afterRefund = [](const QString& purchaseID, bool refunded) {
        if (refunded)
            MoneyStore::shared().noteRefunded(purchaseID);
        MoneyStore::shared().load(true);
    };
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    return b;
}

TopupRefundDesk::TopupRefundDesk(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend))
{
}

TopupRefundDesk& TopupRefundDesk::shared()
{
    // Never deleted, so the reference stays valid until the process ends.
    static TopupRefundDesk* desk = new TopupRefundDesk(Backend::live());
    return *desk;
}

void TopupRefundDesk::refresh(bool signedIn)
{
    if (!signedIn) {
        // Makes a list still on its way stale; the idle phase lets the next refresh start at once.
        ++m_generation;
        m_phase = Phase{};
        m_asking.reset();
        Q_EMIT changed();
        return;
    }
    if (m_phase.kind == PhaseKind::loading)
        return;
    const quint64 asked = ++m_generation;
    m_phase = Phase{PhaseKind::loading, {}};
    Q_EMIT changed();
    inBackground(this, m_backend.fetch, [this, asked](const Result<NVRefundOptions, AccountError>& result) {
        // For example, a list asked for as 4 is dropped once the counter stands at 5.
        if (asked == m_generation)
            take(result);
    });
}

void TopupRefundDesk::take(const Result<NVRefundOptions, AccountError>& result)
{
    if (result.ok()) {
        m_phase = Phase{PhaseKind::loaded, result.value()};
    } else {
        const QString& code = result.error().code;
        // These codes mean the engine does not know the request, which is told apart from an
        // ordinary failure.
        const bool outdated = code == u"unknown_operation" || code == u"engine_outdated";
        m_phase = Phase{outdated ? PhaseKind::outdated : PhaseKind::failed, {}};
    }
    Q_EMIT changed();
}

void TopupRefundDesk::ask(const QString& purchaseID)
{
    if (m_busy)
        return;
    m_asking = purchaseID;
    Q_EMIT changed();
}

void TopupRefundDesk::keep()
{
    m_asking.reset();
    Q_EMIT changed();
}

void TopupRefundDesk::confirm(const QString& language)
{
    // An id with an outcome in m_said is not sent again; clear() empties that record.
    if (!m_asking || m_busy || m_said.contains(*m_asking) || m_phase.kind != PhaseKind::loaded)
        return;
    const QString id = *m_asking;
    const QList<NVRefundTopup>& topups = m_phase.options.topups;
    const auto found = std::find_if(topups.begin(), topups.end(), [&](const NVRefundTopup& t) { return t.purchaseID == id; });
    // Looked up and checked again at this moment, since the list may have changed or the refund
    // window closed after ask().
    if (found == topups.end() || !found->openForRefund(m_backend.now()))
        return;
    m_busy = id;
    Q_EMIT changed();
    // The top-up is captured by value because a refresh may replace the list before the answer
    // arrives.
    inBackground(this, [send = m_backend.send, id] { return send(id); },
                 [this, id, topup = *found, language](const Result<NVTopupRefundAnswer, AccountError>& result) {
                     answered(id, topup, language, result);
                 });
}

void TopupRefundDesk::answered(const QString& id, const NVRefundTopup& topup, const QString& language,
                               const Result<NVTopupRefundAnswer, AccountError>& result)
{
    m_busy.reset();
    m_asking.reset();
    if (!result.ok()) {
        m_said.remove(id);
        m_failure = nv::tr(QStringLiteral("spend.failedNothingTaken"), result.error().message, inLanguage(language));
        Q_EMIT changed();
        return;
    }
    const NVTopupRefundAnswer& answer = result.value();
    const qint64 amount = answer.amountMinor.value_or(topup.refundableMinor);
    // Amount and currency stay a pair: without an answered amount, both come from the top-up and
    // the answer's currency is ignored.
    const QString currency = answer.amountMinor ? answer.currency.value_or(topup.currency) : topup.currency;
    m_said.insert(id, answer.refunded ? nv::tr(QStringLiteral("mac.refund.done"), refundMoneyText(amount, currency),
                                               inLanguage(language))
                                      : nv::tr(QStringLiteral("mac.refund.requested"), inLanguage(language)));
    Q_EMIT changed();
    if (m_backend.afterRefund)
        m_backend.afterRefund(id, answer.refunded);
}

void TopupRefundDesk::clear()
{
    ++m_generation;
    m_phase = Phase{};
    m_asking.reset();
    m_busy.reset();
    m_said.clear();
    m_failure.reset();
    Q_EMIT changed();
}

} // namespace nv
