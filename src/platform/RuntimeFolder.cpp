#include "platform/RuntimeFolder.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

namespace nv::platform::RuntimeFolder {

namespace {
Q_LOGGING_CATEGORY(lc, "nv.runtime")
} // namespace

bool dropRelative()
{
    const QByteArray value = qgetenv("XDG_RUNTIME_DIR");
    if (value.isEmpty() || value.startsWith('/'))
        return false;
    qunsetenv("XDG_RUNTIME_DIR");
    qCWarning(lc) << "ignored XDG_RUNTIME_DIR" << value << "as it is not an absolute path";
    return true;
}

} // namespace nv::platform::RuntimeFolder
