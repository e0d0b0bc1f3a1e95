// The scripts the stand-in hands over in its folder: written whole and
// left runnable by everyone, as an installed engine's are.
#pragma once

#include <QByteArray>
#include <QString>

namespace nv::sim {

// Writes `text` to `path` with mode 755; false when it cannot.
bool writeRunnable(const QString& path, const QByteArray& text);

} // namespace nv::sim
