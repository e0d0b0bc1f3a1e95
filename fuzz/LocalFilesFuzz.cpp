// Files of this machine that the program reads besides the engine's: the
// kernel's /proc/stat and boot id, and the font list beside the program.
#include "FuzzInput.h"
#include "gui/design/FontFolders.h"
#include "platform/BootClock.h"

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
    if (const auto list = nv::FontFolders::readList(dir.path()))
        (void)nv::FontFolders::listedFiles(*list);
    return 0;
}
