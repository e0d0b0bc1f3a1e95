#include "core/accountdesks/SupportDesk.h"

#include "core/account/EngineAccount.h"
#include "core/accountdesks/WeeklyReportDesk.h"
#include "core/base/Async.h"
#include "core/engine/RunningEngine.h"

namespace nv {

namespace {
constexpr qint64 kLegalVersion = 36;
} // namespace

SupportDesk::SupportDesk(QObject* parent)
    : SupportDesk(Backend{}, parent)
{
}

SupportDesk::SupportDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    if (!m_backend.runningVersion)
        m_backend.runningVersion = [] { return RunningEngine::shared().version(); };
    if (!m_backend.installedVersion)
        m_backend.installedVersion = Engine::installedEngineVersion;
    if (!m_backend.fetchLegal)
        m_backend.fetchLegal = [] { return Engine::accountAction(QStringLiteral("legal"), {}); };
    if (!m_backend.took)
        m_backend.took = [](const std::optional<NVWeeklySchedule>& s) { WeeklyReportDesk::shared().took(s); };
}

SupportDesk& SupportDesk::shared()
{
    static SupportDesk* desk = new SupportDesk;
    return *desk;
}

void SupportDesk::refreshLegal(FollowUp then)
{
    const qint64 version = m_backend.runningVersion().value_or(m_backend.installedVersion());
    if (version < kLegalVersion || m_fetchingLegal) {
        if (then)
            then(std::nullopt);
        return;
    }
    m_fetchingLegal = true;
    Q_EMIT changed();
    inBackground(this, m_backend.fetchLegal, [this, then](const ControlReply& reply) {
        m_fetchingLegal = false;
        Q_EMIT changed();
        if (!reply.ok()) {
            if (then)
                then(std::nullopt);
            return;
        }
        const QJsonValue weekly = reply.json.value(QStringLiteral("weekly_email"));
        m_backend.took(NVWeeklySchedule::fromJson(weekly.isObject() ? std::optional(weekly.toObject()) : std::nullopt));
        if (then)
            then(reply.json);
    });
}

} // namespace nv
