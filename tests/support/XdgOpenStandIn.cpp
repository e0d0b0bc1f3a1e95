/*
 * Writes a shell script into a temporary folder and points PATH there until destruction; the
 * script appends its first argument to a file beside itself, which asked() reads back.
 */
#include "support/XdgOpenStandIn.h"

#include <QFile>

namespace nv::test {

XdgOpenStandIn::XdgOpenStandIn(std::optional<int> exitStatus) : m_path(qgetenv("PATH"))
{
    if (exitStatus) {
        const QString script = m_bin.write(QStringLiteral("xdg-open"),
                                           "#!/bin/sh\nprintf '%s\\n' \"$1\" >>\"$0.asked\"\nexit "
                                               + QByteArray::number(*exitStatus) + "\n");
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Ahead of every other folder; alone when there is to be none.
    qputenv("PATH", exitStatus ? QFile::encodeName(m_bin.path()) + ':' + m_path : QFile::encodeName(m_bin.path()));
}

XdgOpenStandIn::~XdgOpenStandIn()
{
    qputenv("PATH", m_path);
}

QStringList XdgOpenStandIn::asked() const
{
    // Each address ends in a newline, so without skipping empty parts the list would end with an
    // empty entry.
    return QString::fromUtf8(m_bin.read(QStringLiteral("xdg-open.asked"))).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace nv::test
