// The user's preferences: typed values under `nv.` keys in one JSON file.
// A stored integer stays apart from a stored text or a stored double, since
// several rules read "is there a number here" differently from "is there a text".
// A save that fails is owed and tried again (SaveTrouble); a file that is there
// but cannot be read is kept, never written over, and read again before a save.
// Each save reads the file again and writes only what this copy changed over
// it, so two copies (or the application and a tool) keep each other's values.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace nv {

class Prefs : public QObject {
    Q_OBJECT
public:
    enum class Type { Bool, Int, Double, Text, List, Dict, Date };

    explicit Prefs(QString filePath, QObject* parent = nullptr);
    // A store read from `contents` that keeps its changes in memory only, for
    // readers of stored values that are fed without a file (fuzz targets).
    static std::unique_ptr<Prefs> inMemory(const QByteArray& contents);

    // The application's store, in the standard application-data folder.
    static Prefs& shared();
    // Points the shared store at another file (tests use a temporary one).
    static void useSharedFile(const QString& filePath);
    static QString defaultFilePath();

    QString filePath() const { return m_path; }

    bool contains(const QString& key) const;
    std::optional<Type> typeOf(const QString& key) const;
    QStringList keys() const;

    // Each getter answers only for a value stored with that type.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    std::optional<QJsonArray> list(const QString& key) const;
    std::optional<QJsonObject> dict(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;

    // A number stored as an integer or a double, as a double.
    std::optional<double> number(const QString& key) const;

    void setBool(const QString& key, bool v);
    void setInt(const QString& key, qint64 v);
    void setDouble(const QString& key, double v);
    void setText(const QString& key, const QString& v);
    void setList(const QString& key, const QJsonArray& v);
    void setDict(const QString& key, const QJsonObject& v);
    void setDate(const QString& key, const QDateTime& v);
    void remove(const QString& key);
    // Removes every value and the file itself: the whole store is gone.
    void removeAll();

    // Reads the file again (after another process or a test changed it).
    void reload();
    // False while the file is there but cannot be read: it is kept as it is,
    // read again before each save, and nothing is written over it meanwhile.
    bool readable() const;
    // Whether every value is in the file: no save is owed (SaveTrouble).
    bool saved() const;

Q_SIGNALS:
    void changed(const QString& key);

private:
    struct Entry {
        Type type;
        QJsonValue value;
    };
    void put(const QString& key, Type type, const QJsonValue& value);
    std::optional<Entry> entry(const QString& key, Type type) const;
    void load();
    // Reads the file under the values this copy changed since it last read or
    // wrote it; false while it cannot be read. `appeared` gets the keys whose
    // values it changed in memory (another writer set or removed them).
    bool readFile(QStringList* appeared);
    // The values in a file's bytes; false when they are not a preferences file.
    bool parse(const QByteArray& bytes);
    // False when the file was not written; the save is then owed (SaveTrouble).
    bool save(QStringList* appeared = nullptr);
    // An owed save, tried again.
    bool saveOwed();

    QString m_path;
    mutable QMutex m_lock;
    QMap<QString, Entry> m_values;
    bool m_unread = false;
    // Set or removed by this copy since it last read or wrote the file: only
    // these go over what the file holds when it is saved.
    QSet<QString> m_changed;
};

} // namespace nv
