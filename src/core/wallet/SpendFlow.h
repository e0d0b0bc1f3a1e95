// One spend of real money from the wallet to open a blocked target for some
// minutes: the price question ("intent"), the notice built from the priced
// intent, the payment on yes (from the balance, or an exact checkout opened
// in the browser), the settling of a browser payment from the account's list
// of paid intents, and the words for a refused payment.
//
// The yes button's lock and the offer's lapse are enforced here, not only in
// the notice: `yes()` pays only once the lock has ended and before the offer
// lapses, judged on the flow's own clocks read at the press.
//
// Lives on the GUI thread; each engine request runs on the thread pool and
// its answer comes back here. A price answer counts only while the flow is
// still asking, a refusal only for the newest question.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/money/IntentPaid.h"
#include "core/money/MoneyIntent.h"
#include "core/money/MoneySpent.h"
#include "core/money/NVNoticeModel.h"
#include "core/wallet/MoneyError.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/SpendClock.h"
#include "core/wallet/SpendContext.h"
#include "core/wallet/SpendPickData.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class SpendFlow : public QObject {
    Q_OBJECT
public:
    struct Phase {
        enum class Kind { pick, asking, notice, paying, settled, failed };
        Kind kind = Kind::pick;
        QString text;          // settled and failed
        bool askAgain = false; // failed

        static Phase pick() { return {Kind::pick, {}, false}; }
        static Phase asking() { return {Kind::asking, {}, false}; }
        static Phase notice() { return {Kind::notice, {}, false}; }
        static Phase paying() { return {Kind::paying, {}, false}; }
        static Phase settled(QString text) { return {Kind::settled, std::move(text), false}; }
        static Phase failed(QString text, bool askAgain) { return {Kind::failed, std::move(text), askAgain}; }
        bool operator==(const Phase&) const = default;
    };

    using ContextFn = std::function<SpendContext()>;

    // No store: the shared one.
    SpendFlow(QString target, NVNoticeModel::Kind kind, MoneyStore* store, ContextFn context,
              SpendClock clock = SpendClock::system(), QObject* parent = nullptr);

    const QString& target() const { return m_target; }
    NVNoticeModel::Kind kind() const { return m_kind; }
    MoneyStore* store() const { return m_store; }
    SpendContext context() const;
    const SpendClock& clock() const { return m_clock; }

    const Phase& phase() const { return m_phase; }
    const std::optional<SpendOptionData>& chosen() const { return m_chosen; }
    const std::optional<MoneyIntent>& intent() const { return m_intent; }
    const std::optional<NVNoticeModel>& notice() const { return m_notice; }
    const NVNoticePhase& noticePhase() const { return m_noticePhase; }
    const std::optional<QDateTime>& holdUntil() const { return m_holdUntil; }
    const std::optional<double>& holdUptime() const { return m_holdUptime; }
    const QDateTime& shownAt() const { return m_shownAt; }
    double shownUptime() const { return m_shownUptime; }
    const std::optional<QString>& askedItem() const { return m_askedItem; }
    qint64 asks() const { return m_asks; }

    void setChosen(const std::optional<SpendOptionData>& option);
    // Told the new balance (minor units) after a spend from the wallet.
    std::function<void(qint64)> onBalance;
    // How the price question goes out: the engine's "intent" for the item and
    // the target unless set. A host whose item needs more (the session a
    // break ends) sends its own. Runs off the GUI thread.
    std::function<ControlReply(const QString& item)> quote;
    // Seconds the yes stays held after a "too_early" refusal: the wallet's
    // rule (1 to 120 s) unless a host holds it its own way.
    std::function<double(const MoneyError&)> holdFor = boundedHold;
    static double boundedHold(const MoneyError& error);
    // The refusal behind the last failure, for a host that words it itself.
    const std::optional<MoneyError>& refusal() const { return m_refusal; }

    // Asks the price of `item`, else of the chosen option; nothing without either.
    void ask(const std::optional<QString>& item = std::nullopt);
    // The waiting view's retry: the last question again, while still asking.
    void askOnceMore();
    // A fresh price for the item of the last intent.
    void askAgain();
    // Pays the shown intent. False, and nothing is sent, unless a question is
    // shown whose lock has ended and whose offer has not lapsed.
    bool yes();
    // Ends a browser payment once the account lists its intent.
    void settle(const QList<IntentPaid>& paid);

    // Seconds until yes unlocks (0 or less: unlocked), and whether the offer
    // lapsed, on the flow's clocks now.
    double lockLeft() const;
    bool expired() const;

Q_SIGNALS:
    void changed();

private:
    NVNoticeModel makeNotice(const MoneyIntent& intent) const;
    void refused(const MoneyError& error);
    void paid(const MoneySpent& spent);
    void checkoutReady(const ExactCheckout& checkout);
    void checkoutOpened(const ExactCheckout& checkout, bool opened);
    NVReceipt receipt(const MoneyIntent& intent, const std::optional<QDateTime>& opensUntil,
                      const std::optional<MoneySpent>& answer) const;
    MoneyCurrency currency(const SpendContext& context) const;

    QString m_target;
    NVNoticeModel::Kind m_kind;
    QPointer<MoneyStore> m_store;
    ContextFn m_context;
    SpendClock m_clock;

    Phase m_phase;
    std::optional<SpendOptionData> m_chosen;
    std::optional<MoneyIntent> m_intent;
    std::optional<NVNoticeModel> m_notice;
    NVNoticePhase m_noticePhase = NVNoticePhase::question();
    std::optional<QDateTime> m_holdUntil;
    std::optional<double> m_holdUptime;
    QDateTime m_shownAt;
    double m_shownUptime = 0;
    std::optional<QString> m_askedItem;
    qint64 m_asks = 0;
    std::optional<MoneyError> m_refusal;
};

} // namespace nv
