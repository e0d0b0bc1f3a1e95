// How smoothly the Today scene animates: its timeline hands every tick here,
// the recent frame intervals are kept, and at most once a minute their 95th
// percentile goes out as a diagnostics event. Nothing is recorded while the
// person has not allowed diagnostics. Lives on the GUI thread.
#pragma once

#include "core/diagnostics/NVAppDiagEvent.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

namespace nv {

struct SceneFrameRecorder {
    static constexpr int kMax = 600;
    static constexpr int kLeast = 30;

    // Accepted intervals in milliseconds, oldest first.
    QList<double> deltas;
    std::optional<QDateTime> last;

    // Intervals of nothing, backwards or above a quarter second (a pause) are not kept.
    void note(const QDateTime& now);
    std::optional<double> p95() const;
};

class SceneBudget {
public:
    struct Sender {
        std::function<bool()> allowed;
        std::function<void(const NVAppDiagEvent&)> send;
    };

    // The diagnostics sender of the application.
    static SceneBudget& shared();
    explicit SceneBudget(Sender sender);

    void frame(const QDateTime& now);

    const SceneFrameRecorder& recorder() const { return m_recorder; }

private:
    Sender m_sender;
    SceneFrameRecorder m_recorder;
    std::optional<QDateTime> m_lastSent;
};

} // namespace nv
