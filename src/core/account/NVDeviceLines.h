// The lines the device list shows for a device that sleeps or has not
// confirmed yet, with since when when the account says.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv {

namespace NVAsleep {
// "Asleep", or "Asleep since 09:07".
QString row(const std::optional<QDateTime>& since, const QDateTime& now, const QString& language);
} // namespace NVAsleep

namespace NVUnconfirmed {
// "Not confirmed yet", or "Not confirmed since Wed 5 Mar, 09:07".
QString row(const std::optional<QDateTime>& since, const QDateTime& now, const QString& language);
} // namespace NVUnconfirmed

} // namespace nv
