#include "core/base/FileCache.h"

#include "core/base/FileRead.h"

#include <QHash>
#include <QJsonDocument>
#include <QMutex>
#include <QStringDecoder>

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

// What the pass running on this thread has seen.
struct Pass::Memo {
    QHash<QString, FileStamp> stamps;
    QHash<QString, Look> looks;
};

namespace {

thread_local Pass::Memo* t_pass = nullptr;

FileStamp stampOf(const QString& path)
{
    if (!t_pass)
        return FileStamp::of(path);
    const auto it = t_pass->stamps.constFind(path);
    if (it != t_pass->stamps.constEnd())
        return *it;
    const FileStamp stamp = FileStamp::of(path);
    t_pass->stamps.insert(path, stamp);
    return stamp;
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

} // namespace nv::FileCache
