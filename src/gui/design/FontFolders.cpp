/*
 * Finds the resources folder and turns a folder's fonts.json into the FontFile entries that
 * FontFaces registers. readList() yields the top-level object and listedFiles() then checks it
 * field by field, so a malformed list gives fewer or less detailed entries instead of an error.
 * The one state held is the folder override, which resources() consults on each call.
 */
#include "gui/design/FontFolders.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace nv::FontFolders {

namespace {

constexpr qint64 kMaxListBytes = 1024 * 1024;
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString resources()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return Resources::folder();
}

void setResourcesForTests(const QString& folder)
{
    overrideFolder() = folder;
}

std::optional<QJsonObject> readList(const QString& folder)
{
    const auto bytes = FileRead::capped(folder + QStringLiteral("/fonts.json"), kMaxListBytes);
    if (!bytes)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

QList<FontFile> listedFiles(const QJsonObject& list)
{
    const QJsonValue fonts = list.value(QStringLiteral("fonts"));
    if (!fonts.isArray())
        return {};
    const QJsonArray entries = fonts.toArray();
    // Checked in a pass of its own, so one stray entry rejects the list before any file is taken
    // from it.
    for (const QJsonValue& entry : entries)
        if (!entry.isObject())
            return {};
    QList<FontFile> files;
    for (const QJsonValue& entry : entries) {
        const QJsonObject o = entry.toObject();
        const QJsonValue file = o.value(QStringLiteral("file"));
        if (!file.isString())
            continue;
        const QString name = file.toString();
        // A manifest names files beside it, never a path elsewhere.
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..")
            continue;
        FontFile f;
        f.name = name;
        // A missing face becomes an empty string, which FontFaces takes as no alias.
        f.face = o.value(QStringLiteral("face")).toString();
        // The face's record counts only whole: a list missing any part of it
        // (or from before it had one) leaves the file to be read.
        const QJsonValue postscript = o.value(QStringLiteral("postscript"));
        const QJsonValue weight = o.value(QStringLiteral("weight"));
        const QJsonValue width = o.value(QStringLiteral("width"));
        const QJsonValue italic = o.value(QStringLiteral("italic"));
        const QJsonValue bytes = o.value(QStringLiteral("bytes"));
        if (postscript.isString() && weight.isDouble() && width.isDouble() && italic.isBool() && bytes.isDouble()) {
            f.postscript = postscript.toString();
            // toInt() gives 0 for a number with a fraction: a weight of 400.5 becomes 0,
            // describesFace() turns false and the file is read.
            f.weightClass = weight.toInt();
            f.widthClass = width.toInt();
            f.italic = italic.toBool();
            f.bytes = qint64(bytes.toDouble(-1));
        }
        files.append(f);
    }
    return files;
}

} // namespace nv::FontFolders
