/*
 * Forwards each study operation through one replaceable send function and lets answer() turn the
 * reply into an answer or an issue. No study state is kept here, so each get() asks again.
 */
#include "core/study/LiveStudyBackend.h"

#include "core/account/EngineAccount.h"
#include "core/l10n/QuobiLocale.h"

#include <QDateTime>
#include <QJsonDocument>

namespace nv {

LiveStudyBackend::LiveStudyBackend(Send send) : m_send(std::move(send))
{
    // Calling an empty std::function throws, so the default is put in once here.
    if (!m_send)
        m_send = [](const QString& op, const Engine::Items& items) { return Engine::accountAction(op, items); };
}

StudyResult LiveStudyBackend::answer(const ControlReply& reply)
{
    if (!reply.ok())
        return err(NVStudyIssue::of(reply, QuobiLocale::current()));
    // The device's zone and time are used only where the reply lacks its own zone or status.
    auto a = NVStudyAnswer::fromJson(reply.json, QTimeZone::systemTimeZone(), QDateTime::currentSecsSinceEpoch());
    if (!a)
        return err(NVStudyIssue{NVStudyIssue::Kind::offline, std::nullopt});
    return *a;
}

StudyResult LiveStudyBackend::get()
{
    return answer(m_send(QStringLiteral("study"), {}));
}

StudyResult LiveStudyBackend::set(const NVStudy::Plan& plan)
{
    // QJsonDocument writes an object's keys sorted.
    const QByteArray text = QJsonDocument(plan.json()).toJson(QJsonDocument::Compact);
    // An empty text is refused here, before anything is sent.
    if (text.isEmpty())
        return err(NVStudyIssue{NVStudyIssue::Kind::refused, std::nullopt});
    return answer(m_send(QStringLiteral("study-set"), {{QStringLiteral("plan"), QString::fromUtf8(text)}}));
}

StudyResult LiveStudyBackend::keep()
{
    return answer(m_send(QStringLiteral("study-keep"), {}));
}

} // namespace nv
