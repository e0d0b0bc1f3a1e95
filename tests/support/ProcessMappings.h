// What this process has mapped, for tests that check a library or a file is
// loaded, or no longer is.
#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

namespace nv::test {

// The text of /proc/self/maps; none where it cannot be read.
inline std::optional<QByteArray> processMappings()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    return maps.readAll();
}

} // namespace nv::test
