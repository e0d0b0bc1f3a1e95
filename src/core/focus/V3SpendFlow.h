// One attempt to pay for a Deep Focus break or a scrolling pass. The wallet's
// spend flow does the paying: the priced intent (with the session a break
// ends), the notice's "yes" locked on the uptime clock, the payment from the
// balance or through a checkout page the address rule accepts, and its
// settling from the account's list of paid intents. This face adds what the
// focus sheets need: their phases, the focus words for a refusal, the
// failed-break memory on the focus desk, and the watch that reloads the desk
// while a checkout page is open. Lives as long as the sheet that shows it
// holds it; GUI thread only.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusReply.h"
#include "core/focus/V3Intent.h"
#include "core/money/IntentPaid.h"
#include "core/wallet/MoneyError.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace nv {

class MoneyStore;
class SpendFlow;

class V3SpendFlow : public QObject {
    Q_OBJECT
public:
    struct Kind {
        enum class Type { deepBreak, pass };
        Type type = Type::pass;
        QString deepID;
        QDateTime sessionEnds;
        qint64 minutes = 0;

        static Kind deepBreak(const QString& deepID, const QDateTime& sessionEnds)
        {
            return {Type::deepBreak, deepID, sessionEnds, 0};
        }
        static Kind pass(qint64 minutes) { return {Type::pass, {}, {}, minutes}; }
        bool isBreak() const { return type == Type::deepBreak; }
        bool operator==(const Kind&) const = default;
    };

    struct Phase {
        enum class Step { asking, notice, spending, done, failed, payPageOpen };
        Step step = Step::asking;
        QString text;        // done: "" or "exact"; failed: the user text
        bool askAgain = false;
        bool operator==(const Phase&) const = default;
    };

    // What the flow asks and reads besides the wallet's spend and checkout
    // (those go through the money store); live() talks to the engine and the
    // account file, tests may replace a piece.
    struct Backend {
        // The price question (runs off the GUI thread).
        std::function<ControlReply(const QString& item, const std::optional<QString>& deep)> intent;
        // The account's list of paid intents (runs off the GUI thread).
        std::function<QList<IntentPaid>()> paid;
        std::function<double()> uptime;
        // The shared store when none.
        MoneyStore* store = nullptr;
        static Backend live();
    };

    static constexpr double kWatchSeconds = 1800;
    static constexpr int kWatchSleepMs = 3000;
    static constexpr int kWatchSettleMs = 500;

    explicit V3SpendFlow(Kind kind, Backend backend = Backend::live(), QObject* parent = nullptr);
    ~V3SpendFlow() override;

    const QUuid& id() const { return m_id; }
    const Kind& kind() const { return m_kind; }
    const Phase& phase() const { return m_phase; }
    std::optional<V3Intent> intent() const;
    double unlockUptime() const;
    double expiresUptime() const;
    double shownUptime() const;
    qint64 warningSeconds() const;
    // The uptime clock the lock is measured on.
    double uptimeNow() const { return m_backend.uptime(); }
    // The spend under the face, for the notice view.
    const SpendFlow& spend() const { return *m_flow; }

    // Tests shorten the watch's pauses.
    void setWatchPauses(int sleepMs, int settleMs);
    // Seconds the yes stays held after "too_early": the delay the refusal gives
    // ("retry_in_ms", else "retry_in" but never "retry_after", else 1 s), at
    // least a millisecond.
    static double holdFor(const MoneyError& error);

    void start(FocusDesk& desk);
    void confirm(FocusDesk& desk, std::function<void(const std::optional<QString>&)> finish);

Q_SIGNALS:
    void changed();

private:
    // The deep-focus facts of each priced intent, by intent id, filled off the GUI thread.
    struct Quotes {
        QMutex lock;
        QHash<QString, V3Intent> byID;
    };

    void follow();
    Phase derived() const;
    QString refusalWords() const;
    // A failed payment offers to ask for a new intent.
    bool asksAgain() const;
    void pollForPayment();
    void watchStep();

    QUuid m_id = QUuid::createUuid();
    Kind m_kind;
    Backend m_backend;
    SpendFlow* m_flow = nullptr;
    std::shared_ptr<Quotes> m_quotes = std::make_shared<Quotes>();
    Phase m_phase;
    QPointer<FocusDesk> m_desk;
    std::function<void(const std::optional<QString>&)> m_finish;
    bool m_exact = false;
    bool m_polling = false;
    double m_watchStart = 0;
    int m_sleepMs = kWatchSleepMs;
    int m_settleMs = kWatchSettleMs;
};

namespace FocusTexts {
// The user's words for a refused intent or spend.
QString refusal(const FocusReply& reply);
} // namespace FocusTexts

} // namespace nv
