/*
 * Answers the invite and stop-friend calls from memory with sample data. Each call builds a JSON
 * reply and passes it through the model's fromJson(), so the screens get values made by that
 * reader instead of hand-filled structs. The one piece of changing state is m_friend, guarded by
 * m_lock: adding sets it, ending clears it, and both then report the new state through answer()
 * and read().
 */
#include "core/growth/DemoGrowthBackend.h"

#include "core/install/NVMakerPage.h"

#include <QJsonArray>

const QString nv::DemoGrowthBackend::kSampleCode = QStringLiteral("QUOBI7");
const QString nv::DemoGrowthBackend::kMaskedEmail = QStringLiteral("f•••@example.com");

namespace nv {

// The shape of a translated text: a key with its English and Hindi wording. Both invite texts and
// the friend line use it.
QJsonObject DemoGrowthBackend::line(const QString& key, const QString& en, const QString& hi)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("en"), en}, {QStringLiteral("hi"), hi}};
}

GrowthResult<NVInviteInfo> DemoGrowthBackend::invites()
{
    // Built once, so that the link field and the two share texts cannot differ.
    const QString link = NVMakerPage::url(QStringLiteral("/norvale/i/") + kSampleCode).toString();
    const QJsonObject reply{
        {QStringLiteral("ok"), true},
        {QStringLiteral("enabled"), true},
        {QStringLiteral("code"), kSampleCode},
        {QStringLiteral("link"), link},
        {QStringLiteral("lines"),
         QJsonArray{line(QStringLiteral("growth.invite.line"),
                         QStringLiteral("When a friend joins with your link, you both get a bonus."),
                         QStringLiteral("जब कोई दोस्त आपके लिंक से जुड़ता है, तो आप दोनों को बोनस मिलता है।"))}},
        {QStringLiteral("texts"),
         QJsonObject{{QStringLiteral("share"),
                      line(QStringLiteral("growth.invite.share"),
                           QStringLiteral("I'm using Norvale to stop scrolling Shorts and Reels. Join me: ") + link,
                           QStringLiteral("मैं Shorts और Reels की स्क्रॉलिंग रोकने के लिए Norvale इस्तेमाल कर रहा हूँ। मेरे साथ जुड़ें: ")
                               + link)}}}};
    // If the sample no longer satisfies the reader, the caller gets an "unexpected" issue instead
    // of a half-filled value.
    if (std::optional<NVInviteInfo> info = NVInviteInfo::fromJson(reply))
        return *info;
    return err(NVGrowthIssue{QStringLiteral("unexpected")});
}

QJsonObject DemoGrowthBackend::answer()
{
    // Takes the lock itself, so a caller must have released it first; a plain QMutex locked twice
    // by one thread deadlocks.
    QMutexLocker locker(&m_lock);
    // Without a friend, both friend members are present as null instead of being left out.
    QJsonObject reply{{QStringLiteral("ok"), true},
                      {QStringLiteral("enabled"), true},
                      {QStringLiteral("notices_on"), true},
                      {QStringLiteral("friend_available"), true},
                      {QStringLiteral("friend"), m_friend ? QJsonValue(*m_friend) : QJsonValue(QJsonValue::Null)},
                      {QStringLiteral("friend_line"), QJsonValue(QJsonValue::Null)}};
    // Replaces the null put in above, so the line and the friend appear together.
    if (m_friend)
        reply.insert(QStringLiteral("friend_line"),
                     line(QStringLiteral("silentNotice.friendInvited"),
                          QStringLiteral("Waiting for %1 to accept.").arg(kMaskedEmail),
                          QStringLiteral("%1 के स्वीकार करने की प्रतीक्षा है।").arg(kMaskedEmail)));
    return reply;
}

GrowthResult<NVStopFriend> DemoGrowthBackend::read(const QJsonObject& reply)
{
    if (std::optional<NVStopFriend> state = NVStopFriend::fromJson(reply))
        return *state;
    return err(NVGrowthIssue{QStringLiteral("unexpected")});
}

GrowthResult<NVStopFriend> DemoGrowthBackend::stopFriend()
{
    return read(answer());
}

// Keeps the name only. The two unnamed arguments are ignored and the stored address is the masked
// sample, whatever was entered. A second call replaces the first friend, and the status stays
// "invited", since nothing here moves it on.
GrowthResult<NVStopFriend> DemoGrowthBackend::addStopFriend(const QString&, const QString& name, const QString&)
{
    {
        // The inner scope releases the lock before answer() takes it again.
        QMutexLocker locker(&m_lock);
        m_friend = QJsonObject{{QStringLiteral("status"), QStringLiteral("invited")},
                               {QStringLiteral("email"), kMaskedEmail},
                               {QStringLiteral("name"), name}};
    }
    return read(answer());
}

GrowthResult<NVStopFriend> DemoGrowthBackend::endStopFriend()
{
    {
        QMutexLocker locker(&m_lock);
        // Ending when no friend is set changes nothing and gives the same friendless answer.
        m_friend.reset();
    }
    return read(answer());
}

} // namespace nv
