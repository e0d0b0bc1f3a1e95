#include "core/engine/EngineKeyring.h"

#include "core/base/FileRead.h"
#include "core/engine/Engine.h"

#include <QFile>

namespace nv {

namespace {

// The token and version files are a few bytes; anything longer is not ours.
QString readTrimmed(const QString& path)
{
    const auto bytes = FileRead::capped(path, 4096);
    return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

} // namespace

EngineKeyring& EngineKeyring::shared()
{
    static EngineKeyring keyring;
    return keyring;
}

EngineKeyring::Entry EngineKeyring::current(const EnginePaths& paths)
{
    QMutexLocker locker(&m_lock);
    if (m_engineDir != paths.engineDir || m_tokenPath.isEmpty()) {
        m_valid = false;
        m_engineDir = paths.engineDir;
        m_tokenPath = QFile::encodeName(paths.tokenPath());
        m_versionPath = QFile::encodeName(paths.file(QStringLiteral("version")));
    }
    const FileStamp tokenStamp = FileStamp::of(m_tokenPath.constData());
    const FileStamp versionStamp = FileStamp::of(m_versionPath.constData());
    if (m_valid && tokenStamp == m_tokenStamp && versionStamp == m_versionStamp && tokenStamp.settledAt(m_readNs)
        && versionStamp.settledAt(m_readNs))
        return m_entry;

    // Taken before reading, so a change during the read is never trusted.
    const std::int64_t readNs = FileStamp::wallNs();
    const QString token = readTrimmed(paths.tokenPath());
    const qint64 version = Engine::versionFromText(readTrimmed(paths.file(QStringLiteral("version"))));
    ++m_reads;
    if (!m_valid || token != m_entry.token)
        m_entry.keys = token.isEmpty() ? EngineChannel::Keys{} : EngineChannel::keys(token);
    m_entry.token = token;
    m_entry.version = version;
    m_tokenStamp = tokenStamp;
    m_versionStamp = versionStamp;
    m_readNs = readNs;
    m_valid = true;
    return m_entry;
}

void EngineKeyring::drop()
{
    QMutexLocker locker(&m_lock);
    m_valid = false;
    m_entry = {};
}

quint64 EngineKeyring::reads() const
{
    QMutexLocker locker(&m_lock);
    return m_reads;
}

} // namespace nv
