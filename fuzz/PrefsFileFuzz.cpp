// The preferences file may be damaged by anything; reading it must never crash.
#include "core/base/Prefs.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    nv::Prefs prefs(path);
    for (const QString& key : prefs.keys()) {
        (void)prefs.intValue(key);
        (void)prefs.date(key);
    }
    return 0;
}
