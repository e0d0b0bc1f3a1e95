#include "core/install/DemoTestBuild.h"

#include "core/engine/NVNamespace.h"

#include <QMutex>

namespace nv::DemoTestBuild {

namespace {
QMutex lock;
std::optional<QString> current;
} // namespace

std::optional<QString> state()
{
    QMutexLocker locker(&lock);
    return current;
}

void setState(std::optional<QString> value)
{
    QMutexLocker locker(&lock);
    current = std::move(value);
}

bool testEdition()
{
    return NVNamespace::channel == QLatin1String("test") || state().has_value();
}

QString shownName()
{
    return testEdition() ? QStringLiteral("Norvale Test") : QStringLiteral("Norvale");
}

} // namespace nv::DemoTestBuild
