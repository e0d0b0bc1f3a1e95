/*
 * Turns focus requests into calls of Engine::walletAction or Engine::deepAction, each with an op
 * name and a small map of text items. Requests with one fixed item go through one(), the others
 * through wallet() or deep(), and both paths end in FocusReply::from. intentReply() is the
 * exception: it returns the raw ControlReply, and intent() wraps that same call. pricing() and the
 * wallet() without arguments go one step further and parse the reply's object. No state is kept
 * between calls.
 */
#include "core/focus/FocusEngine.h"

#include "core/engine/EngineDeepAction.h"
#include "core/wallet/EngineWallet.h"

namespace nv::FocusEngine {

namespace {

using Send = ControlReply (*)(const QString&, const Engine::Items&);

// The action comes in as a function pointer, so one helper serves both engine actions. The item is
// sent even when its value is empty.
FocusReply one(Send send, const QString& op, const QString& key, const QString& value)
{
    return FocusReply::from(send(op, {{key, value}}));
}

} // namespace

FocusReply wallet(const QString& op, const Engine::Items& items)
{
    return FocusReply::from(Engine::walletAction(op, items));
}

FocusReply deep(const QString& op, const Engine::Items& items)
{
    return FocusReply::from(Engine::deepAction(op, items));
}

std::optional<V3Pricing> pricing()
{
    // Two arguments select the general request above; wallet() without arguments is the parsed
    // form of "get".
    const FocusReply r = wallet(QStringLiteral("pricing"), {});
    // V3Pricing::from gives an optional itself, so an empty result means either a reply that was
    // not ok or an object it made no price list of.
    return r.ok ? V3Pricing::from(r.json) : std::nullopt;
}

std::optional<Wallet> wallet()
{
    const FocusReply r = wallet(QStringLiteral("get"), {});
    if (!r.ok)
        return std::nullopt;
    return Wallet{V3Limits::fromWallet(r.json), r.json};
}

ControlReply intentReply(const QString& item, const std::optional<QString>& deepID)
{
    Engine::Items items{{QStringLiteral("item"), item}};
    // Without an id the "deep" item is left out, not sent empty; an id that is present but empty
    // is still sent.
    if (deepID)
        items.insert(QStringLiteral("deep"), *deepID);
    return Engine::walletAction(QStringLiteral("intent"), items);
}

FocusReply intent(const QString& item, const std::optional<QString>& deepID)
{
    return FocusReply::from(intentReply(item, deepID));
}

FocusReply spend(const QString& intent)
{
    return one(&Engine::walletAction, QStringLiteral("spend"), QStringLiteral("intent"), intent);
}

FocusReply exact(const QString& intent)
{
    return one(&Engine::walletAction, QStringLiteral("exact"), QStringLiteral("intent"), intent);
}

FocusReply prompt()
{
    return wallet(QStringLiteral("prompt"), {{QStringLiteral("can_sell"), QStringLiteral("1")}});
}

FocusReply promptSignedOut(const QString& day0)
{
    return wallet(QStringLiteral("prompt-signed-out"),
                  {{QStringLiteral("can_sell"), QStringLiteral("1")}, {QStringLiteral("day0"), day0}});
}

FocusReply promptEvent(const Engine::Items& items)
{
    return wallet(QStringLiteral("prompt-event"), items);
}

Engine::Items getItems(bool fresh)
{
    Engine::Items items;
    if (fresh)
        items.insert(QStringLiteral("fresh"), QStringLiteral("1"));
    return items;
}

FocusReply deepGet(bool fresh)
{
    return deep(QStringLiteral("get"), getItems(fresh));
}

QString durationText(qint64 minutes)
{
    // Only 0 is special: 25 is sent as "25", while 0 becomes the fixed word "0700", which is not a
    // count of 700 minutes.
    return minutes == 0 ? QStringLiteral("0700") : QString::number(minutes);
}

FocusReply deepStart(qint64 minutes)
{
    return one(&Engine::deepAction, QStringLiteral("start"), QStringLiteral("duration"), durationText(minutes));
}

FocusReply deepSlowExit(const QString& reason)
{
    return one(&Engine::deepAction, QStringLiteral("slow-exit"), QStringLiteral("reason"), reason);
}

FocusReply deepAllowSet(const QString& domain)
{
    return one(&Engine::deepAction, QStringLiteral("allow-set"), QStringLiteral("domain"), domain);
}

} // namespace nv::FocusEngine
