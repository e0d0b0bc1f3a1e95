#include "core/base/SaveTrouble.h"

#include <QLoggingCategory>
#include <QMetaObject>

Q_LOGGING_CATEGORY(lcSave, "nv.save")

namespace nv {

SaveTrouble& SaveTrouble::shared()
{
    static SaveTrouble trouble;
    return trouble;
}

SaveTrouble::SaveTrouble(QObject* parent) : QObject(parent) {}

void SaveTrouble::report(const FileWrite::Failure& failure)
{
    qCWarning(lcSave).noquote() << "A file of the person's could not be saved:" << failure.reason
                                << (failure.diskFull ? "(the disk is full)" : "");
    if (m_told.exchange(true))
        return;
    // Queued, so whoever listens never runs inside the writer's lock.
    QMetaObject::invokeMethod(
        this, [this, full = failure.diskFull] { Q_EMIT firstFailure(full); }, Qt::QueuedConnection);
}

} // namespace nv
