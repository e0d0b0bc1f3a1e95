// The shared store of the engine's statistics summary. It keeps the last
// summary, hands it out only while it is fresh (15 minutes), and paces the
// requests however often the screens ask: at most one a minute for the
// screens and one per ten minutes for the desktop widgets, none for ten
// minutes after the engine said it is too old. A reply that comes back after
// a sign-out is dropped by the generation counter. GUI thread only; the
// request runs on a worker.
#pragma once

#include "core/todaydesks/EngineStats.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class GuardState;

// Lets a request through at most once per interval; a clock that went back lets it through.
struct NVOncePerMinute {
    double interval = 60;
    std::optional<QDateTime> last;

    // Whether a request may go at `now`; when it may, the use is recorded.
    bool allow(const QDateTime& now);
};

struct NVWidgetSummaryPace {
    NVOncePerMinute pace{600, std::nullopt};
};

class StatsDesk : public QObject {
    Q_OBJECT
public:
    static constexpr double kFreshSeconds = 900;
    static constexpr double kQuietAfterOutdated = 600;
    static constexpr double kWidgetFreshSeconds = 600;

    struct Backend {
        std::function<qint64()> installedVersion = Engine::installedEngineVersion;
        // Blocking; called on a worker.
        std::function<Engine::StatsSummaryResult()> fetch = Engine::statsSummary;
    };

    explicit StatsDesk(QObject* parent = nullptr);
    explicit StatsDesk(Backend backend, QObject* parent = nullptr);
    static StatsDesk& shared();

    const std::optional<NVStatsSummary>& fetched() const { return m_fetched; }
    // `fetched` while younger than 15 minutes (by the clock), else none.
    std::optional<NVStatsSummary> summary() const;
    bool asking() const { return m_asking; }
    qint64 generation() const { return m_generation; }

    // For the screens: a request when the one-a-minute pace allows.
    void refresh(const GuardState& state, const QDateTime& now);
    void refresh(bool linked, const QDateTime& now);
    // For the widgets: only while one is placed, and not while the last
    // summary is younger than ten minutes.
    void refreshForWidget(const GuardState& state, bool placed, const QDateTime& now);
    void refreshForWidget(bool linked, bool placed, const QDateTime& now);

Q_SIGNALS:
    // `fetched` was set (also to the same summary, or to none).
    void changed();

private:
    void ask(bool linked, const QDateTime& now, const std::function<bool()>& paced);
    void complete(qint64 asked, const Engine::StatsSummaryResult& result);

    Backend m_backend;
    std::optional<NVStatsSummary> m_fetched;
    std::optional<QDateTime> m_fetchedAt;
    NVOncePerMinute m_pace;
    NVWidgetSummaryPace m_widgetPace;
    bool m_asking = false;
    qint64 m_generation = 0;
    std::optional<QDateTime> m_unsupportedUntil;
};

} // namespace nv
