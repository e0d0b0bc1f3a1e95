// What every fuzz target does with its bytes: a JSON object to decode, the
// object's members one by one for decoders that take a single value, or a file
// for readers that open one.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDBusVariant>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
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
// for the process (`App` is QCoreApplication or QApplication). Never
// destroyed: at exit Qt's per-thread stores are gone before it would go,
// and its teardown would touch them.
template <typename App>
App& application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static App* const app = new App(argc, argv);
    return *app;
}

// One real P-256 public key as a key set, so documents signed as "k1" reach
// the signature check.
inline const QString& someKeysJWKS()
{
    static const QString text = QStringLiteral(
        R"({"keys":[{"kty":"EC","crv":"P-256","kid":"k1",)"
        R"("x":"f83OJ3D2xF1Bg8vub9tLe1gHMzV76e8Tus9uPHvRVEU","y":"x_FEzRu9m36HLN_tue659LNpXW6pCyStikYjKIWI5a0"}]})");
    return text;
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

// The first byte, to choose among readers, and the bytes after it.
inline int choiceOf(const QByteArray& bytes, int choices)
{
    return bytes.isEmpty() ? 0 : int(uchar(bytes.front())) % choices;
}

// The bytes as the values a bus peer sends: each piece (split at NUL) is a
// value whose first byte chooses its type, so readers meet every shape.
inline QVariantList variantsOf(const QByteArray& bytes, int depth = 0)
{
    QVariantList out;
    const QByteArrayList pieces = bytes.split('\0');
    for (const QByteArray& piece : pieces) {
        const QByteArray rest = piece.mid(1);
        const QString text = QString::fromUtf8(rest);
        switch (piece.isEmpty() ? 0 : uchar(piece.front()) % 9) {
        case 0: out << text; break;
        case 1: out << QVariant::fromValue(rest.toUInt()); break;
        case 2: out << QVariant::fromValue(rest.toInt()); break;
        case 3: out << QVariant::fromValue(!rest.isEmpty() && rest.front() & 1); break;
        case 4: out << QVariant::fromValue(text.split(u',')); break;
        case 5: out << rest; break;
        case 6: out << rest.toDouble(); break;
        case 7:
            out << QVariant::fromValue(QDBusVariant(depth < 2 ? variantsOf(rest.left(rest.size() / 2), depth + 1).value(0)
                                                              : QVariant(text)));
            break;
        default: {
            QVariantMap map;
            const QVariantList inner = depth < 2 ? variantsOf(rest, depth + 1) : QVariantList{};
            for (qsizetype i = 0; i + 1 < inner.size(); i += 2)
                map.insert(inner[i].toString(), inner[i + 1]);
            out << map;
        }
        }
    }
    return out;
}

} // namespace nv::fuzz
