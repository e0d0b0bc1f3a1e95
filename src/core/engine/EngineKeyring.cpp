#include "core/engine/EngineKeyring.h"

#include "core/base/FileRead.h"
#include "core/engine/Engine.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace nv {

namespace {

// The token and version files are a few bytes; anything longer is not ours.
QString readTrimmed(const QString& path)
{
    const auto bytes = FileRead::capped(path, 4096);
    return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

// A plain file, or nothing at all: not a link, whose target may change out of sight.
bool plainOrMissing(const QByteArray& path)
{
    struct ::stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

} // namespace

EngineKeyring& EngineKeyring::shared()
{
    static EngineKeyring keyring;
    return keyring;
}

bool EngineKeyring::stillCurrent()
{
    if (!m_valid)
        return false;
    if (m_watch && m_watch->isValid())
        return !m_watch->changed();
    const FileStamp tokenStamp = FileStamp::of(m_tokenPath.constData());
    const FileStamp versionStamp = FileStamp::of(m_versionPath.constData());
    return tokenStamp == m_tokenStamp && versionStamp == m_versionStamp && tokenStamp.settledAt(m_readNs)
        && versionStamp.settledAt(m_readNs);
}

EngineKeyring::Entry EngineKeyring::current(const EnginePaths& paths)
{
    QMutexLocker locker(&m_lock);
    if (m_engineDir != paths.engineDir || m_tokenPath.isEmpty()) {
        m_valid = false;
        m_watch.reset();
        m_engineDir = paths.engineDir;
        m_tokenPath = QFile::encodeName(paths.tokenPath());
        m_versionPath = QFile::encodeName(paths.file(QStringLiteral("version")));
    }
    if (stillCurrent())
        return m_entry;

    // The watch begins (or is emptied) before the read, so a change during
    // the read shows next time and one before it does not count twice.
    if (m_watch && m_watch->isValid())
        m_watch->changed();
    else
        m_watch = std::make_unique<platform::FolderWatch>(
            paths.engineDir, QStringList{QFileInfo(paths.tokenPath()).fileName(), QStringLiteral("version")});
    // Taken before reading, so a change during the read is never trusted.
    const std::int64_t readNs = FileStamp::wallNs();
    const FileStamp tokenStamp = FileStamp::of(m_tokenPath.constData());
    const FileStamp versionStamp = FileStamp::of(m_versionPath.constData());
    const QString token = readTrimmed(paths.tokenPath());
    const qint64 version = Engine::versionFromText(readTrimmed(paths.file(QStringLiteral("version"))));
    ++m_reads;
    if (!plainOrMissing(m_tokenPath) || !plainOrMissing(m_versionPath))
        m_watch.reset();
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
