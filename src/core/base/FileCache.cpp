#include "core/base/FileCache.h"

#include "core/base/FileRead.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QMutex>
#include <QStringDecoder>

#include <atomic>
#include <cerrno>

#include <sys/stat.h>

namespace nv::FileCache {

namespace {

// What one file gave, under the stamp it had when it was read. The text and
// object are worked out the first time someone asks for them; the bytes are
// kept only for a reader that wants them (the state file is large and is
// only ever wanted parsed).
struct Look {
    FileStamp stamp;
    std::int64_t readNs = 0;
    qint64 cap = 0;
    bool bytesKept = false;
    std::optional<QByteArray> bytes;
    std::optional<std::optional<QString>> text;
    std::optional<std::optional<QJsonObject>> object;
};

// A few dozen files are followed; tests make many folders, so the table is
// emptied once it grows past that.
constexpr qsizetype kMaxLooks = 64;

std::atomic<std::uint64_t> g_diskReads{0};

QMutex& lock()
{
    static QMutex m;
    return m;
}

QHash<QString, Look>& looks()
{
    static QHash<QString, Look> table;
    return table;
}

} // namespace

// How one path looked to lstat(): its stamp (links followed), whether it
// is a plain file itself, not a link to one, whether anything is there, and
// why the look could not be taken (0 when it could).
struct Seen {
    FileStamp stamp;
    bool plain = false;
    bool occupied = false;
    int unreachable = 0;
};

// What the pass running on this thread has seen.
struct Pass::Memo {
    QHash<QString, Seen> seen;
    QHash<QString, Look> looks;
};

namespace {

thread_local Pass::Memo* t_pass = nullptr;

// Why lstat() of a path failed, when the failure hides what stands there: a
// folder on the way that may not be searched, links that loop, or a folder
// that is a link leading nowhere. 0 when the failure means nothing is there.
int hiddenBy(const QString& path, int error)
{
    if (error == ENOTDIR)
        return 0;
    if (error != ENOENT)
        return error;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return 0;
    const QByteArray folder = QFile::encodeName(path.left(slash));
    struct stat st {};
    if (::lstat(folder.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return 0;
    return ::stat(folder.constData(), &st) != 0 ? ENOENT : 0;
}

// One system call for anything but a link: what lstat() says of a file that
// is not a link is what stat() would say.
Seen seenNow(const QString& path)
{
    Seen seen;
    struct stat st {};
    if (path.isEmpty())
        return seen;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        seen.unreachable = hiddenBy(path, errno);
        seen.occupied = seen.unreachable != 0;
        return seen;
    }
    seen.occupied = true;
    if (S_ISLNK(st.st_mode)) {
        seen.stamp = FileStamp::of(path);
        return seen;
    }
    seen.stamp = FileStamp::fromStat(st);
    seen.plain = seen.stamp.regular;
    return seen;
}

Seen seenOf(const QString& path)
{
    if (!t_pass)
        return seenNow(path);
    const auto it = t_pass->seen.constFind(path);
    if (it != t_pass->seen.constEnd())
        return *it;
    const Seen seen = seenNow(path);
    t_pass->seen.insert(path, seen);
    return seen;
}

FileStamp stampOf(const QString& path)
{
    return t_pass ? seenOf(path).stamp : FileStamp::of(path);
}

std::optional<QString> decodeText(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return std::nullopt;
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = decode(*bytes);
    if (decode.hasError())
        return std::nullopt;
    return out;
}

std::optional<QJsonObject> parseObject(const std::optional<QByteArray>& bytes)
{
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

enum class Want { Bytes, Text, Object };

bool holds(const Look& look, qint64 cap, Want want)
{
    if (look.cap != cap)
        return false;
    switch (want) {
    case Want::Bytes: return look.bytesKept;
    case Want::Text: return look.text.has_value();
    case Want::Object: return look.object.has_value();
    }
    return false;
}

// The file's look with `want` worked out: from this pass when it already
// looked, else from the table when the file's stamp is unchanged and was
// settled when it was read, else read afresh.
Look look(const QString& path, qint64 cap, Want want)
{
    if (t_pass) {
        const auto it = t_pass->looks.constFind(path);
        if (it != t_pass->looks.constEnd() && holds(*it, cap, want))
            return *it;
    }
    const FileStamp stamp = stampOf(path);
    Look out;
    bool hit = false;
    {
        QMutexLocker locker(&lock());
        const auto it = looks().constFind(path);
        // A settled, unchanged stamp means the bytes are those read then, so
        // another reader's forms stay good beside the one wanted now.
        if (it != looks().constEnd() && it->cap == cap && it->stamp == stamp && stamp.settledAt(it->readNs)) {
            out = *it;
            hit = holds(out, cap, want);
        }
    }
    if (!hit) {
        if (!out.readNs) {
            out.stamp = stamp;
            out.cap = cap;
            out.readNs = FileStamp::wallNs(); // before the read: a change during it is never trusted
        }
        const std::optional<QByteArray> bytes = FileRead::capped(path, cap);
        g_diskReads.fetch_add(1, std::memory_order_relaxed);
        switch (want) {
        case Want::Bytes:
            out.bytes = bytes;
            out.bytesKept = true;
            break;
        case Want::Text: out.text = decodeText(bytes); break;
        case Want::Object: out.object = parseObject(bytes); break;
        }
        QMutexLocker locker(&lock());
        QHash<QString, Look>& table = looks();
        if (table.size() >= kMaxLooks && !table.contains(path))
            table.clear();
        table.insert(path, out);
    }
    if (t_pass)
        t_pass->looks.insert(path, out);
    return out;
}

} // namespace

Pass::Pass()
{
    if (!t_pass) {
        m_memo = std::make_unique<Memo>();
        t_pass = m_memo.get();
    }
}

Pass::~Pass()
{
    if (m_memo)
        t_pass = nullptr;
}

std::optional<QByteArray> bytes(const QString& path, qint64 maxBytes)
{
    return look(path, maxBytes, Want::Bytes).bytes;
}

std::optional<QString> text(const QString& path, qint64 maxBytes)
{
    return *look(path, maxBytes, Want::Text).text;
}

std::optional<QJsonObject> object(const QString& path, qint64 maxBytes)
{
    return *look(path, maxBytes, Want::Object).object;
}

FileStamp stamp(const QString& path)
{
    return stampOf(path);
}

bool plainFile(const QString& path)
{
    return seenOf(path).plain;
}

bool occupied(const QString& path)
{
    return seenOf(path).occupied;
}

int unreachable(const QString& path)
{
    return seenOf(path).unreachable;
}

std::uint64_t diskReads()
{
    return g_diskReads.load(std::memory_order_relaxed);
}

} // namespace nv::FileCache
