#include "core/base/ProgramFile.h"

#include <QFileInfo>

namespace nv::ProgramFile {

namespace {
struct Where {
    QString file;
    QString folder;
};

// Read once, the first time any thread asks: the file may be replaced while
// the program runs (an update), and the kernel then names one that is gone.
const Where& where()
{
    static const Where found = [] {
        const QFileInfo file(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
        return file.filePath().isEmpty() ? Where{} : Where{file.filePath(), file.path()};
    }();
    return found;
}
} // namespace

QString path()
{
    return where().file;
}

QString folder()
{
    return where().folder;
}

} // namespace nv::ProgramFile
