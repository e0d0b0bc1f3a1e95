// The engine's state files may hold anything: the first byte picks the file
// and what stands in the data folder's place (the folder, a link to itself,
// to nothing or to the folder, a file), the rest is the file's content, and a
// whole refresh pass reads the folder. The content is also read as the health
// report it may be.
#include "FuzzInput.h"
#include "core/base/EnginePaths.h"
#include "core/install/RemovalClock.h"
#include "core/protection/GuardState.h"
#include "core/protection/Health.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const char* const kFiles[] = {
    "state.json", "limits.json", "health.json", "focus.json", "account.json", "version", "clock-ledger",
    "uninstall.request", "server-keys.json", "custom-domains.txt", "removal-shield", "removal-shield.off-at",
    "config.json", "device-id", "data/state.json", "data/limits.json", "data/account.json",
};

enum class DataShape { folder, linkToItself, linkToNothing, linkToFolder, file, count };

// Puts `shape` in the data folder's place; the folder itself waits beside it.
void shapeData(const QDir& dir, DataShape shape)
{
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString kept = dir.filePath(QStringLiteral("data.kept"));
    if (shape == DataShape::folder || !QDir().rename(data, kept))
        return;
    switch (shape) {
    case DataShape::linkToItself: QFile::link(data, data); break;
    case DataShape::linkToNothing: QFile::link(dir.filePath(QStringLiteral("gone")), data); break;
    case DataShape::linkToFolder: QFile::link(kept, data); break;
    case DataShape::file: {
        QFile file(data);
        file.open(QIODevice::WriteOnly);
        break;
    }
    case DataShape::folder:
    case DataShape::count: break;
    }
}

void restoreData(const QDir& dir)
{
    const QString kept = dir.filePath(QStringLiteral("data.kept"));
    if (!QFileInfo::exists(kept))
        return;
    QFile::remove(dir.filePath(QStringLiteral("data")));
    QDir().rename(kept, dir.filePath(QStringLiteral("data")));
}

nv::GuardState::Backend quietBackend()
{
    nv::GuardState::Backend backend;
    backend.ping = [] { return nv::EngineResult{}; };
    backend.fetchCustomDomains = [] { return std::nullopt; };
    backend.wallet = [] { return std::nullopt; };
    backend.pricing = [] { return std::nullopt; };
    backend.liveSkew = [](double) { return 0.0; };
    return backend;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QCoreApplication>();
    static QTemporaryDir dir;
    static const bool ready = [] {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        QFile marker(dir.filePath(QStringLiteral("norvale_filter.py")));
        marker.open(QIODevice::WriteOnly);
        nv::EnginePaths paths;
        paths.engineDir = dir.path();
        nv::EnginePaths::setCurrent(paths);
        return true;
    }();
    (void)ready;
    if (size == 0)
        return 0;

    const QString file = dir.filePath(QString::fromLatin1(kFiles[data[0] % std::size(kFiles)]));
    const auto shape = DataShape((data[0] / std::size(kFiles)) % size_t(DataShape::count));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    out.close();
    shapeData(QDir(dir.path()), shape);

    nv::GuardState::Options options;
    options.intervalMs = 0;
    nv::GuardState state(quietBackend(), {}, options);
    state.refresh();
    restoreData(QDir(dir.path()));
    (void)nv::Health::parse(nv::fuzz::objectOf(nv::fuzz::bytesOf(data + 1, size - 1)));
    (void)nv::RemovalClock::liveSkew(0.0);
    QFile::remove(file);
    return 0;
}
