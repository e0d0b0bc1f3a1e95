/*
 * Picks example app names for the chosen categories from a fixed table by country, with one
 * general list for a country that is missing or not in the table. The tables are built on first
 * use and then shared by later calls.
 */
#include "core/setup/NVAppPack.h"

#include <QMap>

namespace nv::NVAppPack {

namespace {

using List = QList<NVAppChip>;

NVAppChip chip(const char* category, std::initializer_list<const char*> apps)
{
    // The category is an ASCII key that chips() compares exactly, while the app names are display
    // texts and may hold any UTF-8.
    NVAppChip c{QString::fromLatin1(category), {}};
    for (const char* app : apps)
        c.apps << QString::fromUtf8(app);
    return c;
}

const QMap<QString, List>& packs()
{
    static const QMap<QString, List> table{
        {QStringLiteral("IN"),
         {chip("social", {"Facebook", "Snapchat", "ShareChat"}), chip("movies", {"JioHotstar", "Netflix"}),
          chip("gaming", {"Roblox", "Ludo King"})}},
        {QStringLiteral("US"),
         {chip("social", {"Facebook", "Snapchat", "Reddit"}), chip("movies", {"Netflix", "Hulu"}),
          chip("gaming", {"Roblox", "Twitch"}), chip("betting", {"DraftKings", "FanDuel"})}},
        {QStringLiteral("GB"),
         {chip("social", {"Facebook", "Snapchat", "Reddit"}), chip("movies", {"Netflix", "Disney+"}),
          chip("gaming", {"Roblox", "Twitch"}), chip("betting", {"bet365", "Paddy Power"})}},
        {QStringLiteral("AE"),
         {chip("social", {"Snapchat", "Facebook", "X"}), chip("movies", {"Netflix"}), chip("gaming", {"Roblox"})}},
    };
    return table;
}

const List& global()
{
    static const List list{chip("social", {"Facebook", "Snapchat", "X"}), chip("movies", {"Netflix"}),
                           chip("gaming", {"Roblox", "Twitch"})};
    return list;
}

} // namespace

QList<NVAppChip> chips(const std::optional<QString>& country, const QStringList& categories)
{
    // The table's keys are upper case, so "us" is found as "US". No country and an unknown one
    // both end at constEnd() and take the general list.
    const auto found = country ? packs().constFind(country->toUpper()) : packs().constEnd();
    const List& list = found != packs().constEnd() ? *found : global();
    List out;
    // The result follows the order of the pack, not of the categories asked for. A category the
    // pack lacks adds nothing, so "betting" with "IN" gives no chip.
    for (const NVAppChip& c : list)
        if (categories.contains(c.category))
            out << c;
    return out;
}

} // namespace nv::NVAppPack
