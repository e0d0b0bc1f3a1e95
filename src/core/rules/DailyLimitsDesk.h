// The one store behind the daily limits section: the minutes picked in each
// row, the outcome line of each row and whether the two sites keep separate
// limits. It sends a pick to the engine (a lowering applies at once, a raise
// waits, "cancel" drops a waiting raise), words the engine's answer and has
// the protection state read the engine again. One command, or the pair for
// both sites, runs at a time. GUI thread only; requests run on the pool.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/protection/LimitSet.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace nv {

class GuardState;
class Prefs;

class DailyLimitsDesk : public QObject {
    Q_OBJECT
public:
    struct Backend {
        // Blocks; called off the GUI thread. Op "cancel" sends no minutes.
        std::function<ControlReply(const QString& op, const QString& site, qint64 minutes)> send;
        std::function<QDateTime()> now;
        std::function<void(const QString&)> announce; // polite; none says nothing
        Prefs* prefs = nullptr;                       // none: the shared store
    };
    static Backend liveBackend();

    static const QString kPrefDifferent;
    static const QString kFailed;

    explicit DailyLimitsDesk(Backend backend, QObject* parent = nullptr);
    static DailyLimitsDesk& shared();
    void setAnnouncer(std::function<void(const QString&)> announce) { m_backend.announce = std::move(announce); }

    // Row keys: "yt", "ig" and "both".
    const QMap<QString, qint64>& choice() const { return m_choice; }
    bool busy() const { return m_busy; }
    const QMap<QString, QString>& status() const { return m_status; }
    // Whether a row's line tells of a raise that waits for a day the engine
    // named, which the row's waiting line tells as long as it waits.
    bool statusTellsWaitingRaise(const QString& row) const { return m_waitingTold.contains(row); }
    bool different() const { return m_different; }
    // Every assignment stores the preference and drops every pick.
    void setDifferent(bool different);

    void choose(const QString& row, qint64 minutes, qint64 current);
    // The keep button shown beside a pick withdraws it.
    void dropChoice(const QString& row);
    void apply(const QString& site, GuardState& state);
    void keepRaise(const QString& site, GuardState& state);
    void applyBoth(GuardState& state);
    void keepBothRaise(GuardState& state);
    // Whether one row stands for both sites.
    bool together(const LimitSet& limits) const;
    // Whether the two sites' limits (or their waiting raises) differ now, whatever the switch says.
    static bool apart(const LimitSet& limits);

    // Whole minutes of seconds, cut toward zero.
    static qint64 minutes(double seconds);
    static const LimitSet::App& app(const LimitSet& limits, const QString& site);

Q_SIGNALS:
    void changed();

private:
    void run(const QString& site, const QString& op, qint64 minutes, GuardState& state);
    void runBoth(const QString& op, qint64 minutes, GuardState& state);
    struct Outcome {
        QString text;
        bool waitingRaise = false; // a raise that waits for a named day
    };
    // The outcome line of one site, or none when the reply carries no limits.
    std::optional<Outcome> line(const QString& site, const QString& op, qint64 minutes, const LimitSet::App& before,
                                const ControlReply& reply) const;
    void finish(const QString& row, const Outcome& outcome, GuardState* state);
    Prefs& prefs() const;

    Backend m_backend;
    QMap<QString, qint64> m_choice;
    bool m_busy = false;
    QMap<QString, QString> m_status;
    QSet<QString> m_waitingTold;
    bool m_different = false;
};

} // namespace nv
