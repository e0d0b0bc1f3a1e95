// What every fuzz target does with its bytes: a JSON object to decode, the
// object's members one by one for decoders that take a single value, or a file
// for readers that open one.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace nv::fuzz {

// The one application object a target needs, made on first use and kept
// for the process (`App` is QCoreApplication or QApplication).
template <typename App>
App& application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static App app(argc, argv);
    return app;
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QJsonObject objectOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// The bytes as the file `name` in a folder of this run, written anew for each
// input; empty when it cannot be written.
inline QString fileOf(const uint8_t* data, size_t size, const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

} // namespace nv::fuzz
