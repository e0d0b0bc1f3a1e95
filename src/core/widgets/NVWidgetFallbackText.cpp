/*
 * Supplies widget texts from a bundled table, falling back step by step to the caller's English.
 * language reduces the user's preferences to one of two codes, decode turns the file into a table,
 * and the shorter text overload loads that table on first use and passes it to the longer one,
 * which does the lookup.
 */
#include "core/widgets/NVWidgetFallbackText.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

const QString nv::NVWidgetFallbackText::kFile = QStringLiteral("Localizable_widgets.json");

namespace nv::NVWidgetFallbackText {

namespace {
constexpr qint64 kFallbackFileCap = 256 * 1024;
} // namespace

QString language(const QStringList& preferred)
{
    if (preferred.isEmpty())
        return QStringLiteral("en");
    const QString first = preferred.first();
    // "hi-IN" gives "hi". Empty pieces are skipped, so text made only of hyphens leaves none, and
    // the whole text is compared instead.
    const QStringList pieces = first.split(u'-', Qt::SkipEmptyParts);
    const QString base = pieces.isEmpty() ? first : pieces.first();
    return base.toLower() == QLatin1String("hi") ? QStringLiteral("hi") : QStringLiteral("en");
}

Table decode(const QByteArray& bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return {};
    Table table;
    const QJsonObject root = doc.object();
    for (auto entry = root.begin(); entry != root.end(); ++entry) {
        if (!entry->isObject())
            return {};
        const QJsonObject texts = entry->toObject();
        QHash<QString, QString> byLanguage;
        for (auto t = texts.begin(); t != texts.end(); ++t) {
            if (!t->isString())
                return {};
            byLanguage.insert(t.key(), t->toString());
        }
        table.insert(entry.key(), byLanguage);
    }
    return table;
}

QString text(const QString& key, const QString& english, const QString& language, const Table& table)
{
    const auto entry = table.constFind(key);
    if (entry == table.constEnd())
        return english;
    if (const auto t = entry->constFind(language); t != entry->constEnd())
        return *t;
    if (const auto t = entry->constFind(QStringLiteral("en")); t != entry->constEnd())
        return *t;
    return english;
}

QString text(const QString& key, const QString& english, const QString& language)
{
    // The first caller loads the table while concurrent callers wait; afterwards it is only read,
    // so lookups need no lock. A failed read leaves it empty and is not tried again in this
    // process.
    static std::once_flag once;
    static Table table;
    std::call_once(once, [] {
        if (const auto bytes = FileRead::capped(Resources::file(kFile), kFallbackFileCap))
            table = decode(*bytes);
    });
    return text(key, english, language, table);
}

} // namespace nv::NVWidgetFallbackText
