/*
 * Keeps one optional choice, where empty means not known, and sends every read and change through
 * the same `send` function. refresh() reads the choice or, at sign-out, forgets it; set() shows
 * the new value first and then settles it by the reply. Both remember the generation they started
 * in, so a reply that arrives after a sign-out cannot write into the next account's state. Views
 * follow changed() and read the state again.
 */
#include "core/accountdesks/ProductEmailsDesk.h"

#include "core/accountdesks/DeskKit.h"
#include "core/base/Async.h"
#include "core/base/JSONRead.h"
#include "core/l10n/NVText.h"

namespace nv {

namespace {

struct Answer {
    std::optional<bool> choice;
    std::optional<QString> serverMessage;
};

} // namespace

ProductEmailsDesk::ProductEmailsDesk(QObject* parent)
    : ProductEmailsDesk(Backend{}, parent)
{
}

ProductEmailsDesk::ProductEmailsDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    // Only an empty function is filled in, so a caller can supply its own `send` and keep the rest
    // of the logic.
    if (!m_backend.send) {
        m_backend.send = [](const Engine::Items& items, bool note) {
            return Engine::accountAction(QStringLiteral("product-emails"), items, std::nullopt, note);
        };
    }
}

ProductEmailsDesk& ProductEmailsDesk::shared()
{
    // Created at first use and never deleted, so no destructor runs for it while the process
    // exits.
    static ProductEmailsDesk* desk = new ProductEmailsDesk;
    return *desk;
}

std::optional<bool> ProductEmailsDesk::parse(const ControlReply& reply)
{
    // Empty means that no choice was stated. set() therefore treats a successful reply without
    // "opt_in" as a failure too.
    if (!reply.ok())
        return std::nullopt;
    if (auto top = JSONRead::bool_(reply.json.value(QStringLiteral("opt_in"))))
        return top;
    const QJsonValue inner = reply.json.value(QStringLiteral("product_emails"));
    if (inner.isObject())
        return JSONRead::bool_(inner.toObject().value(QStringLiteral("opt_in")));
    return std::nullopt;
}

void ProductEmailsDesk::refresh(bool signedIn)
{
    if (!signedIn) {
        // Makes requests under way out of date: one asked in generation 4 finds 5 when it returns
        // and is dropped.
        ++m_generation;
        m_optIn.reset();
        Q_EMIT changed();
        return;
    }
    const qint64 asked = m_generation;
    auto send = m_backend.send;
    inBackground(
        this, [send] { return parse(send({}, false)); },
        [this, asked](const std::optional<bool>& choice) {
            if (asked != m_generation)
                return;
            m_optIn = choice;
            Q_EMIT changed();
        });
}

void ProductEmailsDesk::set(bool on)
{
    // One change at a time; a second one would take the unconfirmed value as its `previous` and
    // could go back to a choice the server never held.
    if (m_saving)
        return;
    m_saving = true;
    const std::optional<bool> previous = m_optIn;
    m_optIn = on;
    Q_EMIT changed();

    const qint64 asked = m_generation;
    auto send = m_backend.send;
    inBackground(
        this,
        [send, on] {
            const ControlReply reply = send({{QStringLiteral("on"), on ? QStringLiteral("1") : QStringLiteral("0")}}, true);
            return Answer{parse(reply), reply.serverMessage()};
        },
        [this, previous, asked](const Answer& answer) {
            // Lowered before the generation check, since a sign-out during the save would
            // otherwise leave m_saving on and block every later set().
            m_saving = false;
            if (asked != m_generation) {
                Q_EMIT changed();
                return;
            }
            // Goes back to the value from before the change, which may be "not known". The
            // server's own message is preferred to the general one.
            if (!answer.choice) {
                m_optIn = previous;
                Q_EMIT changed();
                DeskKit::toast(m_backend.toasts, false, trEn(QStringLiteral("mac.buy.notChanged"), QStringLiteral("Nothing changed.")),
                               answer.serverMessage.value_or(trEn(QStringLiteral("mac.set.productEmailsFailed"),
                                                                  QStringLiteral("The choice could not be saved. Try again."))));
                return;
            }
            // The reply decides, not the request: if "on" was asked and the server states off, the
            // switch and the toast both say off.
            m_optIn = answer.choice;
            Q_EMIT changed();
            DeskKit::toast(m_backend.toasts, true, trEn(QStringLiteral("mac.buy.saved"), QStringLiteral("Saved.")),
                           *answer.choice
                               ? trEn(QStringLiteral("mac.set.productEmailsOnNow"), QStringLiteral("Product emails are on."))
                               : trEn(QStringLiteral("mac.set.productEmailsOffNow"),
                                      QStringLiteral("Product emails are off. Receipts and sign-in codes still come.")));
        });
}

} // namespace nv
