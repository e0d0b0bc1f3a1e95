/*
 * Carries wallet ops to the engine as proxied GET requests, once BuyingGuard::beforePayment has
 * let them pass. Ops that move money get a slot in g_inFlight; the first caller sends while equal
 * callers sleep on g_finished and then share its reply. g_lock covers the map and the slots but is
 * not held while sending.
 */
#include "core/wallet/EngineWallet.h"

#include "core/engine/EngineOpAction.h"
#include "core/engine/EngineWire.h"
#include "core/wallet/BuyingGuard.h"

#include <QMutex>
#include <QWaitCondition>

#include <memory>

namespace nv::Engine {

namespace {

constexpr int kWalletTimeout = 35;

// A double press or a retry must not pay twice, so a money-moving request
// that is still on its way is joined rather than repeated.
struct InFlight {
    bool done = false;
    ControlReply reply;
};

QMutex g_lock;
QWaitCondition g_finished;
// Waiters hold their own pointer, so a slot outlives its removal from the map.
QMap<QString, std::shared_ptr<InFlight>> g_inFlight;

bool movesMoney(const QString& op)
{
    return BuyingGuard::paymentOps().contains(op) || op == QLatin1String("refund");
}

// The separators keep a="bc" and ab="c" from giving the same key.
QString keyOf(const Items& items)
{
    QString key;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        key += it.key() + QChar(0x1f) + it.value() + QChar(0x1e);
    return key;
}

// `items` is a copy because the guard adds to it; the in-flight key was made before that, so
// signatures do not make equal requests differ.
ControlReply sendGuarded(const QString& op, Items items)
{
    if (const std::optional<ControlReply> refused = BuyingGuard::beforePayment(op, items))
        return *refused;
    const QString action = QStringLiteral("wallet");
    const ControlReply reply = replyOf(rawProxyGET(action, items, EngineWire::youtubeHost, kWalletTimeout));
    if (!reply.ok())
        noteRefusal(action, op, reply);
    return reply;
}

} // namespace

ControlReply walletAction(const QString& op, const Items& items)
{
    Items withOp = items;
    withOp.insert(QStringLiteral("op"), op);
    if (!movesMoney(op))
        return sendGuarded(op, withOp);

    const QString key = keyOf(withOp);
    std::shared_ptr<InFlight> slot;
    {
        QMutexLocker locker(&g_lock);
        if (const auto existing = g_inFlight.value(key)) {
            // A loop, since wakeAll also wakes the waiters of other requests.
            while (!existing->done)
                g_finished.wait(&g_lock);
            return existing->reply;
        }
        slot = std::make_shared<InFlight>();
        g_inFlight.insert(key, slot);
    }
    const ControlReply reply = sendGuarded(op, withOp);
    {
        QMutexLocker locker(&g_lock);
        slot->reply = reply;
        slot->done = true;
        g_inFlight.remove(key);
    }
    g_finished.wakeAll();
    return reply;
}

} // namespace nv::Engine
