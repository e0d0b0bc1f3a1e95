// Drives a scene stage's time by hand: its clock stands still until told,
// its delayed actions wait in a queue, its random draws are fixed.
#pragma once

#include "gui/mascot/SceneStage.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace nv::test {

class SceneDriver {
public:
    double t = 100;

    SceneStage::Timing timing(QList<int> picks = {})
    {
        auto left = std::make_shared<QList<int>>(std::move(picks));
        return {[this] { return t; },
                [this](double seconds, QObject* context, std::function<void()> action) {
                    m_pending.append({t + seconds, m_seq++, context, std::move(action)});
                },
                [left](int) { return left->isEmpty() ? 0 : left->takeFirst(); }, [] { return 0.5; }};
    }

    // Moves the clock on, running every action that falls due on the way, in time order.
    void advance(double seconds)
    {
        const double end = t + seconds;
        for (;;) {
            auto next = std::min_element(m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
                return a.at < b.at || (a.at == b.at && a.seq < b.seq);
            });
            if (next == m_pending.end() || next->at > end)
                break;
            Pending due = *next;
            m_pending.erase(next);
            t = std::max(t, due.at);
            if (due.context)
                due.action();
        }
        t = end;
    }

    qsizetype pending() const { return m_pending.size(); }

private:
    struct Pending {
        double at;
        quint64 seq;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    QList<Pending> m_pending;
    quint64 m_seq = 0;
};

} // namespace nv::test
