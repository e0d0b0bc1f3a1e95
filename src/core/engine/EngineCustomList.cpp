/*
 * Finds the person's block list, hands it out, and reduces typed text to a domain. customDomains()
 * asks customListNeedsEngine() whether the file will do, reads the one customListFile() picks, and
 * otherwise gives what CustomListCache holds. In this code fetchCustomDomains() fills that cache,
 * so it has to succeed before a list that must come from the engine shows up. Versions up to 35
 * and those above it follow different rules for both path and source.
 */
#include "core/engine/EngineCustomList.h"

#include "core/base/EnginePaths.h"
#include "core/base/FileCache.h"
#include "core/base/FileRead.h"
#include "core/engine/CustomListCache.h"
#include "core/engine/Engine.h"
#include "core/engine/NVNamespace.h"
#include "core/engine/RunningEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace nv::Engine {

namespace {

const QString kFileName = QStringLiteral("custom-domains.txt");
// The engine's add-on: its presence means the engine is installed.
const QString kAddOnName = QStringLiteral("norvale_filter.py");
// The list is a few hundred short lines at most; anything far larger is not ours.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

std::optional<QString> readUtf8(const QString& path)
{
    const auto bytes = FileRead::capped(path, kMaxFileBytes);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The type must be QString: decode() returns a lazy object, and the bytes are decoded on
    // conversion. With "auto", hasError() would be asked before any decoding had happened.
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Splits at "sep" dropping empty pieces and keeps one end; the text itself when nothing is left.
QString keepPiece(const QString& text, QChar sep, bool last)
{
    const QStringList pieces = text.split(sep, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return text;
    return last ? pieces.last() : pieces.first();
}

} // namespace

QString customListFile()
{
    const EnginePaths paths = EnginePaths::current();
    const std::optional<qint64> running = RunningEngine::shared().version();
    const QString data = paths.dataFile(kFileName);
    if ((!running || *running > 35) && FileCache::plainFile(data))
        return data;
    return paths.file(kFileName);
}

bool customListNeedsEngine()
{
    const std::optional<qint64> running = RunningEngine::shared().version();
    // Without a report from a running engine the installed version decides, whereas
    // customListFile() then treats the engine as a new one.
    const qint64 version = running ? *running : installedEngineVersion();
    if (version > 35)
        return FileCache::stamp(EnginePaths::current().file(kAddOnName)).exists;
    // A missing file does not call for the engine; one that exists but cannot be read does.
    const QFileInfo file(customListFile());
    return file.exists() && !file.isReadable();
}

QList<CustomDomain> customDomains()
{
    if (!customListNeedsEngine()) {
        if (const auto text = readUtf8(customListFile())) {
            QList<CustomDomain> out;
            for (const QStringView line : QStringView(*text).split(u'\n', Qt::SkipEmptyParts)) {
                if (auto entry = CustomDomain::parse(line))
                    out << *entry;
            }
            return out;
        }
        // Asked again because the file or engine may have changed since the first check. If the
        // file should still do, a failed read (say, invalid UTF-8) gives an empty list, not the
        // cached one.
        if (!customListNeedsEngine())
            return {};
    }
    return CustomListCache::shared().entries();
}

std::optional<QList<CustomDomain>> fetchCustomDomains()
{
    const EngineResult result = control(QStringLiteral("custom"), {{QStringLiteral("op"), QStringLiteral("list")}},
                                        QStringLiteral("yt"), 8);
    if (!result.ok || !result.reply)
        return std::nullopt;
    // An empty array is a valid answer and its result replaces the cached list; a missing
    // "entries" is not an array and leaves the cache alone.
    const QJsonValue entries = result.reply->json.value(QStringLiteral("entries"));
    if (!entries.isArray())
        return std::nullopt;
    QList<CustomDomain> list = CustomDomain::list(entries.toArray());
    CustomListCache::shared().setEntries(list);
    return list;
}

std::optional<QString> normalizeDomain(const QString& typed)
{
    // Anchored at the very end: a plain "$" would also match before a final line feed.
    static const QRegularExpression kDomain(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9-]+(\\.[a-z0-9-]+)*\\.[a-z]{2,}")));
    QString text = typed.trimmed().toLower();
    const qsizetype scheme = text.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        text = text.mid(scheme + 3);
    text = keepPiece(text, u'/', false);
    text = keepPiece(text, u'?', false);
    text = keepPiece(text, u'#', false);
    text = keepPiece(text, u'@', true);
    text = keepPiece(text, u':', false);
    if (text.startsWith(QStringLiteral("www.")))
        text = text.mid(4);
    while (text.endsWith(u'.'))
        text.chop(1);
    if (!kDomain.match(text).hasMatch())
        return std::nullopt;
    return text;
}

} // namespace nv::Engine
