#include "tools/engine-sim/ShieldEngine.h"

#include <QDateTime>
#include <QFile>

namespace nv::sim {

void installShieldReplies(EngineSim& sim, const QString& dir, qint64 waitSeconds)
{
    const QString marker = dir + QStringLiteral("/removal-shield");
    const QString offAt = dir + QStringLiteral("/removal-shield.off-at");
    sim.setHandler(QStringLiteral("removal"), QStringLiteral("shield-off"), [=](const Request&) {
        if (!QFile::exists(marker))
            return Answer::error(QStringLiteral("shield_off"));
        QFile file(offAt);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Answer::error(QStringLiteral("io_error"));
        file.write(QByteArray::number(QDateTime::currentSecsSinceEpoch() + waitSeconds) + '\n');
        return Answer::ok();
    });
    sim.setHandler(QStringLiteral("removal"), QStringLiteral("shield-on"), [=](const Request&) {
        if (!QFile::exists(marker))
            return Answer::error(QStringLiteral("shield_off"));
        QFile::remove(offAt);
        return Answer::ok();
    });
}

} // namespace nv::sim
