/*
 * Writes a script's bytes to disk in place of whatever the path held, closes the file, then sets
 * its mode, reporting failure if opening, writing or the mode change fails.
 */
#include "tools/engine-sim/SimScript.h"

#include <QFile>

namespace nv::sim {

bool writeRunnable(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) < 0)
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                               | QFileDevice::ExeOther);
}

} // namespace nv::sim
