/*
 * Keeps the form and the last reported state, and sends its three kinds of request through run.
 * run sets the busy flag, does the work in the background and takes the answer only if
 * m_generation has not moved on. Views follow along through changed().
 */
#include "core/growth/StopFriendDesk.h"

#include "core/accountdesks/DeskKit.h"
#include "core/base/Async.h"
#include "core/base/TextCut.h"
#include "core/growth/LiveGrowthBackend.h"
#include "core/growth/NVFriendEmail.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"

#include <QPointer>

namespace nv {

StopFriendDesk::StopFriendDesk(GrowthDeskParts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_backend(std::make_shared<LiveGrowthBackend>())
{
    // A caller may supply its own answer; filling the gap here lets refresh call it without a test
    // for empty.
    if (!m_parts.testEdition)
        m_parts.testEdition = [] { return DemoTestBuild::testEdition(); };
}

StopFriendDesk& StopFriendDesk::shared()
{
    // Never deleted, so the desk stays valid until the process ends, whatever is torn down before
    // it.
    static StopFriendDesk* desk = new StopFriendDesk;
    return *desk;
}

void StopFriendDesk::setEmail(const QString& email)
{
    // An equal value sends no signal, so a field that writes back what it was just given starts no
    // loop.
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT changed();
}

void StopFriendDesk::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void StopFriendDesk::refresh(bool signedIn)
{
    if (m_parts.testEdition())
        return;
    if (signedIn) {
        run([](GrowthBackend& backend) { return backend.stopFriend(); });
        return;
    }
    // The new generation makes a running request's answer void. That answer will then not clear
    // the busy flag, so it has to be cleared here or the desk would stay blocked.
    ++m_generation;
    m_info.reset();
    m_issue.reset();
    m_busy = false;
    Q_EMIT changed();
}

bool StopFriendDesk::canSend() const
{
    if (m_busy || !NVFriendEmail::valid(m_email))
        return false;
    // Counts what a reader sees as characters, after trimming: a name of spaces has length 0 and
    // is refused.
    const qsizetype length = graphemeCount(m_name.trimmed());
    return length >= 1 && length <= kMaxName;
}

void StopFriendDesk::add(const QString& language)
{
    if (!canSend())
        return;
    // Trimmed copies travel with the request, since it runs on another thread while the fields may
    // be edited.
    const QString email = m_email.trimmed();
    const QString name = m_name.trimmed();
    // done runs after the listeners of changed(), which may have deleted the desk. The toast
    // centre is copied out for the same reason, so the toast needs no desk.
    QPointer<StopFriendDesk> self(this);
    NVToastCenter* toasts = m_parts.toasts;
    run([email, name, language](GrowthBackend& backend) { return backend.addStopFriend(email, name, language); },
        [self, toasts] {
            if (self)
                self->setEmail(QString()); // the name stays for a later friend
            DeskKit::toast(toasts, true, nv::tr(QStringLiteral("growth.mac.friend.sent")),
                           nv::tr(QStringLiteral("growth.mac.friend.sentText")));
        });
}

void StopFriendDesk::end()
{
    run([](GrowthBackend& backend) { return backend.endStopFriend(); });
}

void StopFriendDesk::run(Operation operation, std::function<void()> done)
{
    // A request made while another runs is dropped, not queued.
    if (m_busy)
        return;
    m_busy = true;
    m_issue.reset();
    Q_EMIT changed();
    const qint64 asked = m_generation;
    // Holds the backend for the length of the request, even if setBackend replaces it meanwhile.
    std::shared_ptr<GrowthBackend> backend = m_backend;
    inBackground(
        this, [backend, operation = std::move(operation)] { return operation(*backend); },
        [this, asked, done = std::move(done)](const GrowthResult<NVStopFriend>& result) {
            // A request sent at generation 0 and answered after a sign-out finds 1 and leaves
            // everything alone, the busy flag included, which may belong to a newer request by
            // then.
            if (asked != m_generation)
                return; // signed out since
            // Cleared before the signal and done, so either may start the next request.
            m_busy = false;
            // A failure keeps the last known state in m_info and sets the issue beside it.
            if (result.ok())
                m_info = result.value();
            else
                m_issue = result.error();
            Q_EMIT changed();
            if (result.ok() && done)
                done();
        });
}

} // namespace nv
