#include "core/l10n/L10nTables.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QMutex>
#include <QThreadPool>

namespace nv {

namespace {

QMutex& lock()
{
    static QMutex m;
    return m;
}

std::shared_ptr<const L10nTables>& current()
{
    static std::shared_ptr<const L10nTables> tables;
    return tables;
}

// Resource files are small; a file past this size is not ours.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

std::optional<QByteArray> readFile(const QString& path)
{
    return FileRead::capped(path, kMaxFileSize);
}

std::optional<QuobiStrings::Catalog> readCatalog(const QString& path)
{
    const auto bytes = readFile(path);
    return bytes ? QuobiStrings::parseCatalog(*bytes) : std::nullopt;
}

} // namespace

const QList<QuobiLanguages::Language>& L10nTables::registryLanguages() const
{
    static const QList<QuobiLanguages::Language> none;
    return registry ? registry->languages : none;
}

L10nTables L10nTables::load(const QString& folder)
{
    const auto path = [&](const char* name) -> QString { return folder + u'/' + QLatin1String(name); };
    L10nTables tables;
    tables.main = readCatalog(path(kMainCatalog));
    tables.beta = readCatalog(path(kBetaCatalog));
    if (const auto bytes = readFile(path(kExtraTable)))
        tables.extra = NVExtraStrings::parse(*bytes);
    if (const auto bytes = readFile(path(kRegistry)))
        tables.registry = QuobiLanguages::parse(*bytes);
    return tables;
}

std::shared_ptr<const L10nTables> L10nTables::shared()
{
    QMutexLocker locker(&lock());
    if (!current())
        current() = std::make_shared<const L10nTables>(load(Resources::folder()));
    return current();
}

void L10nTables::prefetch()
{
    QThreadPool::globalInstance()->start([] { shared(); });
}

void L10nTables::useFolder(const QString& folder)
{
    auto tables = std::make_shared<const L10nTables>(load(folder));
    QMutexLocker locker(&lock());
    current() = std::move(tables);
}

void L10nTables::reset()
{
    QMutexLocker locker(&lock());
    current().reset();
}

} // namespace nv
