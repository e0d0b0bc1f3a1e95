/*
 * Answers three "removal" operations purely from files in one folder, with no state kept in
 * memory: whether a file exists, and what it holds, decides each reply. The two shield operations
 * share the marker and the off-at file, while the key check keeps its own pair. A file that can't
 * be opened for writing gives "io_error".
 */
#include "tools/engine-sim/ShieldEngine.h"

#include <QDateTime>
#include <QFile>

namespace nv::sim {

void installShieldReplies(EngineSim& sim, const QString& dir, qint64 waitSeconds)
{
    const QString marker = dir + QStringLiteral("/removal-shield");
    const QString offAt = dir + QStringLiteral("/removal-shield.off-at");
    // Captures by value, since the handlers run after this function and its local paths are gone.
    sim.setHandler(QStringLiteral("removal"), QStringLiteral("shield-off"), [=](const Request&) {
        if (!QFile::exists(marker))
            return Answer::error(QStringLiteral("shield_off"));
        QFile file(offAt);
        // Truncating means a repeated request replaces the earlier moment, so the wait starts
        // again.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Answer::error(QStringLiteral("io_error"));
        file.write(QByteArray::number(QDateTime::currentSecsSinceEpoch() + waitSeconds) + '\n');
        return Answer::ok();
    });
    sim.setHandler(QStringLiteral("removal"), QStringLiteral("shield-on"), [=](const Request&) {
        if (!QFile::exists(marker)) {
            QFile on(marker);
            if (!on.open(QIODevice::WriteOnly))
                return Answer::error(QStringLiteral("io_error"));
        }
        QFile::remove(offAt);
        return Answer::ok();
    });
    const QString keyFile = dir + QStringLiteral("/master-key");
    const QString usedFile = dir + QStringLiteral("/master-key.used");
    sim.setHandler(QStringLiteral("removal"), QStringLiteral("master-key"), [=](const Request& r) {
        QFile file(keyFile);
        // A missing or blank key file leaves the key empty, which is refused below before a
        // request without a key could match it.
        const QByteArray key = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
        if (key.isEmpty() || r.items.value(QStringLiteral("key")).toUtf8() != key)
            return Answer::refused(QStringLiteral("bad_key"));
        if (QFile::exists(usedFile))
            return Answer::refused(QStringLiteral("used"));
        // The key is marked as used before the request is removed; if that fails, the request
        // stays.
        QFile used(usedFile);
        if (!used.open(QIODevice::WriteOnly))
            return Answer::error(QStringLiteral("io_error"));
        QFile::remove(dir + QStringLiteral("/uninstall.request"));
        return Answer::ok({{QStringLiteral("applied"), true}});
    });
}

} // namespace nv::sim
