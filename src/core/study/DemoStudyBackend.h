// The study state kept in memory and judged by the same rule engine, so the
// schedules page works without an engine. One lock serialises the operations.
#pragma once

#include "core/study/StudyBackend.h"

#include <QMutex>

#include <functional>

namespace nv {

class DemoStudyBackend : public StudyBackend {
public:
    // Starts at revision 0 with nothing pending.
    DemoStudyBackend(const QTimeZone& tz, const NVStudy::Plan& plan);

    StudyResult get() override;
    StudyResult set(const NVStudy::Plan& plan) override;
    StudyResult keep() override;

    // Whole Unix seconds; tests move it.
    void setNow(std::function<qint64()> now);
    NVStudy::State state() const;

private:
    StudyResult answerNow(std::optional<QString> decision, std::optional<QString> applied,
                          std::optional<qint64> pendingAt); // with the lock held

    mutable QMutex m_lock;
    NVStudy::State m_st;
    QTimeZone m_tz;
    std::function<qint64()> m_now;
};

} // namespace nv
