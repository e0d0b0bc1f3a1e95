/*
 * Reads the picture manifest and the mood table from the resources folder for the tests, giving an
 * empty result when a file cannot be opened.
 */
#include "BuiltPictures.h"

#include "core/base/Resources.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace nv::test {

std::optional<QuobiImages::Manifest> builtManifest()
{
    // Both resets come before the path is asked for, so what an earlier test left behind does not
    // decide what is read.
    Resources::resetFolder();
    QuobiImages::resetForTests();
    QFile file(Resources::file(QStringLiteral("ImagesV3/manifest.json")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QuobiImages::decode(file.readAll());
}

QJsonArray builtMoods()
{
    QFile file(Resources::file(QStringLiteral("MoodsV3/widget-moods.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("moods")).toArray();
}

} // namespace nv::test
