/*
 * Matches a setup pack's apps by domain against fixed sites and the preset file's category lists.
 * tickedName() decides whether an app starts ticked and under what name; ticked() gathers those
 * names, and chips() places remaining apps under categories. Both need the same shortsDomains, or
 * an app could show up as ticked and as a chip at once.
 */
#include "core/setup/NVMacPack.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace nv::NVMacPack {

namespace {

constexpr qint64 kMaxPresetBytes = 1024 * 1024;
constexpr qsizetype kChipApps = 4;

const QString kYouTube = QStringLiteral("youtube.com");
const QString kInstagram = QStringLiteral("instagram.com");
const QString kFacebook = QStringLiteral("facebook.com");
const QString kTikTok = QStringLiteral("tiktok.com");

bool anyMatch(const QStringList& domains, const QStringList& references)
{
    for (const QString& d : domains) {
        for (const QString& r : references) {
            if (matches(d, r))
                return true;
        }
    }
    return false;
}

} // namespace

const QMap<QString, QStringList>& surfaceSites()
{
    static const QMap<QString, QStringList> sites{{QStringLiteral("shorts"), {kYouTube}},
                                                  {QStringLiteral("reels"), {kInstagram, kFacebook}}};
    return sites;
}

const QMap<QString, QString>& surfaceWords()
{
    static const QMap<QString, QString> words{{QStringLiteral("shorts"), QStringLiteral("Shorts")},
                                              {QStringLiteral("reels"), QStringLiteral("Reels")}};
    return words;
}

const QStringList& alwaysClosed()
{
    static const QStringList domains{kTikTok};
    return domains;
}

Lists categoryDomains(const QByteArray& presets)
{
    Lists out;
    // Text that does not parse, or has no such array, gives empty values down this chain and so an
    // empty result, not an error.
    for (const QJsonValue& e : QJsonDocument::fromJson(presets).object().value(QStringLiteral("categories")).toArray()) {
        const QJsonObject o = e.toObject();
        if (!o.value(QStringLiteral("id")).isString())
            continue;
        QStringList domains;
        bool allTexts = true;
        for (const QJsonValue& d : o.value(QStringLiteral("domains")).toArray()) {
            // One domain that is not text drops its whole category, since a partly read list would
            // place apps wrongly without notice.
            allTexts = allTexts && d.isString();
            domains << d.toString();
        }
        if (allTexts && !domains.isEmpty())
            out.insert(o.value(QStringLiteral("id")).toString(), domains);
    }
    return out;
}

const Lists& categoryDomains()
{
    // Read at the first call and kept for the life of the process; a failed read is kept too, as
    // an empty table.
    static const Lists lists = categoryDomains(
        FileRead::capped(Resources::file(QStringLiteral("setup/presets.json")), kMaxPresetBytes).value_or(QByteArray()));
    return lists;
}

bool matches(const QString& domain, const QString& reference)
{
    const QString d = domain.toLower();
    const QString r = reference.toLower();
    // The added dot keeps the match on a label border: "m.youtube.com" lies under "youtube.com",
    // "notyoutube.com" does not.
    return d == r || d.endsWith(u'.' + r);
}

std::optional<QString> tickedName(const NVSetupPack::App& app, const QStringList& shortsDomains)
{
    if (!app.preTick || app.messenger || app.desktopWeb == false)
        return std::nullopt;
    // Tested before the surfaces, so an app on one of these domains goes by its plain name
    // whatever surfaces it lists.
    if (anyMatch(app.domains, alwaysClosed()))
        return app.name;
    for (const QString& surface : app.surfaces) {
        const auto sites = surfaceSites().find(surface);
        // A surface counts only if the app also has a domain of a site known for it: "reels" on an
        // app with just youtube.com is passed over. The first surface that fits gives the name.
        if (sites != surfaceSites().end() && anyMatch(app.domains, *sites))
            return app.name + u' ' + surfaceWords().value(surface, surface);
    }
    if (app.watch == u"app" && !app.domains.isEmpty() && !app.neverBlockApp && anyMatch(app.domains, shortsDomains))
        return app.name;
    return std::nullopt;
}

QStringList ticked(const NVSetupPack& pack, const QStringList& shortsDomains)
{
    QStringList out;
    for (const auto& app : pack.apps) {
        const auto name = tickedName(app, shortsDomains);
        // Two apps can come to the same name; the first keeps its place and the second is dropped.
        if (name && !out.contains(*name))
            out << *name;
    }
    return out;
}

std::optional<QString> category(const NVSetupPack::App& app, const QStringList& categories, const Lists& lists)
{
    // An app that fits two lists goes to the category the caller names first. An id without a list
    // gets an empty one, which matches nothing.
    for (const QString& id : categories) {
        if (anyMatch(app.domains, lists.value(id)))
            return id;
    }
    return std::nullopt;
}

QList<NVAppChip> chips(const NVSetupPack& pack, const QStringList& categories, const QStringList& shortsDomains,
                       const Lists& lists)
{
    Lists names;
    for (const auto& app : pack.apps) {
        // YouTube and Instagram are left out by id, even when they are not ticked.
        if (app.messenger || app.desktopWeb == false || tickedName(app, shortsDomains) || app.id == u"youtube"
            || app.id == u"instagram")
            continue;
        const auto id = category(app, categories, lists);
        if (id && !names[*id].contains(app.name))
            names[*id] << app.name;
    }
    QList<NVAppChip> out;
    // Walks the caller's categories and not the map, whose keys are sorted, to keep the caller's
    // order. Of six names in a category the first four are shown.
    for (const QString& id : categories) {
        if (!names.value(id).isEmpty())
            out << NVAppChip{id, names.value(id).mid(0, kChipApps)};
    }
    return out;
}

} // namespace nv::NVMacPack
