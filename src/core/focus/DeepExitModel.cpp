/*
 * Decides in one run of the constructor what the exit panel shows. The primary way out comes
 * first: an open free cancel, then a paid break, then a line that none is sold; without pricing it
 * stays Unknown. After that the slow mode and reasonFor() settle whether the slow exit appears and
 * which note or failure goes with it. The note is written once, so the reconnect line wins over
 * the later ones.
 */
#include "core/focus/DeepExitModel.h"

#include "core/focus/FocusWire.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3Money.h"

#include <QSet>

#include <cmath>

namespace nv {

namespace {

using Arg = QuobiStrings::Arg;

std::optional<QString> reasonFor(const DeepExitModel::Input& in, const QSet<QString>& automatic)
{
    const V3DeepSession& s = in.session;
    const QStringList& known = DeepExitModel::reasonCodes();
    // What was found on this machine goes before what the session reports. Offline with working
    // internet is not a reason here; the constructor treats it as a blocked server.
    if (in.offline && !in.internetWorks)
        return QStringLiteral("offline");
    if (in.payFailed)
        return QStringLiteral("payment_failed");
    std::optional<QString> reason;
    // The paid reason must be in the automatic list and the slow reason in reasonCodes(). A code
    // outside its list is ignored, and the slow reason is tried when the paid one does not
    // qualify.
    if (s.paidPayable == false && s.paidReason && automatic.contains(*s.paidReason))
        reason = s.paidReason;
    else if (s.slowAvailable == true && s.slowReason && known.contains(*s.slowReason))
        reason = s.slowReason;
    // A session that reports "offline" while the internet works here gives no reason.
    if (reason == u"offline" && in.internetWorks)
        return std::nullopt;
    return reason;
}

} // namespace

const QStringList& DeepExitModel::reasonCodes()
{
    static const QStringList codes{QStringLiteral("offline"), QStringLiteral("no_payment_rail_on_device"),
                                   QStringLiteral("store_unavailable"), QStringLiteral("payment_failed")};
    return codes;
}

DeepExitModel::DeepExitModel(const Input& in)
{
    const V3DeepSession& s = in.session;
    const V3Words& w = in.w;
    const std::optional<V3Pricing>& p = in.pricing;

    const qint64 cancelSeconds = p ? p->cancelStartSeconds() : 0;
    // The window closes at cancelUntil itself, since the comparison is strict. Without pricing
    // cancelSeconds is 0, so no free cancel is offered.
    const bool cancelOpen = cancelSeconds > 0 && s.cancelUntil && in.now < *s.cancelUntil;
    const auto breakItem = p ? p->item(FocusWire::breakItem) : std::nullopt;
    // The session's own fee goes before the price of the break item. If both are absent, no paid
    // break is offered.
    std::optional<qint64> fee = s.feeMinor;
    if (!fee && breakItem)
        fee = breakItem->amountMinor;
    // The session's mode overrides the one in the pricing; with neither, the slow exit is off.
    const QString mode = s.slowMode ? *s.slowMode : (p && p->slowMode ? *p->slowMode : QStringLiteral("off"));
    const QSet<QString> automatic = p ? QSet<QString>(p->autoOnWhen.begin(), p->autoOnWhen.end())
                                      : QSet<QString>(reasonCodes().begin(), reasonCodes().end());
    const bool serverBlocked = in.offline && in.internetWorks;
    // A moment already reached is dropped, so a set slowAt means below that a wait is still
    // running.
    std::optional<QDateTime> slowAt = s.slowExitAt ? s.slowExitAt : s.localExitEndsAt;
    if (slowAt && !(*slowAt > in.now))
        slowAt.reset();

    endsLine = w.t(QStringLiteral("deep.until"), {Arg::text(s.endsAt ? V3Clock::hhmm(*s.endsAt, in.tz) : QString())});
    if (in.reconnected)
        note = w.t(QStringLiteral("deep.macReconnect"));
    const auto noteIfEmpty = [&](const QString& key) {
        if (!note)
            note = w.t(key);
    };

    if (cancelOpen) {
        primary = CancelStart{w.t(QStringLiteral("deep.cancelStart")),
                              w.t(QStringLiteral("deep.cancelNote"), {Arg::number(cancelSeconds)})};
    } else if (p && fee && p->breakSold()) {
        const qint64 amount = fee.value_or(0);
        const double left = s.endsAt ? double(in.now.msecsTo(*s.endsAt)) / 60000.0 : 0;
        // Rounded up and at least 1: 61 seconds left show as 2 minutes, 10 seconds or a missing
        // end as 1.
        const qint64 minutes = std::max<qint64>(1, qint64(std::ceil(left)));
        // A wallet equal to the fee already covers it. An unknown wallet counts as not covering
        // it, even for a fee of 0.
        const QString price = in.wallet.value_or(-1) >= amount && in.wallet ? p->money(amount, w.lang)
                                                                            : p->exact(amount, breakItem, w.lang);
        primary = EndNow{w.t(QStringLiteral("deep.endNow"), {Arg::text(price)}),
                         w.t(QStringLiteral("deep.minLeft"), {Arg::number(minutes)})};
    } else if (p) {
        primary = None{w.t(QStringLiteral("deep.noBreakHere"))};
    }

    const std::optional<QString> reason = reasonFor(in, automatic);
    const auto build = [&](const QString& code) {
        Slow sl;
        sl.title = w.t(QStringLiteral("slow.title"));
        // In mode "on" the slow exit does not depend on a reason, so none is shown unless a
        // payment failed.
        if (in.payFailed)
            sl.reason = w.t(QStringLiteral("deep.payFailed"));
        else if (mode != u"on")
            sl.reason = w.t(QStringLiteral("slow.reason"), {Arg::text(w.t(QStringLiteral("slow.reason.") + code))});
        sl.how = w.t(QStringLiteral("slow.how"), {Arg::number(s.holdSeconds), Arg::number(s.waitMinutes)});
        sl.holdLabel = w.t(QStringLiteral("slow.hold"), {Arg::number(s.holdSeconds)});
        sl.holdingLabel = w.t(QStringLiteral("slow.holding"));
        sl.confirmLabel = w.t(QStringLiteral("slow.confirm"));
        if (slowAt) {
            sl.waitingLine = w.t(QStringLiteral("deep.slowExitAt"), {Arg::text(V3Clock::hhmm(*slowAt, in.tz))});
            sl.keepLabel = w.t(QStringLiteral("slow.keep"));
        }
        sl.reasonCode = code;
        sl.holdSeconds = s.holdSeconds;
        return sl;
    };

    const bool offered = mode == u"on" || (mode == u"auto" && reason);
    // An open free cancel leaves out the slow panel, even when a wait is running. A failed payment
    // then has no panel to appear in and goes to failure instead.
    if (cancelOpen || (mode != u"on" && mode != u"auto")) {
        if (in.payFailed)
            failure = w.t(QStringLiteral("deep.payFailedRetry"));
        if (serverBlocked && !cancelOpen && mode != u"off" && !slowAt)
            noteIfEmpty(QStringLiteral("slow.serverBlocked"));
    } else if (offered && in.slowUsedToday && !slowAt) {
        // Today's use blocks a new slow exit but not one already waiting, which must stay visible.
        noteIfEmpty(QStringLiteral("slow.usedToday"));
    } else if (offered) {
        // Mode "on" can get here without a reason, but the panel still needs a code. The fallback
        // sets only reasonCode then, because no reason text is shown in that case.
        slow = build(reason.value_or(QStringLiteral("no_payment_rail_on_device")));
        if (serverBlocked && !slowAt)
            noteIfEmpty(QStringLiteral("slow.serverBlocked"));
    } else if (!slowAt) {
        // "auto" without a reason and nothing pending.
        if (serverBlocked)
            noteIfEmpty(QStringLiteral("slow.serverBlocked"));
    } else {
        // In mode "auto" the reason can go away while a wait is running. The panel is still built,
        // so the waiting line and the keep label remain.
        slow = build(QStringLiteral("offline"));
    }
}

QString DeepToasts::slowRefused(const FocusReply& reply, const V3Words& w)
{
    const QString code = reply.code.value_or(QString());
    if (code == u"slow_exit_used_today")
        return w.t(QStringLiteral("slow.usedToday"));
    if (code == u"server_blocked")
        return w.t(QStringLiteral("slow.serverBlocked"));
    // Reached for codes other than the two above; a reply without a message still gets a text.
    if (reply.message)
        return *reply.message;
    return w.t(QStringLiteral("deep.payFailed"));
}

} // namespace nv
