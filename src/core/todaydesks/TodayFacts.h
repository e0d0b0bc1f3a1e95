// The day's derived facts, computed one way for every screen that shows
// them: the streak (the local count raised to the server's), the four
// key-figure tiles, the day key, a device of the account whose protection is
// off, each area's allowance and what is left of it, and yesterday's verdict
// with the run before it. Nothing is cached: each member reads the store
// (and the statistics summary) when asked. Every screen reads the one shared
// summary, so they all count the same streak; a screen with a desk of its
// own (a test's) hands that desk's summary in.
#pragma once

#include "core/display/NVDevice.h"
#include "core/display/NVKPI.h"
#include "core/display/NVSector.h"
#include "core/today/NVStatsSummary.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

class GuardState;
class StatsDesk;

enum class DayVerdict { over, overPaid, within };

class TodayFacts {
public:
    // With the shared statistics desk's summary while it is fresh.
    TodayFacts(const GuardState& state, QDateTime now);
    // `summary`: the statistics summary while it is fresh.
    TodayFacts(const GuardState& state, QDateTime now, std::optional<NVStatsSummary> summary);

    struct Streak {
        qint64 days = 0;
        bool more = false;
        bool operator==(const Streak&) const = default;
    };
    struct Yesterday {
        std::optional<DayVerdict> verdict;
        qint64 runBefore = 0;
        bool operator==(const Yesterday&) const = default;
    };

    Streak streak() const;
    QString dayKey() const;
    std::optional<NVDevice> offDevice() const;
    double allowance(NVSector::Key key) const;
    double allowanceLeft(NVSector::Key key) const;
    Yesterday yesterday() const;
    // The days-on-track total the person sees: the summary's server figure
    // when it carries one, else the local ledger (never below the last server
    // figure of the same owner).
    qint64 daysOnTrack() const;
    // The same from the statistics desk's fresh summary, for the places that
    // show the figure without other facts of the day.
    static qint64 daysOnTrack(const GuardState& state, const StatsDesk& stats);

    // Focus, streak, the week's time (or the time won back), and the wallet's
    // balance for a signed-in active wallet, else the passes left.
    QList<NVKPI> kpis() const;
    NVKPI focusKPI() const;
    NVKPI streakKPI() const;
    NVKPI weekKPI() const;
    NVKPI door2KPI() const;
    std::optional<NVKPI> walletKPI() const;

    // Raise a local streak that may reach further back to the server's count.
    static Streak raised(Streak local, std::optional<qint64> server);
    static QList<NVKPI::Part> durationParts(double seconds);
    static QString durationSpoken(double seconds);

    const QDateTime& now() const { return m_now; }
    const std::optional<NVStatsSummary>& summary() const { return m_summary; }

private:
    const GuardState& m_state;
    QDateTime m_now;
    std::optional<NVStatsSummary> m_summary;
};

} // namespace nv
