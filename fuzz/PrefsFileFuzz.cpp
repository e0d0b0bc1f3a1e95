// The preferences file may be damaged by anything; reading it must never crash.
#include "FuzzInput.h"
#include "core/base/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = nv::fuzz::fileOf(data, size, QStringLiteral("prefs.json"));
    if (path.isEmpty())
        return 0;
    nv::Prefs prefs(path);
    for (const QString& key : prefs.keys()) {
        (void)prefs.intValue(key);
        (void)prefs.date(key);
    }
    return 0;
}
