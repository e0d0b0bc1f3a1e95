/*
 * Reads a setup pack and its apps from JSON. The pack needs its name, its status and an array of
 * apps, and each app needs an id, a name and a category. Other fields fall back to a default or
 * stay unset when they are missing or of the wrong type.
 */
#include "core/setup/NVSetupPack.h"

#include "core/base/JSONRead.h"
#include "core/base/NVStudy.h"

#include <QJsonArray>

namespace nv {

namespace {

std::optional<QString> text(const QJsonValue& v)
{
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// An array of texts; anything else, or an array holding anything else, is empty.
QStringList texts(const QJsonValue& v)
{
    // One entry that is not a text discards the whole list, including the texts already gathered.
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            return {};
        out << e.toString();
    }
    return out;
}

} // namespace

std::optional<NVSetupPack::App> NVSetupPack::App::fromJson(const QJsonObject& json)
{
    const auto id = text(json.value(QStringLiteral("id")));
    const auto name = text(json.value(QStringLiteral("name")));
    const auto category = text(json.value(QStringLiteral("category")));
    // Only presence and type are checked, so an empty text still counts as given.
    if (!id || !name || !category)
        return std::nullopt;
    App a;
    a.id = *id;
    a.name = *name;
    a.category = *category;
    a.watch = text(json.value(QStringLiteral("watch"))).value_or(QStringLiteral("app"));
    a.surfaces = texts(json.value(QStringLiteral("surfaces")));
    a.messenger = NVStudy::bool_(json.value(QStringLiteral("messenger"))).value_or(false);
    a.preTick = NVStudy::bool_(json.value(QStringLiteral("preTick"))).value_or(false);
    a.neverBlockApp = NVStudy::bool_(json.value(QStringLiteral("never_block_app"))).value_or(false);
    const QStringList unverified = texts(json.value(QStringLiteral("domains_unverified")));
    // Unverified domains are left out here, so later users of the app never see them. The
    // comparison is exact, including case.
    for (const QString& d : texts(json.value(QStringLiteral("domains")))) {
        if (!unverified.contains(d))
            a.domains << d;
    }
    // Kept optional, unlike the flags above, so that a missing answer can be told from a plain
    // false.
    a.desktopWeb = NVStudy::bool_(json.value(QStringLiteral("desktopWeb")));
    return a;
}

std::optional<NVSetupPack> NVSetupPack::fromJson(const QJsonObject& json)
{
    const auto pack = text(json.value(QStringLiteral("pack")));
    const auto status = text(json.value(QStringLiteral("status")));
    // The array is checked here because a missing list must reject the pack, while an empty array
    // is accepted and gives a pack without apps.
    if (!pack || !status || !json.value(QStringLiteral("apps")).isArray())
        return std::nullopt;
    NVSetupPack p;
    p.country = text(json.value(QStringLiteral("country")));
    p.pack = *pack;
    p.status = *status;
    p.format = NVStudy::int_(json.value(QStringLiteral("format"))).value_or(1);
    p.platform = text(json.value(QStringLiteral("platform")));
    p.apps = JSONRead::list<App>(json.value(QStringLiteral("apps")));
    return p;
}

} // namespace nv
