#include "core/settingsdesks/NoticeDesk.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/l10n/NVText.h"
#include "core/notify/Notifier.h"
#include "core/settingsdesks/FilterDesk.h"

namespace nv {

NoticeDesk::NoticeDesk(QObject* parent)
    : NoticeDesk(Backend{}, parent)
{
}

NoticeDesk::NoticeDesk(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend))
{
    if (!m_backend.canPost)
        m_backend.canPost = [] { return Notifier::shared().available() && Notifier::shared().ready(); };
    if (!m_backend.post)
        m_backend.post = [](const QString& id, const QString& title, const QString& body) {
            Notifier::shared().postNotice(id, title, body);
        };
    if (!m_backend.tookFilters)
        m_backend.tookFilters = [](const NVFilterState& state) { FilterDesk::shared().took(state); };
}

NoticeDesk& NoticeDesk::shared()
{
    static NoticeDesk* desk = new NoticeDesk;
    return *desk;
}

QString NoticeDesk::title(const QString& kind)
{
    if (kind == QLatin1String("focus"))
        return nv::tr(QStringLiteral("chip.focus"));
    if (kind == QLatin1String("filters") || kind == QLatin1String("filters_scheduled"))
        return trEn(QStringLiteral("mac.notice.protectionSettings"), QStringLiteral("Protection settings"));
    return trEn(QStringLiteral("mac.notice.norvale"), QStringLiteral("Norvale"));
}

QString NoticeDesk::requestId(qint64 id)
{
    return QStringLiteral("engine-notice-") + QString::number(id);
}

void NoticeDesk::start()
{
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(kIntervalMs);
    // The 5 seconds of slack the poll allows.
    m_timer->setTimerType(Qt::CoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &NoticeDesk::poll);
    m_timer->start();
    poll();
}

void NoticeDesk::poll()
{
    if (m_polling || m_backend.installedVersion() < kFirstVersion || !m_backend.canPost())
        return;
    m_polling = true;
    const NVNoticeRound round = m_backend.round;
    inBackground(this, [round] { return round.read(Clock::now()); },
                 [this, round](const std::optional<NVNoticeRound::Read>& read) {
                     if (!read) {
                         finish();
                         return;
                     }
                     if (read->filters)
                         m_backend.tookFilters(*read->filters);
                     for (const NVNoticeRound::Shown& s : read->shown) {
                         // Notifications that went away meanwhile miss the notice; it is
                         // acknowledged with the rest all the same and not shown later.
                         if (m_backend.canPost())
                             m_backend.post(requestId(s.notice.id), title(s.notice.kind), s.body);
                     }
                     const auto through = read->ackThrough();
                     if (!through) {
                         finish();
                         return;
                     }
                     inBackground(this, [round, id = *through] { return round.acknowledge(id); },
                                  [this](bool) { finish(); });
                 });
}

void NoticeDesk::finish()
{
    m_polling = false;
    Q_EMIT polled();
}

} // namespace nv
