// Files of this machine that the program reads besides the engine's: the
// kernel's /proc/stat and boot id, the font list beside the program, and the
// desktop's application entries, a process's cgroup and environment, the
// sound server's list of capture streams and the pictures' manifest beside
// the program.
#include "FuzzInput.h"
#include "gui/design/FontFolders.h"
#include "gui/design/QuobiImages.h"
#include "platform/BootClock.h"
#include "platform/AppOfProcess.h"
#include "platform/DesktopApps.h"
#include "platform/InCallProbe.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(bytes);
    out.close();
    (void)nv::platform::BootClock::bootMomentFrom(path);
    (void)nv::platform::BootClock::bootIDFrom(path);
    (void)nv::platform::DesktopApps::read(QStringLiteral("fonts"), path);
    (void)nv::platform::AppOfProcess::fromCgroup(bytes, [](const QString& id) { return id.size() % 2 == 0; });
    (void)nv::platform::AppOfProcess::fromEnviron(bytes);
    (void)nv::platform::InCallProbe::pactlCapturers(bytes);
    (void)nv::QuobiImages::decode(bytes);
    if (const auto list = nv::FontFolders::readList(dir.path()))
        (void)nv::FontFolders::listedFiles(*list);
    return 0;
}
