/*
 * Turns each growth operation into one named account request and its reply into a record or an
 * issue. The operations go through m_send and the shared answer() helper, so refusals and
 * unreadable replies are handled alike; a call blocks until m_send returns.
 */
#include "core/growth/LiveGrowthBackend.h"

#include "core/account/EngineAccount.h"

namespace nv {

namespace {

const NVGrowthIssue kUnexpected{QStringLiteral("unexpected")};

// A refusal's issue, or the reply read by `read`; an accepted reply that does not read is unexpected.
template <typename T, typename Read>
GrowthResult<T> answer(const ControlReply& reply, Read read)
{
    // Checked first so that a refusal keeps its own code; read is tried only on accepted replies.
    if (!reply.ok())
        return err(NVGrowthIssue::fromReply(reply));
    if (std::optional<T> record = read(reply.json))
        return std::move(*record);
    return err(kUnexpected);
}

} // namespace

LiveGrowthBackend::LiveGrowthBackend(Send send) : m_send(std::move(send))
{
    // A given Send replaces the engine call entirely, so the operations can run without an engine.
    if (!m_send)
        m_send = [](const QString& op, const Engine::Items& items) { return Engine::accountAction(op, items); };
}

QString LiveGrowthBackend::lang(const QString& language)
{
    // Matches by prefix: hi-IN gives hi, while fr and an empty code give en.
    return language.startsWith(u"hi") ? QStringLiteral("hi") : QStringLiteral("en");
}

GrowthResult<NVInviteInfo> LiveGrowthBackend::invites()
{
    return answer<NVInviteInfo>(m_send(QStringLiteral("invites"), {}), NVInviteInfo::fromJson);
}

GrowthResult<NVStopFriend> LiveGrowthBackend::stopFriendOp(const QString& op, const Engine::Items& items)
{
    return answer<NVStopFriend>(m_send(op, items), NVStopFriend::fromJson);
}

GrowthResult<NVStopFriend> LiveGrowthBackend::stopFriend()
{
    return stopFriendOp(QStringLiteral("silent-notice"), {});
}

GrowthResult<NVStopFriend> LiveGrowthBackend::addStopFriend(const QString& email, const QString& name,
                                                            const QString& language)
{
    // email and name go out as given; only the language is mapped.
    return stopFriendOp(QStringLiteral("silent-notice-friend"),
                        {{QStringLiteral("email"), email}, {QStringLiteral("name"), name}, {QStringLiteral("lang"), lang(language)}});
}

GrowthResult<NVStopFriend> LiveGrowthBackend::endStopFriend()
{
    return stopFriendOp(QStringLiteral("silent-notice-end"), {});
}

} // namespace nv
