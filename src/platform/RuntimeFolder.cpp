/*
 * Walks a fixed list of folder variables and removes from the process environment those holding a
 * relative path.
 */
#include "platform/RuntimeFolder.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

namespace nv::platform::RuntimeFolder {

namespace {
Q_LOGGING_CATEGORY(lc, "nv.runtime")

constexpr const char* kFolders[] = {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                    "XDG_STATE_HOME"};
} // namespace

bool dropRelative()
{
    bool dropped = false;
    for (const char* name : kFolders) {
        const QByteArray value = qgetenv(name);
        // An empty value is left in place and does not count as dropped.
        if (value.isEmpty() || value.startsWith('/'))
            continue;
        // `value` is a copy, so it can still be logged after the variable is gone.
        qunsetenv(name);
        qCWarning(lc) << "ignored" << name << value << "as it is not an absolute path";
        dropped = true;
    }
    return dropped;
}

} // namespace nv::platform::RuntimeFolder
