/*
 * Turns the sound catalogue's JSON into a map of short-mode seconds, and a scene mood into the
 * file name of its loop.
 */
#include "core/scene/QuobiSoundCatalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace nv::QuobiSoundCatalog {

QMap<QString, double> shortSeconds(const QByteArray& json)
{
    QMap<QString, double> out;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return out;
    const QJsonValue moods = doc.object().value(QLatin1String("moods"));
    if (!moods.isArray())
        return out;
    // An entry that cannot be used is passed over without touching the map, so "free" with 20
    // followed by "free" with the text "long" keeps 20.
    for (const QJsonValue& v : moods.toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject entry = v.toObject();
        const QJsonValue name = entry.value(QLatin1String("name"));
        const QJsonValue seconds = entry.value(QLatin1String("shortPlaySeconds"));
        if (!name.isString())
            continue;
        // A boolean counts as 1 or 0, as a number would.
        if (seconds.isBool())
            out.insert(name.toString(), seconds.toBool() ? 1.0 : 0.0);
        else if (seconds.isDouble() && std::isfinite(seconds.toDouble()))
            out.insert(name.toString(), seconds.toDouble());
    }
    return out;
}

} // namespace nv::QuobiSoundCatalog

namespace nv::QuobiMusicLoop {

QString file(SceneMood mood)
{
    // The middle part is the mood's raw name, so SceneMood::free gives "mood_free.wav".
    return QStringLiteral("mood_") + SceneMoods::rawValue(mood) + QStringLiteral(".wav");
}

} // namespace nv::QuobiMusicLoop
