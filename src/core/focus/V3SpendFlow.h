// One attempt to pay for a Deep Focus break or a scrolling pass: asks the
// engine for a priced intent, keeps the notice's "yes" locked on the uptime
// clock, spends the intent from the wallet or opens its exact checkout, and
// then watches until the server confirms the intent as paid. Lives as long as
// the sheet that shows it holds it; GUI thread only.
#pragma once

#include "core/focus/FocusDesk.h"
#include "core/focus/FocusReply.h"
#include "core/focus/V3Intent.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

namespace nv {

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

    // What the flow sends and reads; live() talks to the engine and the
    // account file, tests may replace a piece.
    struct Backend {
        std::function<FocusReply(const QString& item, const std::optional<QString>& deep)> intent;
        std::function<FocusReply(const QString& intent)> spend;
        std::function<FocusReply(const QString& intent)> exact;
        std::function<bool(const QUrl&)> openCheckout;
        // Whether the server lists the intent as paid (runs off the GUI thread).
        std::function<bool(const QString& intent)> paid;
        std::function<double()> uptime;
        static Backend live();
    };

    static constexpr double kWatchSeconds = 1800;
    static constexpr int kWatchSleepMs = 3000;
    static constexpr int kWatchSettleMs = 500;

    explicit V3SpendFlow(Kind kind, Backend backend = Backend::live(), QObject* parent = nullptr);

    const QUuid& id() const { return m_id; }
    const Kind& kind() const { return m_kind; }
    const Phase& phase() const { return m_phase; }
    const std::optional<V3Intent>& intent() const { return m_intent; }
    double unlockUptime() const { return m_unlockUptime; }
    double expiresUptime() const { return m_expiresUptime; }
    double shownUptime() const { return m_shownUptime; }
    qint64 warningSeconds() const { return m_warningSeconds; }

    // Tests shorten the watch's pauses.
    void setWatchPauses(int sleepMs, int settleMs);

    void start(FocusDesk& desk);
    void confirm(FocusDesk& desk, std::function<void(const std::optional<QString>&)> finish);

Q_SIGNALS:
    void changed();

private:
    void setPhase(Phase phase);
    void fail(FocusDesk& desk, const FocusReply& reply, bool askAgain);
    void pollForPayment(FocusDesk& desk, std::function<void(const std::optional<QString>&)> finish);
    void watchStep(FocusDesk* desk, std::function<void(const std::optional<QString>&)> finish);

    QUuid m_id = QUuid::createUuid();
    Kind m_kind;
    Backend m_backend;
    Phase m_phase;
    std::optional<V3Intent> m_intent;
    double m_unlockUptime = 0;
    double m_expiresUptime = 0;
    double m_shownUptime = 0;
    qint64 m_warningSeconds = 5;
    bool m_polling = false;
    int m_tries = 0;
    double m_watchStart = 0;
    int m_sleepMs = kWatchSleepMs;
    int m_settleMs = kWatchSettleMs;
};

namespace FocusTexts {
// The user's words for a refused intent or spend.
QString refusal(const FocusReply& reply);
} // namespace FocusTexts

} // namespace nv
