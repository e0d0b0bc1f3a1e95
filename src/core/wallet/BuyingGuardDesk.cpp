/*
 * Keeps the guard record that screens show and announces it through changed(). refresh and change
 * copy what they need from m_backend, make the blocking calls in the background and touch the
 * members only in the callback that gets the result. m_asked orders them: a read is published only
 * if no newer read began and no change succeeded since it was sent.
 */
#include "core/wallet/BuyingGuardDesk.h"

#include "core/base/Async.h"
#include "core/engine/Engine.h"
#include "core/engine/RunningEngine.h"
#include "core/kit/NVToastCenter.h"
#include "core/wallet/BuyingGuard.h"
#include "core/wallet/BuyingWords.h"
#include "core/wallet/EngineWallet.h"
#include "platform/PaymentSigner.h"

namespace nv {

namespace {

struct Read {
    std::optional<WalletGuardInfo> info;
    bool needsKey = false;
};

} // namespace

BuyingGuardDesk::Backend BuyingGuardDesk::Backend::live()
{
    Backend b;
    b.read = [] { return Engine::walletAction(QStringLiteral("guard"), {}); };
    b.set = BuyingGuard::set;
    b.keyAvailable = [] { return BuyingGuard::signer().isAvailable(); };
    b.publicKey = [] { return BuyingGuard::signer().publicKey(); };
    b.engineVersion = [] { return RunningEngine::shared().version().value_or(Engine::installedEngineVersion()); };
    return b;
}

BuyingGuardDesk::BuyingGuardDesk(QObject* parent)
    : BuyingGuardDesk(Backend::live(), parent)
{
}

BuyingGuardDesk::BuyingGuardDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
}

BuyingGuardDesk& BuyingGuardDesk::shared()
{
    // Made on first use and never deleted, so it is not destroyed among the static objects at
    // exit.
    static BuyingGuardDesk* desk = new BuyingGuardDesk;
    return *desk;
}

std::optional<QString> BuyingGuardDesk::walletLine() const
{
    if (!m_info || !m_info->buyingOff)
        return std::nullopt;
    return BuyingWords::walletLine();
}

void BuyingGuardDesk::refresh()
{
    const qint64 asked = ++m_asked;
    // The worker gets its own copy and never reaches into the desk's members.
    Backend b = m_backend;
    inBackground(
        this,
        [b] {
            Read out;
            const ControlReply reply = b.read();
            if (reply.ok())
                out.info = WalletGuardInfo::fromJson(reply.json);
            std::optional<QString> mine;
            // Asking for the key may create it, so that happens only when the record makes the key
            // matter; otherwise needsKeyUpdate answers false without it.
            if (out.info && (out.info->osAuth || out.info->osKeyRoot) && b.keyAvailable())
                mine = b.publicKey();
            out.needsKey = BuyingGuard::needsKeyUpdate(out.info, mine, b.engineVersion());
            return out;
        },
        [this, asked](const Read& read) {
            // Refreshes overlap freely; a slower, older one must not undo a newer record.
            if (asked != m_asked)
                return;
            m_info = read.info;
            // A failed read clears the record but keeps the last answer about the key, so a flag
            // set by noteRootKeyRefusal survives it.
            if (read.info)
                m_needsOsKey = read.needsKey;
            Q_EMIT changed();
        });
}

void BuyingGuardDesk::change(std::optional<bool> buyingOff, std::optional<bool> osAuth)
{
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    auto set = m_backend.set;
    inBackground(
        this, [set, buyingOff, osAuth] { return set(buyingOff, osAuth); },
        [this, buyingOff, osAuth](const Result<WalletGuardInfo, MoneyError>& result) {
            m_busy = false;
            NVToast toast;
            if (result.ok()) {
                // A read sent as number 4 finds 5 here and is dropped. A failed change leaves the
                // number alone, so a read under way still counts.
                ++m_asked; // a read sent before this change holds the old record
                m_info = result.value();
                toast.glyph = NVStateGlyphKind::check;
                toast.lead = BuyingWords::saved();
                toast.text = outcome(result.value(), buyingOff, osAuth);
            } else {
                toast.glyph = NVStateGlyphKind::warning;
                toast.lead = BuyingWords::notChanged();
                toast.text = result.error().message;
            }
            Q_EMIT changed();
            (m_backend.toasts ? *m_backend.toasts : NVToastCenter::shared()).show(toast);
        });
}

void BuyingGuardDesk::noteRootKeyRefusal()
{
    // Already known, so no second signal; only a later successful read can lower the flag.
    if (m_needsOsKey)
        return;
    m_needsOsKey = true;
    Q_EMIT changed();
}

// When both switches are given, the sentence is about buying. A date is tested before the switch
// itself: buying that is still off but has buyingOnAt set gets the day it returns, not "off now".
QString BuyingGuardDesk::outcome(const WalletGuardInfo& info, std::optional<bool> buyingOff, std::optional<bool>)
{
    if (buyingOff) {
        if (info.buyingOnAt)
            return BuyingWords::backOn(*info.buyingOnAt);
        return info.buyingOff ? BuyingWords::offNow() : BuyingWords::onNow();
    }
    if (info.osAuthOffAt)
        return BuyingWords::osStops(*info.osAuthOffAt);
    return info.osAuth ? BuyingWords::osOnNow() : BuyingWords::osOff();
}

} // namespace nv
