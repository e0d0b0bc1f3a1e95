// What other local processes hand this program: another copy's arguments over
// the single-instance socket, the engine's certificate file, the log an admin
// script writes, and a process's stat line and desktop entry. Each reads as
// a value or as nothing.
#include "FuzzInput.h"
#include "core/install/CertificateFile.h"
#include "core/install/RunLog.h"
#include "platform/RunningApps.h"
#include "platform/SingleInstance.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    (void)nv::platform::SingleInstance::decode(bytes);
    (void)nv::platform::SingleInstance::decode(bytes + '\n');
    if (const auto der = nv::CertificateFile::certificateDer(bytes))
        (void)nv::CertificateFile::pemOf(*der);
    (void)nv::RunLog::exitCodeOf(bytes);
    QString held;
    (void)nv::RunLog::withoutMarkers(QString::fromUtf8(bytes), &held);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    for (const qint64 ticks : {qint64(100), qint64(1), qint64(0)})
        (void)nv::platform::ProcRunningApps::parseStat(bytes, 86400.5, now, ticks);
    (void)nv::platform::ProcRunningApps::execOf(bytes);
    return 0;
}
