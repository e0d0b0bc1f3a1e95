#include "core/base/Prefs.h"

#include "core/base/Descriptor.h"
#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"
#include "core/base/SaveTrouble.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>

Q_LOGGING_CATEGORY(lcPrefs, "nv.prefs")

namespace nv {

namespace {

constexpr auto kFormat = "norvale-prefs-1";
// Far above what the keys we keep add up to.
constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
// Another writer holds the file's folder no longer than one small write takes.
constexpr int kFolderLockWaitMs = 500;

// The file's folder, held while a save reads the file and writes it again, so
// another copy's save goes before or after it, never between. Not held when
// it cannot be (no folder yet, a file system without locks, a holder that
// does not let go in time): the save goes ahead as it would alone. The lock
// goes with the descriptor.
class FolderLock {
public:
    explicit FolderLock(const QString& file)
        : m_fd(::open(QFile::encodeName(QFileInfo(file).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        const QDeadlineTimer deadline(kFolderLockWaitMs);
        while (m_fd && ::flock(m_fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || deadline.hasExpired())
                return;
            QThread::msleep(5);
        }
    }

private:
    Descriptor m_fd;
};

struct TypeName {
    Prefs::Type type;
    const char* name;
};
constexpr TypeName kTypeNames[] = {
    {Prefs::Type::Bool, "bool"},     {Prefs::Type::Int, "int"},   {Prefs::Type::Double, "double"},
    {Prefs::Type::Text, "text"},     {Prefs::Type::List, "list"}, {Prefs::Type::Dict, "dict"},
    {Prefs::Type::Date, "date"},
};

const char* nameOf(Prefs::Type t)
{
    for (const auto& tn : kTypeNames)
        if (tn.type == t)
            return tn.name;
    return "";
}

std::optional<Prefs::Type> typeNamed(const QString& name)
{
    for (const auto& tn : kTypeNames)
        if (name == QLatin1String(tn.name))
            return tn.type;
    return std::nullopt;
}

// The stored form of a value must match its type, else the entry is dropped.
bool fits(Prefs::Type t, const QJsonValue& v)
{
    switch (t) {
    case Prefs::Type::Bool: return v.isBool();
    case Prefs::Type::Int: {
        // Integers travel as text so 64-bit values survive JSON's doubles.
        bool ok = false;
        v.toString().toLongLong(&ok);
        return v.isString() && ok;
    }
    case Prefs::Type::Double: return v.isDouble() && std::isfinite(v.toDouble());
    case Prefs::Type::Text: return v.isString();
    case Prefs::Type::List: return v.isArray();
    case Prefs::Type::Dict: return v.isObject();
    case Prefs::Type::Date: return v.isString() && QDateTime::fromString(v.toString(), Qt::ISODateWithMs).isValid();
    }
    return false;
}

std::unique_ptr<Prefs>& sharedSlot()
{
    static std::unique_ptr<Prefs> p;
    return p;
}

} // namespace

Prefs::Prefs(QString filePath, QObject* parent)
    : QObject(parent), m_path(std::move(filePath))
{
    load();
}

QString Prefs::defaultFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir + QStringLiteral("/prefs.json");
}

Prefs& Prefs::shared()
{
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<Prefs>(defaultFilePath());
    return *slot;
}

void Prefs::useSharedFile(const QString& filePath)
{
    sharedSlot() = std::make_unique<Prefs>(filePath);
}

void Prefs::load()
{
    QMutexLocker locker(&m_lock);
    m_values.clear();
    m_unread = false;
    m_changed.clear();
    if (m_path.isEmpty())
        return;
    readFile(nullptr);
}

bool Prefs::readFile(QStringList* appeared)
{
    using Kind = FileRead::Failure::Kind;
    auto read = FileRead::read(m_path, kMaxBytes);
    if (!read && read.error().kind == Kind::Missing) {
        m_unread = false;
        return true;
    }
    // A file an older copy left readable to others is mended, with the damaged
    // copies set aside beside it; one whose owner took the rights away is read once mended.
    FileWrite::keepPrivate(m_path);
    FileWrite::keepPrivateAside(m_path, QStringLiteral(".corrupt-"));
    if (!read && read.error().kind == Kind::Unreadable)
        read = FileRead::read(m_path, kMaxBytes);
    const bool wasUnread = m_unread;
    m_unread = false;
    if (!read && read.error().kind == Kind::Missing)
        return true;
    // A FIFO or device in the file's place is not set aside: the next save replaces it.
    if (!read && read.error().kind == Kind::NotRegular) {
        qCWarning(lcPrefs).noquote() << "Preferences could not be read:" << read.error().reason();
        return true;
    }
    if (!read && read.error().kind == Kind::Unreadable) {
        // The person's settings may all be in it: kept as it is, and nothing
        // is saved over it until it reads.
        m_unread = true;
        if (!wasUnread) {
            qCWarning(lcPrefs).noquote() << "Preferences could not be read:" << read.error().reason();
            SaveTrouble::shared().reportUnreadable(m_path, read.error().reason());
        }
        return false;
    }
    // What this copy changed since it last read or wrote the file lies over
    // what the file holds; the rest is as the file has it, so what another
    // copy saved meanwhile is neither lost nor undone.
    const QMap<QString, Entry> before = m_values;
    m_values.clear();
    if (!read || !parse(read.value())) {
        // Keep the damaged file for a person to look at, and start afresh.
        const QString aside = m_path + QStringLiteral(".corrupt-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
        QFile::remove(aside);
        if (QFile::rename(m_path, aside))
            FileWrite::keepPrivate(aside);
        qCWarning(lcPrefs) << "Preferences file was damaged and has been set aside as" << aside;
        m_values = before;
    } else {
        if (wasUnread)
            qCInfo(lcPrefs) << "Preferences could be read again";
        for (const QString& key : std::as_const(m_changed)) {
            if (const auto it = before.constFind(key); it != before.cend())
                m_values.insert(key, *it);
            else
                m_values.remove(key);
        }
    }
    if (appeared) {
        const auto differs = [&](const QString& key) {
            const auto was = before.constFind(key);
            const auto is = m_values.constFind(key);
            if ((was == before.cend()) != (is == m_values.cend()))
                return true;
            return was != before.cend() && (was->type != is->type || was->value != is->value);
        };
        QStringList keys = before.keys() + m_values.keys();
        keys.removeDuplicates();
        for (const QString& key : std::as_const(keys))
            if (differs(key))
                appeared->append(key);
    }
    return true;
}

bool Prefs::parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = doc.object();
    if (error.error != QJsonParseError::NoError || !doc.isObject()
        || root.value(QLatin1String("format")).toString() != QLatin1String(kFormat))
        return false;
    const QJsonObject values = root.value(QLatin1String("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        const auto type = typeNamed(e.value(QLatin1String("type")).toString());
        const QJsonValue v = e.value(QLatin1String("value"));
        if (type && fits(*type, v))
            m_values.insert(it.key(), Entry{*type, v});
    }
    return true;
}

std::unique_ptr<Prefs> Prefs::inMemory(const QByteArray& contents)
{
    auto prefs = std::make_unique<Prefs>(QString());
    QMutexLocker locker(&prefs->m_lock);
    prefs->parse(contents);
    return prefs;
}

bool Prefs::save(QStringList* appeared)
{
    if (m_path.isEmpty())
        return true;
    // Read again first: a file that could not be read is kept until it reads,
    // and what another copy saved since this one read stays in it.
    const FolderLock held(m_path);
    if (!readFile(appeared)) {
        SaveTrouble::shared().owe(this, [this] { return saveOwed(); }, m_path);
        return false;
    }
    QJsonObject values;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        values.insert(it.key(), QJsonObject{{QStringLiteral("type"), QLatin1String(nameOf(it->type))},
                                            {QStringLiteral("value"), it->value}});
    const QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormat)}, {QStringLiteral("values"), values}};
    // Setup answers, names and the account's ids: for the person only.
    if (const auto problem = FileWrite::personal(m_path, QJsonDocument(root).toJson(QJsonDocument::Indented))) {
        qCWarning(lcPrefs).noquote() << "Preferences could not be saved:" << problem->reason;
        // Owed until it goes through: the values stay in memory meanwhile.
        SaveTrouble::shared().owe(this, [this] { return saveOwed(); }, m_path);
        return false;
    }
    m_changed.clear();
    SaveTrouble::shared().settle(this);
    return true;
}

bool Prefs::saveOwed()
{
    QStringList appeared;
    bool saved = false;
    {
        QMutexLocker locker(&m_lock);
        saved = save(&appeared);
    }
    for (const QString& key : std::as_const(appeared))
        Q_EMIT changed(key);
    return saved;
}

bool Prefs::saved() const
{
    return !SaveTrouble::shared().owes(this);
}

bool Prefs::readable() const
{
    QMutexLocker locker(&m_lock);
    return !m_unread;
}

void Prefs::reload()
{
    load();
}

bool Prefs::contains(const QString& key) const
{
    QMutexLocker locker(&m_lock);
    return m_values.contains(key);
}

std::optional<Prefs::Type> Prefs::typeOf(const QString& key) const
{
    QMutexLocker locker(&m_lock);
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return it->type;
}

QStringList Prefs::keys() const
{
    QMutexLocker locker(&m_lock);
    return m_values.keys();
}

std::optional<Prefs::Entry> Prefs::entry(const QString& key, Type type) const
{
    QMutexLocker locker(&m_lock);
    const auto it = m_values.constFind(key);
    if (it == m_values.cend() || it->type != type)
        return std::nullopt;
    return *it;
}

std::optional<bool> Prefs::boolValue(const QString& key) const
{
    if (auto e = entry(key, Type::Bool))
        return e->value.toBool();
    return std::nullopt;
}

std::optional<qint64> Prefs::intValue(const QString& key) const
{
    if (auto e = entry(key, Type::Int))
        return e->value.toString().toLongLong();
    return std::nullopt;
}

std::optional<double> Prefs::doubleValue(const QString& key) const
{
    if (auto e = entry(key, Type::Double))
        return e->value.toDouble();
    return std::nullopt;
}

std::optional<double> Prefs::number(const QString& key) const
{
    if (auto i = intValue(key))
        return double(*i);
    return doubleValue(key);
}

std::optional<QString> Prefs::text(const QString& key) const
{
    if (auto e = entry(key, Type::Text))
        return e->value.toString();
    return std::nullopt;
}

std::optional<QJsonArray> Prefs::list(const QString& key) const
{
    if (auto e = entry(key, Type::List))
        return e->value.toArray();
    return std::nullopt;
}

std::optional<QJsonObject> Prefs::dict(const QString& key) const
{
    if (auto e = entry(key, Type::Dict))
        return e->value.toObject();
    return std::nullopt;
}

std::optional<QDateTime> Prefs::date(const QString& key) const
{
    if (auto e = entry(key, Type::Date))
        return QDateTime::fromString(e->value.toString(), Qt::ISODateWithMs).toUTC();
    return std::nullopt;
}

void Prefs::put(const QString& key, Type type, const QJsonValue& value)
{
    QStringList appeared;
    {
        QMutexLocker locker(&m_lock);
        // The same value again writes nothing: every save waits for the disk
        // (a save still owed is tried again by itself).
        if (const auto it = m_values.constFind(key); it != m_values.cend() && it->type == type && it->value == value)
            return;
        m_values.insert(key, Entry{type, value});
        m_changed.insert(key);
        save(&appeared);
    }
    for (const QString& k : std::as_const(appeared))
        Q_EMIT changed(k);
    Q_EMIT changed(key);
}

void Prefs::setBool(const QString& key, bool v) { put(key, Type::Bool, v); }
void Prefs::setInt(const QString& key, qint64 v) { put(key, Type::Int, QString::number(v)); }
void Prefs::setText(const QString& key, const QString& v) { put(key, Type::Text, v); }
void Prefs::setList(const QString& key, const QJsonArray& v) { put(key, Type::List, v); }
void Prefs::setDict(const QString& key, const QJsonObject& v) { put(key, Type::Dict, v); }

void Prefs::setDouble(const QString& key, double v)
{
    // JSON has no room for NaN or infinities; such a value is not stored.
    if (!std::isfinite(v)) {
        remove(key);
        return;
    }
    put(key, Type::Double, v);
}

void Prefs::setDate(const QString& key, const QDateTime& v)
{
    if (!v.isValid()) {
        remove(key);
        return;
    }
    put(key, Type::Date, v.toUTC().toString(Qt::ISODateWithMs));
}

void Prefs::remove(const QString& key)
{
    QStringList appeared;
    bool held = false;
    {
        QMutexLocker locker(&m_lock);
        // While the file cannot be read, a value it may hold is taken out once it reads.
        held = m_values.remove(key) > 0;
        if (!held && !m_unread)
            return;
        m_changed.insert(key);
        save(&appeared);
    }
    for (const QString& k : std::as_const(appeared))
        Q_EMIT changed(k);
    if (held)
        Q_EMIT changed(key);
}

void Prefs::removeAll()
{
    QStringList removed;
    {
        QMutexLocker locker(&m_lock);
        removed = m_values.keys();
        m_values.clear();
        m_unread = false;
        m_changed.clear();
        QFile::remove(m_path);
    }
    SaveTrouble::shared().settle(this);
    for (const QString& key : removed)
        Q_EMIT changed(key);
}

} // namespace nv
