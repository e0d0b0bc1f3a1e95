/*
 * Sends op requests, reads each answer as a ControlReply and reports those that are not ok to one
 * listener shared by the whole process. The listener runs in the sending thread, before opAction()
 * returns, so a slow one delays the caller.
 */
#include "core/engine/EngineOpAction.h"

#include "core/engine/EngineWire.h"

#include <QJsonDocument>
#include <QMutex>

namespace nv::Engine {

namespace {

QMutex& noteLock()
{
    static QMutex m;
    return m;
}

RefusalNote& currentNote()
{
    static RefusalNote note;
    return note;
}

} // namespace

ControlReply replyOf(const std::optional<RawReply>& raw)
{
    if (!raw)
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(raw->body);
    return {raw->status, doc.isObject() ? doc.object() : QJsonObject()};
}

ControlReply opAction(const QString& op, const Items& items, const QString& action, int timeout)
{
    Items sent = items;
    sent.insert(QStringLiteral("op"), op);
    const ControlReply reply = replyOf(rawProxyGET(action, sent, EngineWire::youtubeHost, timeout));
    if (!reply.ok())
        noteRefusal(action, op, reply);
    return reply;
}

void setRefusalNote(RefusalNote note)
{
    QMutexLocker locker(&noteLock());
    currentNote() = std::move(note);
}

void noteRefusal(const QString& action, const QString& op, const ControlReply& reply)
{
    RefusalNote note;
    {
        // Copied under the lock but called after its release: a listener that calls
        // setRefusalNote(), or sends an op that is refused too, would otherwise lock this
        // non-recursive mutex twice and hang.
        QMutexLocker locker(&noteLock());
        note = currentNote();
    }
    if (note)
        note(action, op, reply);
}

} // namespace nv::Engine
