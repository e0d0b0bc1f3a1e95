/*
 * Loads the text tables from a folder and shares one immutable set across the process. shared()
 * loads on first use under a mutex, prefetch() triggers the same call on a pool thread, and
 * useFolder() and reset() swap or drop the set. The main catalog can come from a packed copy,
 * which is accepted only when its stored digest matches the source bytes.
 */
#include "core/l10n/L10nTables.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QMutex>
#include <QtEndian>
#include <QThreadPool>

namespace nv {

namespace {

QMutex& lock()
{
    static QMutex m;
    return m;
}

// Callers hold lock() while they touch this pointer.
std::shared_ptr<const L10nTables>& current()
{
    static std::shared_ptr<const L10nTables> tables;
    return tables;
}

std::optional<QByteArray> readFile(const QString& path)
{
    return FileRead::capped(path, L10nTables::kMaxFileBytes);
}

std::optional<QuobiStrings::Catalog> readCatalog(const QString& path)
{
    const auto bytes = readFile(path);
    return bytes ? QuobiStrings::parseCatalog(*bytes) : std::nullopt;
}

constexpr char kPackMagic[8] = {'N', 'V', 'C', 'A', 'T', 'P', 'K', '1'};

// Tells one source from another, not a secret from a forgery: whoever can
// write the packed file can write the source beside it.
quint64 digest(const QByteArray& bytes)
{
    quint64 h = 0xcbf29ce484222325ULL ^ quint64(bytes.size());
    const char* data = bytes.constData();
    qsizetype i = 0;
    // Eight bytes at a time, read as little-endian so the digest does not depend on the machine's
    // byte order. The shift feeds high bits back into the low ones, which multiplication alone
    // never does.
    for (; i + 8 <= bytes.size(); i += 8) {
        h ^= qFromLittleEndian<quint64>(data + i);
        h *= 0x100000001b3ULL;
        h ^= h >> 29;
    }
    for (; i < bytes.size(); ++i) {
        h ^= quint8(data[i]);
        h *= 0x100000001b3ULL;
    }
    return h;
}

} // namespace

const QList<QuobiLanguages::Language>& L10nTables::registryLanguages() const
{
    // Static, so the returned reference stays valid when there is no registry.
    static const QList<QuobiLanguages::Language> none;
    return registry ? registry->languages : none;
}

QByteArray L10nTables::packCatalog(const QByteArray& source)
{
    const auto catalog = QuobiStrings::parseCatalog(source);
    if (!catalog)
        return {};
    // Layout: 8 bytes of magic, 8 bytes of little-endian digest, then the packed catalog.
    QByteArray out(kPackMagic, sizeof kPackMagic);
    char sum[8];
    qToLittleEndian(digest(source), sum);
    out.append(sum, 8);
    out.append(catalog->packed());
    return out;
}

std::optional<QuobiStrings::Catalog> L10nTables::unpackCatalog(QByteArrayView packed, const QByteArray& source)
{
    constexpr qsizetype head = sizeof kPackMagic + 8;
    // The size test comes first because the two tests after it read the first 16 bytes.
    if (packed.size() < head || packed.first(sizeof kPackMagic) != QByteArrayView(kPackMagic, sizeof kPackMagic)
        || qFromLittleEndian<quint64>(packed.data() + sizeof kPackMagic) != digest(source))
        return std::nullopt;
    return QuobiStrings::Catalog::fromPacked(packed.sliced(head));
}

L10nTables L10nTables::load(const QString& folder)
{
    const auto path = [&](const char* name) -> QString { return folder + u'/' + QLatin1String(name); };
    L10nTables tables;
    // The packed copy spares the start the JSON parse; the source decides.
    if (const auto source = readFile(path(kMainCatalog))) {
        // A missing, stale or unreadable packed copy leaves main empty, and the source is parsed
        // below. Without the source the packed copy is not even read.
        if (const auto packed = readFile(path(kPackedCatalog)))
            tables.main = unpackCatalog(*packed, *source);
        if (!tables.main)
            tables.main = QuobiStrings::parseCatalog(*source);
    }
    tables.beta = readCatalog(path(kBetaCatalog));
    if (const auto bytes = readFile(path(kExtraTable)))
        tables.extra = NVExtraStrings::parse(*bytes);
    if (const auto bytes = readFile(path(kRegistry)))
        tables.registry = QuobiLanguages::parse(*bytes);
    return tables;
}

std::shared_ptr<const L10nTables> L10nTables::shared()
{
    // Held during the load, so a second caller waits and then finds the tables ready.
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
    // Loaded before the lock is taken, so lookups are not held up by the file reads. Whoever
    // already holds the previous tables keeps them alive through their own pointer.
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
