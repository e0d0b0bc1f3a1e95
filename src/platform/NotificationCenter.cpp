/*
 * Holds daily requests by id, each with its own trigger that calls the virtual show(), and hands
 * out the centre in use. Two slots decide which one: a borrowed override comes first, then an
 * owned live centre, made on first need.
 */
#include "platform/NotificationCenter.h"

#include "platform/DailyTrigger.h"
#include "platform/DesktopNotificationCenter.h"

namespace nv::platform {

namespace {

std::unique_ptr<NotificationCenter>& liveSlot()
{
    static std::unique_ptr<NotificationCenter> live;
    return live;
}

NotificationCenter*& notificationSlot()
{
    static NotificationCenter* current = nullptr;
    return current;
}

} // namespace

NotificationCenter::NotificationCenter(QObject* parent)
    : QObject(parent)
{
}

// Defined here, where DailyTrigger is complete, as destroying the pending map's unique_ptr needs.
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addDaily(const Request& request, int hour, int minute)
{
    // The trigger's callback holds its own copy of the request; assigning over an existing id
    // destroys the earlier trigger.
    m_pending[request.id] = Pending{request, std::make_unique<DailyTrigger>(hour, minute, [this, request] { show(request); })};
}

void NotificationCenter::removePending(const QString& id)
{
    m_pending.erase(id);
}

QStringList NotificationCenter::pendingIds() const
{
    QStringList ids;
    for (const auto& [id, pending] : m_pending)
        ids << id;
    return ids;
}

std::optional<NotificationCenter::Request> NotificationCenter::pendingRequest(const QString& id) const
{
    const auto it = m_pending.find(id);
    return it == m_pending.end() ? std::nullopt : std::optional<Request>(it->second.request);
}

const DailyTrigger* NotificationCenter::pendingTrigger(const QString& id) const
{
    const auto it = m_pending.find(id);
    // The map keeps ownership: the pointer ends when this id is removed or replaced.
    return it == m_pending.end() ? nullptr : it->second.trigger.get();
}

NotificationCenter& NotificationCenter::shared()
{
    if (NotificationCenter* current = notificationSlot())
        return *current;
    if (!liveSlot())
        liveSlot() = std::make_unique<DesktopNotificationCenter>();
    return *liveSlot();
}

void NotificationCenter::setShared(NotificationCenter* centre)
{
    notificationSlot() = centre;
}

void NotificationCenter::setLive(std::unique_ptr<NotificationCenter> centre)
{
    // Destroys the previous live centre, ending any reference to it that shared() gave out.
    liveSlot() = std::move(centre);
}

} // namespace nv::platform
