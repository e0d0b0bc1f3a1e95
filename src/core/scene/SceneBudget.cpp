/*
 * Keeps the recent intervals between scene ticks in a bounded list and, when frame() finds enough
 * of them and no report within the last minute, sends their 95th percentile and starts again.
 */
#include "core/scene/SceneBudget.h"

#include "core/base/Clock.h"
#include "core/diagnostics/AppDiagnostics.h"

#include <algorithm>
#include <cmath>

namespace nv {

void SceneFrameRecorder::note(const QDateTime& now)
{
    if (last) {
        const double dt = double(last->msecsTo(now)) / 1000.0;
        if (dt > 0 && dt <= 0.25) {
            deltas.append(dt * 1000);
            if (deltas.size() > kMax)
                deltas.remove(0, deltas.size() - kMax);
        }
    }
    // Moves on even when the interval was refused, so a pause costs one interval: ticks at 0, 16,
    // 5016 and 5032 ms keep 16 and 16.
    last = now;
}

std::optional<double> SceneFrameRecorder::p95() const
{
    if (deltas.size() < kLeast)
        return std::nullopt;
    QList<double> sorted = deltas;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype n = sorted.size();
    // For 30 intervals 28.5 rounds up to 29, so the result is the 29th smallest, at index 28.
    const qsizetype k = qsizetype(std::ceil(double(n) * 0.95));
    const qsizetype index = std::max<qsizetype>(std::min(k - 1, n - 1), 0);
    return std::round(sorted[index] * 10) / 10;
}

SceneBudget& SceneBudget::shared()
{
    static SceneBudget budget({[] { return AppDiagnostics::shared().allowed(); },
                               [](const NVAppDiagEvent& e) { AppDiagnostics::shared().send(e); }});
    return budget;
}

SceneBudget::SceneBudget(Sender sender)
    : m_sender(std::move(sender))
{
}

void SceneBudget::frame(const QDateTime& now)
{
    if (!m_sender.allowed || !m_sender.allowed())
        return;
    m_recorder.note(now);
    const QDateTime clock = Clock::now();
    if (m_lastSent && m_lastSent->msecsTo(clock) < 60'000)
        return;
    const std::optional<double> p95 = m_recorder.p95();
    if (!p95)
        return;
    // Set only once a percentile exists, so a frame with too few intervals does not use up the
    // minute.
    m_lastSent = clock;
    NVAppDiagEvent e;
    e.kind = NVAppDiagEvent::Kind::perf;
    e.name = QStringLiteral("scene_frame_ms");
    e.level = NVAppDiagEvent::Level::info;
    e.component = QStringLiteral("budget");
    e.attrs.insert(QStringLiteral("count"), *p95);
    if (m_sender.send)
        m_sender.send(e);
    m_recorder = {};
}

} // namespace nv
