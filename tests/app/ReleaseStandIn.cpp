/*
 * Puts a small shell script in a program's place that answers --print-overrides with success and
 * no output, meaning no overrides, and exits 1 otherwise.
 */
#include "ReleaseStandIn.h"

#include <QFile>

namespace nv::test {

bool writeReleaseStandIn(const QString& path)
{
    QFile program(path);
    if (!program.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = "#!/bin/sh\n# Stands in for a release build's program: it takes nothing from its environment.\n"
                            "[ \"$1\" = --print-overrides ] && exit 0\nexit 1\n";
    // The mode, 0755, is set only once write has taken every byte of the text.
    return program.write(text) == text.size()
        && program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                  | QFileDevice::ExeOther);
}

} // namespace nv::test
