/*
 * Fetches the account's notices, keeps the unexpired ones and passes unread support replies to the
 * post hook, remembering their ids in the preferences so that a later fetch does not post them
 * again. noticesAt decides when to ask, refresh lets one fetch run at a time, and take applies the
 * list. forToday offers the unread notices that are not support replies.
 */
#include "core/support/AppNoticesDesk.h"

#include "core/account/EngineAccount.h"
#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"

#include <QJsonArray>
#include <QSet>

const QString nv::AppNoticesDesk::kPostedKey = QStringLiteral("nv.appNotices.posted");

namespace nv {

Result<QList<NVAppNotice>, AccountError> Engine::appNotices()
{
    const ControlReply reply = accountAction(QStringLiteral("notices"), {}, std::nullopt, true);
    if (!reply.ok())
        return err(reply.failure(false));
    return NVAppNotice::list(reply.json.value(QStringLiteral("notices")));
}

AppNoticesDesk::AppNoticesDesk(QObject* parent)
    : AppNoticesDesk(Setup{}, parent)
{
}

AppNoticesDesk::AppNoticesDesk(Setup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    // Hooks left empty get the live versions. post has no default and is tested before use.
    if (!m_setup.fetch)
        m_setup.fetch = [] { return Engine::appNotices(); };
    if (!m_setup.markRead)
        m_setup.markRead = [](const QString& id) {
            Engine::accountAction(QStringLiteral("notice-read"), {{QStringLiteral("id"), id}}, std::nullopt, true);
        };
    if (!m_setup.now)
        m_setup.now = [] { return Clock::now(); };
}

AppNoticesDesk& AppNoticesDesk::shared()
{
    static AppNoticesDesk* desk = new AppNoticesDesk;
    return *desk;
}

AppNoticesDesk::Post AppNoticesDesk::postOf(const NVAppNotice& notice)
{
    // The id is derived from the notice, so the same notice always yields the same post id.
    return {QStringLiteral("app-notice-") + notice.id, nv::tr(QStringLiteral("mac.help.replyTitle")),
            notice.body.isEmpty() ? notice.title : notice.body};
}

void AppNoticesDesk::noticesAt(const std::optional<QDateTime>& at, bool signedIn)
{
    if (!signedIn) {
        // Makes the next sign-in fetch at once, even if its time equals the last one seen.
        m_askedOnce = false;
        m_again = false;
        if (!m_notices.isEmpty()) {
            m_notices.clear();
            Q_EMIT changed();
        }
        return;
    }
    // The first signed-in call fetches even without a time; later ones need a time that differs
    // from the last.
    if (!m_askedOnce) {
        m_askedOnce = true;
        m_lastNoticesAt = at;
        refresh(true);
        return;
    }
    if (!at || at == m_lastNoticesAt)
        return;
    m_lastNoticesAt = at;
    // A fetch under way may have left before this change; ask again once it ends.
    if (m_asking)
        m_again = true;
    refresh(true);
}

void AppNoticesDesk::refresh(bool signedIn)
{
    if (!signedIn || m_asking)
        return;
    m_asking = true;
    inBackground(this, m_setup.fetch, [this](const Result<QList<NVAppNotice>, AccountError>& result) {
        m_asking = false;
        // A failed fetch keeps the notices already held.
        if (result)
            take(result.value(), m_setup.now());
        // Signing out in the meantime clears m_askedOnce, which stops this follow-up.
        if (m_again && m_askedOnce) {
            m_again = false;
            refresh(true);
        }
    });
}

void AppNoticesDesk::take(const QList<NVAppNotice>& list, const QDateTime& now)
{
    m_notices.clear();
    // A notice expiring exactly now is already dropped.
    for (const NVAppNotice& n : list)
        if (!n.expiresAt || *n.expiresAt > now)
            m_notices.append(n);
    Prefs& prefs = m_setup.defaults ? *m_setup.defaults : Prefs::shared();
    QSet<QString> posted;
    for (const QJsonValue& v : prefs.list(kPostedKey).value_or(QJsonArray()))
        if (v.isString())
            posted.insert(v.toString());
    QList<NVAppNotice> toPost;
    for (const NVAppNotice& n : std::as_const(m_notices))
        if (n.kind == NVAppNotice::kSupportReply && !n.readAt && !posted.contains(n.id)) {
            // Noting the id inside the loop also stops a second entry with the same id in this
            // list.
            posted.insert(n.id);
            toPost.append(n);
        }
    // A set has no fixed order; sorting keeps the stored list stable.
    QStringList sorted(posted.begin(), posted.end());
    sorted.sort();
    // Stored before posting, so an interruption in between may lose a post but does not repeat it.
    // The ids are recorded even when no post hook is set.
    prefs.setList(kPostedKey, QJsonArray::fromStringList(sorted));
    Q_EMIT changed();
    for (const NVAppNotice& n : toPost)
        if (m_setup.post)
            m_setup.post(n);
}

QList<NVAppNotice> AppNoticesDesk::forToday() const
{
    QList<NVAppNotice> today;
    for (const NVAppNotice& n : m_notices)
        if (n.kind != NVAppNotice::kSupportReply && !n.readAt)
            today.append(n);
    return today;
}

void AppNoticesDesk::markRead(const NVAppNotice& notice)
{
    markRead(notice.id);
}

void AppNoticesDesk::markRead(const QString& id)
{
    // Removed at once without waiting for the send, whose outcome is not looked at; the next
    // successful fetch replaces the list anyway.
    m_notices.removeIf([&](const NVAppNotice& n) { return n.id == id; });
    Q_EMIT changed();
    inBackground(this, [send = m_setup.markRead, id] { send(id); }, [] {});
}

} // namespace nv
