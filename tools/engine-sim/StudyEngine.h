// The stand-in's study schedules: the account operations "study",
// "study-set" and "study-keep", judged by the application's own rule engine
// over a document kept in the stand-in's folder ("study.json"), in the
// machine's time zone. On demand it refuses every study operation with
// "unknown_op", "signed_out" or "exam_locked", each with its English and
// Hindi text, the way an older engine, a signed-out account or a coming exam
// would. Guarded by one lock: the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonObject>
#include <QMutex>

#include <functional>
#include <optional>

namespace nv::sim {

class StudyEngine {
public:
    // Installs its handlers on `sim`, which must outlive it; `dir` empty keeps the document in memory.
    StudyEngine(EngineSim& sim, const QString& dir);
    ~StudyEngine();

    void setNow(std::function<qint64()> now);
    void setZone(const QString& id);
    // Between 3 and 4 days.
    void setDelay(qint64 seconds);
    // Every study operation answers this refusal; none serves them again.
    void setRefusal(const std::optional<QString>& code);

    // The stored document: {"study": state, "grants": [...]}.
    QJsonObject document() const;
    void setDocument(const QJsonObject& document);

    // The English and Hindi words of a refusal code.
    static QJsonObject texts(const QString& code);

    // What the stored plan does now (its status object), none without a plan.
    std::optional<QJsonObject> statusNow() const;
    // Called after every accepted "study-set" and "study-keep", off the lock.
    void setChanged(std::function<void()> changed);

private:
    Answer answer(const QString& op, const QJsonObject& args);
    void store(const QJsonObject& document); // with the lock held

    EngineSim& m_sim;
    QString m_dir;
    mutable QMutex m_lock;
    std::function<qint64()> m_now;
    QString m_zone;
    qint64 m_delay;
    std::optional<QString> m_refusal;
    std::function<void()> m_changed;
    QJsonObject m_document;
};

} // namespace nv::sim
