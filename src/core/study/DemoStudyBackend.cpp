/*
 * Runs the study rules in process over one in-memory state. Each operation takes the lock, works
 * on the state and ends in answerNow() or an issue. Because answerNow() first advances the state
 * to the current time, even get() can move it on, whereas state() returns a copy as it last stood.
 */
#include "core/study/DemoStudyBackend.h"

#include "core/l10n/QuobiLocale.h"
#include "core/study/NVStudyRules.h"

#include <QDateTime>

namespace nv {

DemoStudyBackend::DemoStudyBackend(const QTimeZone& tz, const NVStudy::Plan& plan)
    : m_st{plan, std::nullopt, 0}
    , m_tz(tz)
    , m_now([] { return QDateTime::currentSecsSinceEpoch(); })
{
}

void DemoStudyBackend::setNow(std::function<qint64()> now)
{
    // Operations call the clock with this lock held, so the function must not call back into this
    // object: the mutex isn't recursive and would deadlock.
    QMutexLocker locker(&m_lock);
    m_now = std::move(now);
}

NVStudy::State DemoStudyBackend::state() const
{
    QMutexLocker locker(&m_lock);
    return m_st;
}

StudyResult DemoStudyBackend::answerNow(std::optional<QString> decision, std::optional<QString> applied,
                                        std::optional<qint64> pendingAt)
{
    const qint64 now = m_now();
    NVStudy::advance(m_st, now, m_tz);
    // Taken after the advance and at the same instant, so state and status describe one moment. A
    // failed status becomes an empty object, not an error.
    auto status = NVStudy::status(m_st, {}, now, m_tz);
    return NVStudyAnswer{m_st, status ? status.value() : QJsonObject(), m_tz, decision, applied, pendingAt};
}

StudyResult DemoStudyBackend::get()
{
    QMutexLocker locker(&m_lock);
    return answerNow(std::nullopt, std::nullopt, std::nullopt);
}

StudyResult DemoStudyBackend::keep()
{
    QMutexLocker locker(&m_lock);
    m_st.pending.reset();
    // The revision rises even when nothing was pending.
    ++m_st.rev;
    return answerNow(QStringLiteral("allow"), std::nullopt, std::nullopt);
}

StudyResult DemoStudyBackend::set(const NVStudy::Plan& plan)
{
    QMutexLocker locker(&m_lock);
    // The rules get the state as JSON, so a refusal or an unreadable result leaves m_st as it was.
    const NVStudy::Result r = NVStudy::run(
        QStringLiteral("study.set"), {{QStringLiteral("study"), m_st.json()}}, m_now(), QString::fromUtf8(m_tz.id()),
        {{QStringLiteral("plan"), plan.json()}, {QStringLiteral("delay"), NVStudy::kMinDelay}});
    if (r.decision == u"refuse") {
        std::optional<QString> text;
        if (r.error == u"exam_locked")
            text = QuobiLocale::text(QStringLiteral("study.examHint"), {}, QuobiLocale::current());
        return err(NVStudyIssue{NVStudyIssue::Kind::refused, text});
    }
    auto next = NVStudy::readStudy(r.state.value(QStringLiteral("study")));
    // Saying "saved" over a state that was not taken would mislead.
    if (!next)
        return err(NVStudyIssue{NVStudyIssue::Kind::offline, std::nullopt});
    m_st = next.value();
    const QJsonValue applied = r.output.value(QStringLiteral("applied"));
    return answerNow(r.decision, applied.isString() ? std::optional(applied.toString()) : std::nullopt,
                     NVStudy::int_(r.output.value(QStringLiteral("pending_at"))));
}

} // namespace nv
